/*
 * Feeds sample files and lines built in memory to the FEBRABAN, TXT and OFX readers and checks the
 * declared statements they return, with no database involved. Each reader yields a list of
 * statements holding the opening, the closing, the entry count and the sums; the statement's own
 * checks then say whether these agree, and dayBalances() turns the list into an opening and a
 * closing per day. A figure that the bank did not declare stays an empty optional throughout,
 * which is different from zero. Amounts are whole cents, with overdrafts negative.
 */
#include "StatementBuilder.h"

#include "import/core/AmountLimit.h"
#include "import/core/FebrabanReader.h"
#include "import/core/OfxReader.h"
#include "import/core/StatementSource.h"
#include "import/core/TxtReader.h"

#include <QtTest>

using namespace importcore;
using namespace statementbuilder;

// Qt Test keeps column values in QVariant, so these types must be declared before addColumn and
// QFETCH can use them.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<bool>)

// What each reader keeps of the balances a bank declares, statement by
// statement, and the day balances they give.
class tst_DeclaredBalances : public QObject {
    Q_OBJECT

private slots:
    void samples_data();
    void samples();
    void febrabanBatches();
    void alteredLine_data();
    void alteredLine();
    void unreadEntryLeavesTheSumsUnknown();
    void txtBalanceRecords();
    void ofxClosingGoesBack();
    void closingBeyondTheLimitRefused();
};

namespace {

// The environment variable wins over the source path compiled in, so the tests can run against a
// tree in another place.
QByteArray sample(const QString& name) {
    return readStatementFile(
        qEnvironmentVariable("ORVEX_SOURCE_DIR", QStringLiteral(ORVEX_SOURCE)) +
        QStringLiteral("/samples/") + name);
}

// The ending of the name picks the reader, and whatever is neither .txt nor .ofx is read as
// FEBRABAN. The General profile serves the files of all three banks here, because these tests look
// at balances, counts and sums and not at the history or document columns that differ between
// profiles.
StatementFile readSample(const QString& name) {
    const QByteArray bytes = sample(name);
    if (name.endsWith(QLatin1String(".txt")))
        return readTxt(bytes, {});
    if (name.endsWith(QLatin1String(".ofx"))) {
        TYMOFXReader reader;
        reader.ProcessData(bytes, QString(), 0);
        return reader.statementFile();
    }
    return readFebraban(bytes, {FebrabanProfile::General, {}});
}

// The type is explicit because the FEBRABAN sums depend on it: "D" takes the amount from the
// balance and "C" adds it. The amount itself is positive either way.
Entry entry(const QDate& day, qint64 cents, const char* type) {
    Entry e;
    e.date = day;
    e.cents = cents;
    e.type = QLatin1String(type);
    e.history = QStringLiteral("TARIFA");
    e.document = QStringLiteral("1");
    return e;
}

const QDate day10(2025, 3, 10), day11(2025, 3, 11), day12(2025, 3, 12);

} // namespace

void tst_DeclaredBalances::samples_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("entries");
    QTest::addColumn<std::optional<qint64>>("opening");
    QTest::addColumn<std::optional<qint64>>("closing");
    QTest::addColumn<std::optional<bool>>("confere");
    // Empty, for a balance the format does not declare.
    const std::optional<qint64> none;
    // 10.000,00 + credits - debits, as the trailer declares.
    QTest::newRow("237") << "febraban/bradesco_237.ret" << 5 << std::optional<qint64>(1000000)
                         << std::optional<qint64>(1000000 + 350000 - 134330)
                         << std::optional<bool>(true);
    // The closing is spelled out as opening plus credits less debits so that it can be checked by
    // eye: 1000000 + 155000 - 890 gives 1154110.
    QTest::newRow("637") << "febraban/sofisa_637.ret" << 3 << std::optional<qint64>(1000000)
                         << std::optional<qint64>(1000000 + 155000 - 890)
                         << std::optional<bool>(true);
    QTest::newRow("001") << "febraban/brasil_001.ret" << 5 << std::optional<qint64>(1000000)
                         << std::optional<qint64>(1000000 + 179999 - 59625)
                         << std::optional<bool>(true);
    QTest::newRow("inconsistent lines still add up")
        << "febraban/bradesco_237_inconsistencias.ret" << 10 << std::optional<qint64>(1000000)
        << std::optional<qint64>(1000000 + 350000 - 134330 - 15000) << std::optional<bool>(true);
    // A line lost on the way: the trailer is the whole file's.
    QTest::newRow("line lost") << "febraban/bradesco_237_saldo_nao_confere.ret" << 4
                               << std::optional<qint64>(1000000)
                               << std::optional<qint64>(1000000 + 350000 - 134330)
                               << std::optional<bool>(false);
    // TXT declares its opening only: nothing to check.
    QTest::newRow("txt") << "txt/bradesco_237.txt" << 5 << std::optional<qint64>(-25000) << none
                         << std::optional<bool>();
    // OFX declares its ledger balance only.
    QTest::newRow("ofx") << "ofx/extrato_bb_001.ofx" << 6 << none << std::optional<qint64>(131210)
                         << std::optional<bool>();
}

