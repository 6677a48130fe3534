#include "DatabaseFixture.h"
#include "FakeServices.h"

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/controls/DBGrid.h"
#include "framework/windows/C_Consult_Form5.h"
#include "framework/windows/TitleOrdering.h"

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

    static void clickTitleOf(QTableView& grid, int column) {
        QHeaderView* header = grid.horizontalHeader();
        // The middle of the title, away from the grips that resize the column.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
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

        void clickTitle(int column) { clickTitleOf(*grid, column); }

        QStringList names() {
            QStringList result;
            for (query.first(); !query.eof(); query.next())
                result.append(query.fieldByName(QStringLiteral("NOME")).asString());
            return result;
        }
    };

private Q_SLOTS:
    void initTestCase() {
        ORVEX_OPEN_TEST_DB(m_db);
        QSqlQuery q = m_db.query();
        QVERIFY_SQL(q, q.exec(QStringLiteral("create table t (id integer, nome varchar(20))")));
        QVERIFY_SQL(q, q.exec(QStringLiteral(
                           "insert into t (id, nome) values (1, 'c'), (2, 'a'), (3, 'b')")));
    }

    void cleanupTestCase() { m_db.close(); }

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

    // A second click on the title the list is ordered by turns the order,
    // and the header's arrow shows it.
    void secondClickReversesWithTheArrow() {
        host::FakeServices services;
        Window w;
        ORVEX_TRY(w.query.open());
        w.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        QHeaderView* header = w.grid->horizontalHeader();

        w.clickTitle(1);
        QCOMPARE(w.names(), (QStringList{"a", "b", "c"}));
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        w.clickTitle(1);
        QCOMPARE(w.names(), (QStringList{"c", "b", "a"}));
        QCOMPARE(w.query.sql().last(), QStringLiteral("ORDER BY \"NOME\" DESC"));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(orderingLines(w.query), 1);
        // Another column starts ascending again.
        w.clickTitle(0);
        QCOMPARE(w.names(), (QStringList{"c", "a", "b"}));
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QVERIFY(services.messages.shown.isEmpty());
    }

    // A grid whose columns name their fields in upper case over a query
    // whose aliases are not quoted: PostgreSQL folds them to lower case, and
    // the quoted ordering must name the column as the query has it.
    void upperCaseColumnsOverUnquotedAliases() {
        host::FakeServices services;
        framework::TF_Consult_Form5 form;
        db::Query query;
        query.setSql(QStringList{QStringLiteral("select * from (select id, nome from t) x")});
        db::DataSource source;
        source.setDataSet(&query);
        auto* grid = new framework::DBGrid;
        grid->setColumns({framework::viewColumn(QStringLiteral("cId"), QStringLiteral("ID"),
                                                QStringLiteral("Id")),
                          framework::viewColumn(QStringLiteral("cNome"), QStringLiteral("NOME"),
                                                QStringLiteral("Nome"))});
        grid->setDataSource(&source);
        (new QVBoxLayout(form.clientArea()))->addWidget(grid);
        framework::bindTitleClick(*grid, [&](int column) { form.CliqueTitulo(*grid, column); });
        ORVEX_TRY(query.open());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        clickTitleOf(*grid, 1);
        QCOMPARE(services.messages.shown.size(), 0);
        QVERIFY(query.isActive());
        QStringList names;
        for (query.first(); !query.eof(); query.next())
            names.append(query.fieldByName(QStringLiteral("NOME")).asString());
        QCOMPARE(names, (QStringList{"a", "b", "c"}));
    }

    // A reordering that fails reaches the user through the event guard and
    // leaves the list as it was: its statement, its rows, its current row;
    // the cursor is restored.
    void failedReorderingLeavesTheListAsItWas() {
        host::FakeServices services;
        Window w;
        // An ordering after LIMIT is no statement on either backend.
        w.query.setSql(QStringList{QStringLiteral("select id \"ID\", nome \"NOME\" from t"),
                                   QStringLiteral("order by id"), QStringLiteral("limit 3")});
        ORVEX_TRY(w.query.open());
        w.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.query.setRecNo(2);
        const QStringList before = w.query.sql();

        w.clickTitle(1);
        QCOMPARE(services.messages.shown.size(), 1);
        QVERIFY(w.query.isActive());
        QCOMPARE(w.query.sql(), before);
        QCOMPARE(w.query.recNo(), 2);
        QCOMPARE(w.query.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("a"));
        QVERIFY(!w.grid->horizontalHeader()->isSortIndicatorShown());
        QVERIFY(!QApplication::overrideCursor());
    }

private:
    DatabaseFixture m_db;
};

QTEST_MAIN(TstTitleOrdering)
#include "tst_titleordering.moc"
