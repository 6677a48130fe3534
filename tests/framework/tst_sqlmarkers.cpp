/*
 * Checks how reorderedSql gives a query, held as a list of lines, a new ordering. The result keeps
 * the text up to the last ORDER BY marker, or gains a marker when it has none, and ends in one
 * ORDER BY line for the quoted field. The two WhereMarkerRule values differ in what makes it add a
 * WHERE marker: a missing ORDER BY marker, or a missing WHERE marker. One test compares whole
 * results row by row; the other feeds the result back in, as successive clicks would.
 */
#include "framework/text/SqlMarkers.h"

#include <QTest>

using framework::OrderByMarker;
using framework::reorderedSql;
using framework::SortDirection;
using framework::WhereMarker;
using framework::WhereMarkerRule;

// addColumn and QFETCH carry values through Qt's meta-type system, so both types have to be
// declared to it.
Q_DECLARE_METATYPE(WhereMarkerRule)
Q_DECLARE_METATYPE(SortDirection)

namespace {

// The statement is split in two so that a marker can stand between the inner select and its
// closing bracket.
const QString Select = QStringLiteral("select * from (select a.\"N\" from t a");
const QString Close = QStringLiteral(") x");

} // namespace

class TstSqlMarkers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reorders_data() {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<WhereMarkerRule>("rule");
        QTest::addColumn<QString>("field");
        QTest::addColumn<SortDirection>("direction");
        QTest::addColumn<QStringList>("expected");

        const auto byConsult = WhereMarkerRule::WithoutOrderByMarker;
        const auto byList = WhereMarkerRule::WithoutWhereMarker;
        const auto none = SortDirection::None;
        const QString byN = QStringLiteral("ORDER BY \"N\"");

        // The marker is at index 3, so both lines after it go: an ordering spread over several
        // lines is replaced as a whole.
        QTest::newRow("consult: lines after the last marker replaced")
            << QStringList{Select,
                           WhereMarker,
                           Close,
                           OrderByMarker,
                           QStringLiteral("ORDER BY x.a"),
                           QStringLiteral(", x.b")}
            << byConsult << "N" << none
            << QStringList{Select, WhereMarker, Close, OrderByMarker, byN};
        // With markers at index 1 and 3 the cut is made at 3; cutting at the first would lose the
        // closing bracket.
        QTest::newRow("consult: only the last of two markers counts")
            << QStringList{Select, OrderByMarker, Close, OrderByMarker,
                           QStringLiteral("ORDER BY 1")}
            << byConsult << "N" << none
            << QStringList{Select, OrderByMarker, Close, OrderByMarker, byN};
        // Under this rule the missing ORDER BY marker alone decides, even though the text already
        // has a WHERE marker.
        QTest::newRow("consult: WHERE marker but no ORDER BY marker gets a second WHERE marker")
            << QStringList{Select, WhereMarker, Close} << byConsult << "N" << none
            << QStringList{Select, WhereMarker, Close, WhereMarker, OrderByMarker, byN};
        // A match at index 0 is ignored, since cutting there would drop the whole select; a new
        // pair of markers is appended instead.
        QTest::newRow("consult: marker on the first line counts as none")
            << QStringList{OrderByMarker, Select, Close} << byConsult << "N" << none
            << QStringList{OrderByMarker, Select, Close, WhereMarker, OrderByMarker, byN};
        // The marker is matched as part of a line, and that line is then rewritten as the bare
        // marker, so the blanks and the x disappear.
        QTest::newRow("consult: marker found inside a longer line")
            << QStringList{Select, Close,
                           QStringLiteral("  ") + OrderByMarker + QStringLiteral(" x"),
                           QStringLiteral("ORDER BY 2")}
            << byConsult << "N" << none << QStringList{Select, Close, OrderByMarker, byN};