void tst_DeclaredBalances::samples() {
    QFETCH(QString, file);
    QFETCH(int, entries);
    QFETCH(std::optional<qint64>, opening);
    QFETCH(std::optional<qint64>, closing);
    QFETCH(std::optional<bool>, confere);
    const StatementFile read = readSample(file);
    QCOMPARE(read.statements.size(), 1);
    const DeclaredStatement& s = read.statements.first();
    QCOMPARE(s.entries, entries);
    QCOMPARE(s.openingCents, opening);
    QCOMPARE(s.closingCents, closing);
    // confere() has three answers: true, false, and empty when the file declares too little to be
    // checked, as in the TXT and OFX rows. Comparing the optional itself keeps "unknown" from
    // passing as "wrong".
    QCOMPARE(s.confere(), confere);
    QVERIFY(!s.account.isEmpty());
    QVERIFY(s.first.isValid() && s.last >= s.first);
}

void tst_DeclaredBalances::febrabanBatches() {
    // Two days in two batches; the second leaves its closing blank, as
    // some banks do, and its totals then say whether it adds up.
    const QByteArray bytes =
        fileBytes({febrabanRecord(237, QLatin1Char('0')), febrabanHeader(50000),
                   febrabanDetail(entry(day10, 20000, "D"), FebrabanProfile::Bank237),
                   febrabanDetail(entry(day10, 5000, "C"), FebrabanProfile::Bank237),
                   withClosing(febrabanTrailer(20000, 5000), 35000), febrabanHeader(35000),
                   febrabanDetail(entry(day11, 40000, "D"), FebrabanProfile::Bank237),
                   febrabanTrailer(40000, 0), febrabanRecord(237, QLatin1Char('9'))});
    // The first batch goes from 50000 to 35000 (less 20000, plus 5000). The second opens there and
    // its 40000 debit takes it to -5000, a figure that stands nowhere in the file.
    const StatementFile file = readFebraban(bytes, {FebrabanProfile::Bank237, {}});
    QCOMPARE(file.statements.size(), 2);
    const DeclaredStatement& first = file.statements.at(0);
    QCOMPARE(first.firstLine, 2);
    QCOMPARE(first.account, QStringLiteral("98765"));
    QCOMPARE(first.closingCents, std::optional<qint64>(35000));
    QCOMPARE(first.confere(), std::optional<bool>(true));
    const DeclaredStatement& second = file.statements.at(1);
    // A blank closing is kept as empty. Read as zero it would contradict the -5000 the entries
    // give, and a good batch would fail its check.
    QCOMPARE(second.closingCents, std::optional<qint64>());
    QCOMPARE(second.totalsMatch(), std::optional<bool>(true));
    QCOMPARE(second.confere(), std::optional<bool>(true));

    // Each day's balances, the second closing from its opening and entries
    // (an overdraft).
    const DayBalances days = dayBalances(file.statements);
    QCOMPARE(days.size(), 2);
    QCOMPARE(days[day10].openingCents, std::optional<qint64>(50000));
    QCOMPARE(days[day10].closingCents, std::optional<qint64>(35000));
    QCOMPARE(days[day11].openingCents, std::optional<qint64>(35000));
    QCOMPARE(days[day11].closingCents, std::optional<qint64>(-5000));

    // The period limits the entries, not the statement's figures.
    const StatementFile period = readFebraban(bytes, {FebrabanProfile::Bank237, {day11, day11}});
    // Only the entry of the 11th is returned, yet the first batch still counts both of its entries
    // and adds up. If the period cut the sums too, each import of part of a file would look as if
    // lines were missing.
    QCOMPARE(period.lines.size(), 1);
    QCOMPARE(period.statements.at(0).entries, 2);
    QCOMPARE(period.statements.at(0).confere(), std::optional<bool>(true));
}

