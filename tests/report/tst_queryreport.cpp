/*
 * Runs real queries against a test database and lays out reports over their rows through
 * QueryRowSource. The table is created once before the tests, which read it without changing it,
 * so their order does not matter. The texts are compared in the order the layout emitted them, so
 * an expected list follows the bands and, inside a band, the order in which its elements were
 * added.
 */
#include "DatabaseFixture.h"

#include "db/Query.h"
#include "report/Memo.h"
#include "report/Output.h"
#include "report/QueryRowSource.h"
#include "report/Report.h"
#include "report/TextElements.h"

#include <QSqlQuery>

using namespace report;

namespace {

// Keeps the order of the commands and does not sort by position, so adding elements in another
// order changes the expected lists.
QStringList printedTexts(const Document& document) {
    QStringList list;
    for (const Page& page : document.pages) {
        for (const Command& c : page.commands) {
            if (const auto* t = std::get_if<TextCommand>(&c))
                list << t->text;
        }
    }
    return list;
}

} // namespace

// A report reads the rows of a query: types as each backend gives them,
// the fields' own display formats, nulls, and group breaks.
class TestQueryReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        ORVEX_OPEN_TEST_DB(m_db);
        QSqlQuery q = m_db.query();
        QVERIFY_SQL(q, q.exec(QStringLiteral(
                           "create table lanc (id integer primary key, conta integer, "
                           "valor numeric(15,2), dia date, momento timestamp, obs varchar(400))")));
        // Row 1 is complete, row 2 has a negative value and a null text, and row 3 has nulls in
        // number, date and timestamp with a text of two lines. Accounts 10, 10 and 20 give one
        // group break.
        QVERIFY_SQL(q, q.exec(QStringLiteral(
                           "insert into lanc values "
                           "(1, 10, 1234.5, '2026-01-31', '2026-01-31 13:45:10', 'primeira'), "
                           "(2, 10, -0.5, '2026-02-01', '2026-02-01 08:00:00', null), "
                           "(3, 20, null, null, null, 'terceira\nsegunda linha')")));
    }

    void cleanupTestCase() { m_db.close(); }

    void rowsOfAQuery() {
        db::Query query;
        query.setSql(QStringLiteral("select * from lanc order by id"));
        ORVEX_TRY(query.open());
        // This format belongs to the query's field. The first VALOR element below has no format of
        // its own and shows it, while the second brings its own; both print 1234.5 as "1.234,50".
        query.fieldByName(QStringLiteral("VALOR"))
            .setDisplayFormat(QStringLiteral("###,###,##0.00"));
        query.last(); // the report starts from the first row wherever the cursor is

        Report r;
        Band& group = r.addBand(BandKind::GroupHeader, 5);
        group.setGroupField(QStringLiteral("CONTA"));
        // Lower case on purpose of the check: the field is found whatever the case of its name, as
        // the group field above is in capitals.
        group.add<DataText>(QRectF(0, 0, 20, 5), QStringLiteral("conta"));
        Band& detail = r.addBand(BandKind::Detail, 5);
        detail.add<DataText>(QRectF(0, 0, 30, 5), QStringLiteral("VALOR"));
        detail.add<DataText>(QRectF(30, 0, 30, 5), QStringLiteral("VALOR"),
                             QStringLiteral("#,0.00;-#,0.00"));
        detail.add<DataText>(QRectF(60, 0, 30, 5), QStringLiteral("DIA"),
                             QStringLiteral("dd/mm/yyyy"));
        // MM means the month after DD and the minutes after HH, so 13:45:10 on 31 January prints
        // as "31/01/2026 13:45".
        detail.add<DataText>(QRectF(90, 0, 40, 5), QStringLiteral("MOMENTO"),
                             QStringLiteral("DD/MM/YYYY HH:MM"));
        detail.add<Memo>(QRectF(130, 0, 60, 5), QStringLiteral("OBS"));
        QueryRowSource rows(query);
        r.setDataSource(&rows);

        // Account 10 appears once for its two rows. Nulls print as empty texts and keep their
        // place: row 2 ends in one, and row 3 has four before the two lines of its memo.
        QCOMPARE(printedTexts(layoutDocument(r)),
                 (QStringList{"10", "1.234,50", "1.234,50", "31/01/2026", "31/01/2026 13:45",
                              "primeira", "-0,50", "-0,50", "01/02/2026", "01/02/2026 08:00", "",
                              "20", "", "", "", "", "terceira", "segunda linha"}));
    }

    void emptyQueryPrintsNoRows() {
        db::Query query;
        query.setSql(QStringLiteral("select * from lanc where id < 0"));
        ORVEX_TRY(query.open());
        Report r;
        r.addBand(BandKind::Detail, 5).add<DataText>(QRectF(0, 0, 30, 5), QStringLiteral("ID"));
        r.addBand(BandKind::Summary, 5).add<Label>(QRectF(0, 0, 30, 5), QStringLiteral("FIM"));
        QueryRowSource rows(query);
        r.setDataSource(&rows);
        // The detail is skipped and the summary still prints; an element printed with an empty
        // value would show up here as an extra string.
        QCOMPARE(printedTexts(layoutDocument(r)), QStringList{"FIM"});
    }

private:
    DatabaseFixture m_db;
};

QTEST_MAIN(TestQueryReport)
#include "tst_queryreport.moc"