        // The same input as in the consult row above, but here the existing WHERE marker is
        // enough.
        QTest::newRow("list: no second WHERE marker without an ORDER BY marker")
            << QStringList{Select, WhereMarker, Close} << byList << "N" << none
            << QStringList{Select, WhereMarker, Close, OrderByMarker, byN};
        QTest::newRow("list: no second WHERE marker with the ORDER BY marker first")
            << QStringList{OrderByMarker, Select, WhereMarker, Close} << byList << "N" << none
            << QStringList{OrderByMarker, Select, WhereMarker, Close, OrderByMarker, byN};
        // The added WHERE marker goes in front of the existing ORDER BY marker, not at the end of
        // the text.
        QTest::newRow("list: WHERE marker added when the text has none")
            << QStringList{Select, Close, OrderByMarker, QStringLiteral("ORDER BY 1")} << byList
            << "N" << none << QStringList{Select, Close, WhereMarker, OrderByMarker, byN};
        // The search for a WHERE marker includes the lines about to be cut: the one at index 3
        // stops a new one from being added and is then dropped, so the result has none.
        QTest::newRow("list: WHERE marker after the ORDER BY marker still counts")
            << QStringList{Select, Close, OrderByMarker, WhereMarker} << byList << "N" << none
            << QStringList{Select, Close, OrderByMarker, byN};

        QTest::newRow("descending with one blank")
            << QStringList{Select, WhereMarker, Close} << byList << "VALOR"
            << SortDirection::Descending
            << QStringList{Select, WhereMarker, Close, OrderByMarker,
                           QStringLiteral("ORDER BY \"VALOR\" DESC")};
        QTest::newRow("ascending") << QStringList{Select, WhereMarker, Close} << byList << "VALOR"
                                   << SortDirection::Ascending
                                   << QStringList{Select, WhereMarker, Close, OrderByMarker,
                                                  QStringLiteral("ORDER BY \"VALOR\" ASC")};
        // Inside a quoted SQL identifier a double quote is written twice, or the name would end at
        // A.
        QTest::newRow("double quote in the field name doubled")
            << QStringList{Select, WhereMarker, Close} << byList << "A\"B" << none
            << QStringList{Select, WhereMarker, Close, OrderByMarker,
                           QStringLiteral("ORDER BY \"A\"\"B\"")};
        QTest::newRow("empty statement") << QStringList{} << byConsult << "N" << none
                                         << QStringList{WhereMarker, OrderByMarker, byN};
    }

    void reorders() {
        QFETCH(QStringList, sql);
        QFETCH(WhereMarkerRule, rule);
        QFETCH(QString, field);
        QFETCH(SortDirection, direction);
        QFETCH(QStringList, expected);
        QCOMPARE(reorderedSql(sql, field, rule, direction), expected);
    }

    void repeatedClicksNeverAccumulate_data() {
        QTest::addColumn<WhereMarkerRule>("rule");
        QTest::newRow("consult") << WhereMarkerRule::WithoutOrderByMarker;
        QTest::newRow("list") << WhereMarkerRule::WithoutWhereMarker;
    }

    // Under both rules the first call turns two lines into five; later calls find the ORDER BY
    // marker at index 3 and replace only the line after it.
    void repeatedClicksNeverAccumulate() {
        QFETCH(WhereMarkerRule, rule);
        QStringList sql{Select, Close};
        sql = reorderedSql(sql, QStringLiteral("N"), rule);
        const QStringList afterFirst = sql;
        for (int click = 0; click < 2; ++click)
            sql = reorderedSql(sql, QStringLiteral("N"), rule);
        QCOMPARE(sql, afterFirst);
        // A new field and direction must replace the old ordering too, hence the counts of one
        // below.
        sql = reorderedSql(sql, QStringLiteral("D"), rule, SortDirection::Descending);
        QCOMPARE(sql.filter(OrderByMarker).size(), 1);
        QCOMPARE(sql.filter(WhereMarker).size(), 1);
        QCOMPARE(sql.filter(QStringLiteral("ORDER BY \"")).size(), 1);
        QCOMPARE(sql.last(), QStringLiteral("ORDER BY \"D\" DESC"));
    }
};

QTEST_APPLESS_MAIN(TstSqlMarkers)
#include "tst_sqlmarkers.moc"