void tst_DeclaredBalances::alteredLine_data() {
    QTest::addColumn<int>("line"); // the detail altered, from 0
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<bool>("totals"); // the totals still agree
    // One cent more on the debit makes the debits 20001 against the declared 20000, and the
    // closing 34999 against 35000.
    QTest::newRow("an amount") << 0 << qint64(20001) << false;
    // A negative amount is only a signal to turn the entry into a debit; its size is not used.
    // Debits then come to 25000 and credits to 0, and the closing would be 25000.
    QTest::newRow("a direction") << 1 << qint64(-5000) << false;
}

void tst_DeclaredBalances::alteredLine() {
    QFETCH(int, line);
    QFETCH(qint64, cents);
    QFETCH(bool, totals);
    QList<Entry> entries = {entry(day10, 20000, "D"), entry(day10, 5000, "C")};
    if (cents < 0)
        entries[line].type = QStringLiteral("D");
    else
        entries[line].cents = cents;
    const QByteArray bytes =
        fileBytes({febrabanHeader(50000), febrabanDetail(entries[0], FebrabanProfile::Bank237),
                   febrabanDetail(entries[1], FebrabanProfile::Bank237),
                   withClosing(febrabanTrailer(20000, 5000), 35000)});
    // Taken by value, since the file it comes from is a temporary that is gone after this
    // statement.
    const DeclaredStatement s =
        readFebraban(bytes, {FebrabanProfile::Bank237, {}}).statements.at(0);
    QCOMPARE(s.totalsMatch(), std::optional<bool>(totals));
    QCOMPARE(s.closingMatches(), std::optional<bool>(false));
    QCOMPARE(s.confere(), std::optional<bool>(false));
}

void tst_DeclaredBalances::unreadEntryLeavesTheSumsUnknown() {
    // An entry the period leaves out is not read beyond its date: one
    // whose amount is no number leaves the batch unchecked, not refused.
    QString bad = febrabanDetail(entry(day10, 20000, "D"), FebrabanProfile::Bank237);
    // Columns count from 1 with both ends included, so 151 to 168 takes exactly these 18
    // characters. The date stays readable, and the date is what decides whether the rest of the
    // line is read.
    put(bad, 151, 168, QStringLiteral("00000000000000012A"));
    const QByteArray bytes =
        fileBytes({febrabanHeader(50000), bad,
                   febrabanDetail(entry(day11, 5000, "C"), FebrabanProfile::Bank237),
                   withClosing(febrabanTrailer(20000, 5000), 35000)});
    const StatementFile file = readFebraban(bytes, {FebrabanProfile::Bank237, {day11, day11}});
    QCOMPARE(file.lines.size(), 1);
    const DeclaredStatement& s = file.statements.at(0);
    QVERIFY(!s.complete);
    QCOMPARE(s.confere(), std::optional<bool>());
    // Even the 11th, whose own entry was read, gets no balance: it lies in the same batch, and its
    // opening would depend on the amount that could not be read.
    QVERIFY(dayBalances(file.statements).isEmpty());
    // The whole file is read: the amount stops it, where it stands.
    try {
        // With an open period the same line is wanted, so the reader must throw. QFAIL is reached
        // only if it returns normally.
        readFebraban(bytes, {FebrabanProfile::Bank237, {}});
        QFAIL("read");
    } catch (const ReadError& e) {
        QCOMPARE(e.line(), 2);
        QCOMPARE(e.column(), 151);
    }
}

void tst_DeclaredBalances::txtBalanceRecords() {
    // In TXT the direction follows the category, and 250 is read as a credit; the debit keeps the
    // builder's own category.
    Entry credit = entry(day11, 7000, "C");
    credit.category = 250;
    // Each balance record opens a statement. The first goes from -1000 by a debit of 3000 to
    // -4000, which the second record repeats; the second closes at 3000 by its entries alone, as
    // no balance record follows it.
    const StatementFile file =
        readTxt(fileBytes({txtBalance(-1000), txtEntry(entry(day10, 3000, "D")), txtBalance(-4000),
                           txtEntry(credit)}),
                {});
    QCOMPARE(file.statements.size(), 2);
    const DayBalances days = dayBalances(file.statements);
    QCOMPARE(days[day10].closingCents, std::optional<qint64>(-4000));
    QCOMPARE(days[day11].openingCents, std::optional<qint64>(-4000));
    QCOMPARE(days[day11].closingCents, std::optional<qint64>(3000));
}

