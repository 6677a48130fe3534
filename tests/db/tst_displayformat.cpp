/*
 * Checks the functions that turn numbers, dates and variants into display text, and the one that
 * reads ISO dates. No database is involved: each _data function lists named cases and its partner
 * runs them one by one. Number patterns use a comma for thousands and a point for decimals, while
 * the resulting text has them the other way round.
 */
#include "db/DisplayFormat.h"
#include "db/IsoDates.h"

#include <QTest>

class TestDisplayFormat : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void dates_data();
    void dates();
    void plainText_data();
    void plainText();
    void isoTexts_data();
    void isoTexts();
};

void TestDisplayFormat::numbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");

    // The part after the semicolon is the pattern for negative values and brings its own minus
    // sign.
    const QString signedFormat = QStringLiteral("#,0.00;-#,0.00");
    const QString amount = QStringLiteral("###,###,###,##0.00");
    QTest::newRow("thousands and decimals") << 1234.5 << signedFormat << "1.234,50";
    QTest::newRow("negative section") << -3.0 << signedFormat << "-3,00";
    QTest::newRow("zero") << 0.0 << signedFormat << "0,00";
    // The value is negative but rounds to 0.00, so the result must not show a minus.
    QTest::newRow("negative rounding to zero") << -0.001 << signedFormat << "0,00";
    QTest::newRow("millions") << 1234567.891 << "###,###,##0.00"
                              << "1.234.567,89";
    QTest::newRow("billions") << 123456789012.0 << amount << "123.456.789.012,00";
    QTest::newRow("below one") << 0.5 << amount << "0,50";
    // With a single section the formatter has to add the minus itself.
    QTest::newRow("one section negative") << -1234.5 << amount << "-1.234,50";
    // As a double, 1.005 lies slightly below the half, so rounding the binary value would give
    // 1,00. The expected 1,01 demands rounding by the decimal digits; -2.675 below is the same
    // case with a sign.
    QTest::newRow("half rounds away from zero") << 1.005 << amount << "1,01";
    QTest::newRow("negative half") << -2.675 << signedFormat << "-2,68";
    // Rounding adds a digit here, so grouping has to come after it: 999.995 becomes 1000.00 and
    // then 1.000,00.
    QTest::newRow("carry into thousands") << 999.995 << signedFormat << "1.000,00";
    QTest::newRow("no thousands") << 1234.5 << "0.00"
                                  << "1234,50";
    // A # after the point drops a digit that would only be a trailing zero; with 0 in its place
    // the result would be 2,50.
    QTest::newRow("optional decimals") << 2.5 << "#,##0.##"
                                       << "2,5";
    QTest::newRow("no decimals") << 1234.6 << "#,##0"
                                 << "1.235";
    // Quoted text is copied as it stands, without its quotes.
    QTest::newRow("literal prefix") << 10.0 << "\"R$ \"#,0.00"
                                    << "R$ 10,00";
    // A third section applies to zero alone, and here it consists of literal text only.
    QTest::newRow("zero section") << 0.0 << "#,0.00;-#,0.00;\"zero\""
                                  << "zero";
}

void TestDisplayFormat::numbers() {
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(db::formatFloat(value, format), text);
}

void TestDisplayFormat::dates_data() {
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    // Each of day, month, hour, minute and second has one digit, so missing or unwanted padding
    // shows.
    const QDateTime moment(QDate(2024, 3, 5), QTime(9, 7, 4));
    QTest::newRow("day") << moment << "dd/mm/yyyy"
                         << "05/03/2024";
    // MM has two meanings: after the day it is the month, 03, and after HH it is the minutes, 07.
    // The case of the letters doesn't matter.
    QTest::newRow("upper case with minutes") << moment << "DD/MM/YYYY HH:MM"
                                             << "05/03/2024 09:07";
    QTest::newRow("nn minutes and seconds") << moment << "hh:nn:ss"
                                            << "09:07:04";
    QTest::newRow("short forms") << moment << "d/m/yy"
                                 << "5/3/24";
    QTest::newRow("invalid") << QDateTime() << "dd/mm/yyyy"
                             << "";
}

void TestDisplayFormat::dates() {
    QFETCH(QDateTime, value);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(db::formatDateTime(value, format), text);
}

void TestDisplayFormat::plainText_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("null") << QVariant() << "";
    QTest::newRow("day") << QVariant(QDate(2024, 1, 31)) << "31/01/2024";
    // A time of exactly midnight is left out, so such a date-time reads like a plain day.
    QTest::newRow("midnight") << QVariant(QDateTime(QDate(2024, 1, 31), QTime(0, 0)))
                              << "31/01/2024";
    QTest::newRow("with time") << QVariant(QDateTime(QDate(2024, 1, 31), QTime(13, 5)))
                               << "31/01/2024 13:05:00";
    QTest::newRow("decimal comma") << QVariant(1234.5) << "1234,5";
    // The sum is 0.30000000000000004 as a double; the text must not show that tail.
    QTest::newRow("no binary noise") << QVariant(0.1 + 0.2) << "0,3";
    QTest::newRow("integer") << QVariant(qint64(42)) << "42";
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << "abc";
}

void TestDisplayFormat::plainText() {
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(db::plainText(value), text);
    // Without a format, displayText must give the same text as plainText.
    QCOMPARE(db::displayText(value, QString()), text);
}

void TestDisplayFormat::isoTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("moment");
    QTest::newRow("day") << "2024-02-29" << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
    QTest::newRow("date-time") << "2024-02-29 23:59:58"
                               << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58));
    QTest::newRow("T and fraction")
        << "2024-02-29T10:00:00.250" << QDateTime(QDate(2024, 2, 29), QTime(10, 0, 0, 250));
    // 2023 has no 29 February, so the well-formed text still gives an invalid date-time.
    QTest::newRow("impossible day") << "2023-02-29" << QDateTime();
    // Length and dashes fit the pattern, so the characters themselves have to be checked.
    QTest::newRow("not a date") << "abcd-ef-gh" << QDateTime();
    // Month and day need two digits each; the short form is refused, not guessed at.
    QTest::newRow("short") << "2024-1-1" << QDateTime();
}

void TestDisplayFormat::isoTexts() {
    QFETCH(QString, text);
    QFETCH(QDateTime, moment);
    QCOMPARE(db::isoDateTime(text), moment);
}

QTEST_GUILESS_MAIN(TestDisplayFormat)
#include "tst_displayformat.moc"
