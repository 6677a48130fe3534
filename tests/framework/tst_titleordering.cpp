#include "TestConnection.h"
#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/windows/C_Consult_Form5.h"
#include "framework/windows/TitleOrdering.h"
#include "host/FakeServices.h"

#include <QApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

using framework::OrderByMarker;
using framework::WhereMarker;

// A consult window whose grid shows a sortable query; its title clicks go
// through the base's ordering and reopen the query on the backend.
class TstTitleOrdering : public QObject {
    Q_OBJECT

    static qsizetype orderingLines(const db::Query& query) {
        return query.sql().filter(QRegularExpression(QStringLiteral("^ORDER BY "))).size();
    }

    struct Window {
        framework::TF_Consult_Form5 form;
        db::Query query;
        db::DataSource source;
        QTableView* grid = new QTableView;

        Window() {
            query.setSql(QStringList{QStringLiteral("select * from ("),
                                     QStringLiteral("select id \"ID\", nome \"NOME\" from t"),
                                     WhereMarker, QStringLiteral(") x"), OrderByMarker,
                                     QStringLiteral("ORDER BY \"ID\"")});
            source.setDataSet(&query);
            grid->setModel(&source);
            (new QVBoxLayout(form.clientArea()))->addWidget(grid);
            framework::bindTitleClick(*grid,
                                      [this](int column) { form.CliqueTitulo(*grid, column); });
        }

        void clickTitle(int column) {
            QHeaderView* header = grid->horizontalHeader();
            // The middle of the title, away from the grips that resize the column.
            const QPoint at(header->sectionViewportPosition(column) +
                                header->sectionSize(column) / 2,
                            header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        }

        QStringList names() {
            QStringList result;
            for (query.first(); !query.eof(); query.next())
                result.append(query.fieldByName(QStringLiteral("NOME")).asString());
            return result;
        }
    };

private Q_SLOTS:
    void initTestCase() {
        m_connection = std::make_unique<TestConnection>();
        ORVEX_CREATE_TEST_DB(*m_connection);
        m_database = m_connection->bindDataBase();
        QSqlQuery q(m_connection->database());
        QVERIFY_SQL(q, q.exec(QStringLiteral("create table t (id integer, nome varchar(20))")));
        QVERIFY_SQL(q, q.exec(QStringLiteral(
                           "insert into t (id, nome) values (1, 'c'), (2, 'a'), (3, 'b')")));
    }

    void cleanupTestCase() {
        m_database.reset();
        m_connection.reset();
    }

    void titleClicksReorderWithoutPilingUp() {
        host::FakeServices services;
        Window w;
        ORVEX_TRY(w.query.open());
        w.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));

        w.clickTitle(1);
        QVERIFY(w.query.isActive());
        QCOMPARE(w.names(), (QStringList{"a", "b", "c"}));
        const QStringList once = w.query.sql();
        QCOMPARE(once.mid(once.size() - 2),
                 (QStringList{OrderByMarker, QStringLiteral("ORDER BY \"NOME\"")}));

        w.clickTitle(1);
        w.clickTitle(1);
        QCOMPARE(w.query.sql(), once);
        QCOMPARE(w.query.sql().filter(WhereMarker).size(), 1);

        w.clickTitle(0);
        QCOMPARE(w.names(), (QStringList{"c", "a", "b"}));
        QCOMPARE(orderingLines(w.query), 1);
        QVERIFY(services.messages.shown.isEmpty());
    }

    // A failed reopen reaches the user through the event guard, leaves the
    // query closed with its new text and the cursor restored; the next
    // ordering replaces that text and brings the list back.
    void failedReopenRecoversOnTheNextClick() {
        host::FakeServices services;
        Window w;
        ORVEX_TRY(w.query.open());
        w.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        QSqlQuery q(m_connection->database());

        QVERIFY_SQL(q, q.exec(QStringLiteral("alter table t rename to t_fora")));
        w.clickTitle(1);
        QVERIFY_SQL(q, q.exec(QStringLiteral("alter table t_fora rename to t")));
        QCOMPARE(services.messages.shown.size(), 1);
        QVERIFY(!w.query.isActive());
        QCOMPARE(w.query.sql().last(), QStringLiteral("ORDER BY \"NOME\""));
        QVERIFY(!QApplication::overrideCursor());

        // A closed query leaves the grid without titles, so the handler is
        // called as the next title click would call it.
        ORVEX_TRY(w.form.CliqueTitulo(*w.grid, 0));
        QVERIFY(w.query.isActive());
        QCOMPARE(w.names(), (QStringList{"c", "a", "b"}));
        QCOMPARE(orderingLines(w.query), 1);
    }

private:
    std::unique_ptr<TestConnection> m_connection;
    std::unique_ptr<db::Database> m_database;
};

QTEST_MAIN(TstTitleOrdering)
#include "tst_titleordering.moc"