void tst_DeclaredBalances::ofxClosingGoesBack() {
    // The ledger balance closes the last day; earlier days close with it
    // less what came after them; no day has an opening.
    const StatementFile file = readSample(QStringLiteral("ofx/extrato_bb_001.ofx"));
    const DeclaredStatement& s = file.statements.first();
    QCOMPARE(s.closingDate, QDate(2025, 3, 19));
    const DayBalances days = dayBalances(file.statements);
    QCOMPARE(days.size(), 3);
    QCOMPARE(days.lastKey(), QDate(2025, 3, 19));
    QCOMPARE(days.last().closingCents, std::optional<qint64>(131210));
    qint64 balance = 131210;
    // Walks from the last day to the first. Each day must close at the running balance, and only
    // then is that day's net taken off to give the closing of the day before; the other way round,
    // every expectation would be a day out.
    for (auto day = days.cend(); day != days.cbegin();) {
        --day;
        QCOMPARE(day->closingCents, std::optional<qint64>(balance));
        QVERIFY(!day->openingCents);
        balance -= s.netCents.value(day.key());
    }
}

// A declared balance is an amount: beyond what the database holds it is
// refused where it stands, as an entry's is.
void tst_DeclaredBalances::closingBeyondTheLimitRefused() {
    const QString beyond = QStringLiteral("O valor 20.000.000.000.000,00 excede o limite de "
                                          "9.999.999.999.999,99!");
    const qint64 cents = 2'000'000'000'000'000;
    const QByteArray febraban = fileBytes(
        {febrabanHeader(50000), febrabanDetail(entry(day10, 20000, "D"), FebrabanProfile::Bank237),
         withClosing(febrabanTrailer(20000, 0), cents)});
    QByteArray ofx = sample(QStringLiteral("ofx/extrato_bb_001.ofx"));
    // Found before the replacement and still right after it, because only the text behind this
    // position changes.
    const qsizetype balance = ofx.indexOf("<BALAMT>");
    QVERIFY(balance > 0);
    ofx.replace("<BALAMT>1312.10", "<BALAMT>20000000000000.00");
    const int ofxLine = int(ofx.left(balance).count('\n')) + 1;
    // The distance from the last line break is the tag's column counted from 1; adding 8, the
    // length of "<BALAMT>", moves to the first digit, where the error is expected.
    const int ofxColumn = int(balance - ofx.lastIndexOf('\n', balance)) + 8;
    try {
        readFebraban(febraban, {FebrabanProfile::Bank237, {}});
        QFAIL("read");
    } catch (const ReadError& e) {
        QCOMPARE(e.message(), beyond);
        // The trailer is the third line, and its closing balance starts at column 151, the same
        // column as an entry's amount.
        QCOMPARE(e.line(), 3);
        QCOMPARE(e.column(), 151);
    }
    try {
        TYMOFXReader reader;
        reader.ProcessData(ofx, QString(), 0);
        QFAIL("read");
    } catch (const ReadError& e) {
        // Only the end is compared, so the OFX reader may put words of its own before the shared
        // message.
        QVERIFY2(e.message().endsWith(beyond), qPrintable(e.message()));
        QCOMPARE(e.line(), ofxLine);
        QCOMPARE(e.column(), ofxColumn);
    }
    // The largest the database holds is kept.
    const QByteArray largest = fileBytes(
        {febrabanHeader(50000), febrabanDetail(entry(day10, 20000, "D"), FebrabanProfile::Bank237),
         withClosing(febrabanTrailer(20000, 0), MaxAmountCents)});
    // The limit itself is allowed. This closing does not follow from 50000 less 20000, and the
    // file is read all the same: whether a statement adds up is asked of it afterwards and is no
    // reason for the reader to throw.
    QCOMPARE(readFebraban(largest, {FebrabanProfile::Bank237, {}}).statements.at(0).closingCents,
             std::optional<qint64>(MaxAmountCents));
}

QTEST_GUILESS_MAIN(tst_DeclaredBalances)
#include "tst_declaredbalances.moc"
