/*
 * Checks the functions that turn the text of OFX fields into values: amounts into whole cents,
 * dates into QDate, entities into characters, and account numbers through a mask. The amount and
 * date readers return an optional, so their tables hold refused texts beside accepted ones, and a
 * refusal is an empty result rather than an exception. The entity and mask checks compare returned
 * strings directly.
 */
#include "import/core/OfxValues.h"

#include <QTest>

using importcore::ofxAmountCents;
using importcore::ofxDate;

// Qt Test pairs each slot with the one of the same name plus _data and runs it once per row, so
// the two must be renamed together.
class TestOfxValues : public QObject {
    Q_OBJECT

private slots:
    void amounts_data();
    void amounts();
    void dates_data();
    void dates();
    void entities();
    void accountMask();
};

void TestOfxValues::amounts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("cents");
    const auto ok = [](const char* tag, const QString& text, qint64 cents) {
        QTest::newRow(tag) << text << true << cents;
    };
    const auto bad = [](const char* tag, const QString& text) {
        // The cents column is a qint64 and a plain 0 would be an int, which the row rejects. The
        // value is only a filler, as amounts() skips it for refused texts.
        QTest::newRow(tag) << text << false << qint64(0);
    };
    ok("point", QStringLiteral("-12.50"), -1250);
    ok("comma", QStringLiteral("1500,00"), 150000);
    ok("no decimals", QStringLiteral("800"), 80000);
    ok("one decimal", QStringLiteral("-0,5"), -50);
    ok("decimal mark alone", QStringLiteral("7."), 700);
    ok("plus sign", QStringLiteral("+3.05"), 305);
    ok("leading blanks", QStringLiteral("   \t-20.00"), -2000);
    ok("no-break space", QStringLiteral("\u00A0-7,10\u00A0"), -710);
    ok("currency sign", QStringLiteral("R$ 15,30"), 1530);
    ok("sign before currency", QStringLiteral("-R$ 15,30"), -1530);
    ok("currency after", QStringLiteral("15.30 BRL"), 1530);
    ok("euro", QStringLiteral("€10,00"), 1000);
    ok("thousands point, decimal comma", QStringLiteral("-1.234.567,89"), -123456789);
    ok("thousands comma, decimal point", QStringLiteral("1,234.56"), 123456);
    // A mark that repeats can only be grouping, so this is 1234567 units, or 123456700 cents.
    ok("thousands only", QStringLiteral("1.234.567"), 123456700);
    ok("trailing zero decimals", QStringLiteral("10.5000"), 1050);
    ok("leading point", QStringLiteral(".25"), 25);
    ok("large", QStringLiteral("9999999999999.99"), Q_INT64_C(999999999999999));
    bad("empty", QString());
    bad("blank", QStringLiteral("  "));
    // One mark before three digits could be grouping or decimals; the text is refused rather than
    // guessed at.
    bad("three decimals", QStringLiteral("1.234"));
    bad("fraction of a cent", QStringLiteral("0.005"));
    bad("two commas", QStringLiteral("12,3,4"));
    bad("bad grouping", QStringLiteral("12.34,50"));
    bad("letters inside", QStringLiteral("12a3"));
    bad("two signs", QStringLiteral("--5"));
    bad("sign inside", QStringLiteral("1-2"));
    bad("separators only", QStringLiteral(",."));
    // Its cents, 1234567890123456700, would still fit a qint64, so the expected limit is tighter
    // than the type's.
    bad("too many digits", QStringLiteral("12345678901234567"));
}

void TestOfxValues::amounts() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, cents);
    const auto read = ofxAmountCents(text);
    QCOMPARE(read.has_value(), valid);
    // A failed QCOMPARE leaves the slot, so the optional is dereferenced only when it holds a
    // value.
    if (valid)
        QCOMPARE(*read, cents);
}

void TestOfxValues::dates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    const QDate day(2026, 12, 1);
    QTest::newRow("day") << QStringLiteral("20261201") << day;
    QTest::newRow("time") << QStringLiteral("20261201233000") << day;
    QTest::newRow("hours and minutes") << QStringLiteral("202612012330") << day;
    QTest::newRow("milliseconds") << QStringLiteral("20261201233000.123") << day;
    // The day is taken as written: 23:30 at -03 is already 2 December in UTC, yet 1 December is
    // expected.
    QTest::newRow("time zone") << QStringLiteral("20261201233000.123[-03:EST]") << day;
    QTest::newRow("zone without name") << QStringLiteral("20261201[-3]") << day;
    QTest::newRow("blanks") << QStringLiteral(" 20261201 ") << day;
    QTest::newRow("impossible day") << QStringLiteral("20260231") << QDate();
    QTest::newRow("month 13") << QStringLiteral("20261301") << QDate();
    QTest::newRow("dashes") << QStringLiteral("2026-12-01") << QDate();
    QTest::newRow("short") << QStringLiteral("2026120") << QDate();
    QTest::newRow("odd time") << QStringLiteral("2026120112") << day;
    QTest::newRow("offset without brackets") << QStringLiteral("20261201120000-0300") << day;
    QTest::newRow("empty") << QString() << QDate();
}

void TestOfxValues::dates() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const auto read = ofxDate(text);
    // An invalid QDate in the row stands for a refusal.
    QCOMPARE(read.has_value(), date.isValid());
    if (read)
        QCOMPARE(*read, date);
}

void TestOfxValues::entities() {
    using importcore::resolveOfxEntities;
    QCOMPARE(resolveOfxEntities(QStringLiteral("P&G &amp; FILHOS &lt;1&gt; &#65;&#x42; &x;")),
             QStringLiteral("P&G & FILHOS <1> AB &x;"));
    // Code zero, half a surrogate pair and a reference without its semicolon stay as typed.
    QCOMPARE(resolveOfxEntities(QStringLiteral("&#0; &#xD800; &amp")),
             QStringLiteral("&#0; &#xD800; &amp"));
}

void TestOfxValues::accountMask() {
    using importcore::applyOfxAccountMask;
    // The four zeros drop 0012, the Cs keep 34567, and D puts a dash before the 6.
    QCOMPARE(applyOfxAccountMask(QStringLiteral("0000CCCCCD"), QStringLiteral("0012345676")),
             QStringLiteral("34567-6"));
    QCOMPARE(applyOfxAccountMask(QStringLiteral("CCCCCD"), QStringLiteral("12345-6")),
             QStringLiteral("12345--6"));
    QCOMPARE(applyOfxAccountMask(QStringLiteral("CCCCC"), QStringLiteral("123456")),
             QStringLiteral("123456"));
    QCOMPARE(applyOfxAccountMask(QString(), QStringLiteral("123456")), QStringLiteral("123456"));
}

QTEST_GUILESS_MAIN(TestOfxValues)
#include "tst_ofxvalues.moc"
