/*
 * Builds FEBRABAN and TXT lines in memory, alters single columns or bytes, and checks either the
 * values read or the ReadError with its message, line and column. Lines and columns count from 1,
 * and columns are characters, not bytes. The tests that expect an error call QFAIL right after the
 * reader, so a reader that returns normally fails them. Much of the file sits on boundaries: the
 * ends of the period, the first and last readable day, the largest amount, and lines one character
 * too short or too long.
 */
#include "StatementBuilder.h"

#include "import/core/FebrabanReader.h"
#include "import/core/TxtReader.h"

#include <QtTest>

using namespace importcore;
using namespace statementbuilder;

// Lets the profile travel through a test data column, which stores its values as QVariant.
Q_DECLARE_METATYPE(importcore::FebrabanProfile)

// The FEBRABAN and TXT readers: columns, balances, period, line ends,
// character sets and the errors that name a line and a column.
class tst_FixedWidthReaders : public QObject {
    Q_OBJECT

private slots:
    void febrabanProfiles_data();
    void febrabanProfiles();
    void febrabanBalancesAndPeriod();
    void febrabanBatchWithoutEntries();
    void lineEndsAndLengthCheck_data();
    void lineEndsAndLengthCheck();
    void characterSets_data();
    void characterSets();
    void fieldErrors_data();
    void fieldErrors();
    void notText();
    void txtEntries();
    void txtTotalsCoverTheWholeFile();
};

namespace {

// Date, type and category keep the builder's defaults, so a test sets only what it is about. The
// expectations below rely on the default date of 10 March 2025 and the default type "D".
Entry entry(const QString& history, const QString& document, qint64 cents) {
    Entry e;
    e.history = history;
    e.document = document;
    e.cents = cents;
    return e;
}

// The open period is the default, so no entry is left out unless a test passes one.
StatementFile febraban(const QStringList& lines, FebrabanProfile profile = FebrabanProfile::Bank237,
                       Period period = {}) {
    return readFebraban(fileBytes(lines), ReadOptions{profile, period});
}

} // namespace

void tst_FixedWidthReaders::febrabanProfiles_data() {
    QTest::addColumn<FebrabanProfile>("profile");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("document");
    // The builder writes each profile's own columns; what lands elsewhere
    // must not be read.
    QTest::newRow("237") << FebrabanProfile::Bank237 << QStringLiteral("TARIFA BANCÁRIA")
                         << QStringLiteral("0000001234");
    QTest::newRow("637") << FebrabanProfile::Bank637 << QStringLiteral("TARIFA BANCÁRIA")
                         << QStringLiteral("0000001234");
    QTest::newRow("general") << FebrabanProfile::General << QStringLiteral("TARIFA BANCÁRIA")
                             << QStringLiteral("1234");
}

void tst_FixedWidthReaders::febrabanProfiles() {
    QFETCH(FebrabanProfile, profile);
    QFETCH(QString, history);
    QFETCH(QString, document);
    // Lower case on purpose: the FEBRABAN reader returns the history in upper case, the accented
    // letter included. The blank agency digit set next must come back as a blank and not as an
    // empty string.
    Entry e = entry(QStringLiteral("tarifa bancária"), QStringLiteral("1234"), 1250);
    e.agencyDigit = QStringLiteral(" ");
    const StatementFile file = febraban({febrabanDetail(e, profile)}, profile);
    QCOMPARE(file.lines.size(), 1);
    const StatementLine& line = file.lines[0];
    QCOMPARE(line.fileLine, 1);
    // 237 in every row, even for the 637 profile: the bank number is read from the line, while the
    // layout follows only the profile the caller passes.
    QCOMPARE(line.bank, 237);
    QCOMPARE(line.agency, 456);
    QCOMPARE(line.agencyDigit, QStringLiteral(" "));
    QCOMPARE(line.account, 98765);
    QCOMPARE(line.accountDigit, QStringLiteral("4"));
    QCOMPARE(line.date, QDate(2025, 3, 10));
    QCOMPARE(line.amountCents, 1250);
    QCOMPARE(line.type, QStringLiteral("D"));
    QCOMPARE(line.history.trimmed(), history);
    QCOMPARE(line.document.trimmed(), document);
}

void tst_FixedWidthReaders::febrabanBalancesAndPeriod() {
    QList<QString> lines;
    lines << febrabanHeader(5000) << febrabanHeader(-999999999999999); // last one wins
    const QDate first(2025, 3, 10), last(2025, 3, 12);
    for (int day = 9; day <= 13; ++day) {
        Entry e = entry(QStringLiteral("DEP"), QString::number(day), day);
        e.date = QDate(2025, 3, day);
        lines << febrabanDetail(e, FebrabanProfile::Bank237);
    }
    // The largest amounts the database holds.
    lines << febrabanTrailer(1, 2) << febrabanTrailer(999999999999999, 70);
    const StatementFile file = febraban(lines, FebrabanProfile::Bank237, Period{first, last});
    // Both the sign and all fifteen digits of the balance must survive. The trailers behave as the
    // headers do: the second pair of totals replaces the first and is not added to it.
    QCOMPARE(file.openingBalanceCents, -999999999999999);
    QCOMPARE(file.totalDebitCents, 999999999999999);
    QCOMPARE(file.totalCreditCents, 70);
    // Both ends of the period are in it.
    QCOMPARE(file.lines.size(), 3);
    QCOMPARE(file.lines.first().date, first);
    QCOMPARE(file.lines.last().date, last);
    QCOMPARE(file.lines.first().fileLine, 4);
    QCOMPARE(file.outsidePeriod, 2);
    QCOMPARE(febraban(lines).outsidePeriod, 0);

    // The readable days' ends are read.
    Entry firstDay = entry(QStringLiteral("DEP"), QStringLiteral("1"), 1);
    // These are the outermost days accepted. The days just beyond them, 31/12/1889 and 02/01/2300,
    // are refused in fieldErrors().
    firstDay.date = QDate(1890, 1, 1);
    Entry lastDay = firstDay;
    lastDay.date = QDate(2300, 1, 1);
    QCOMPARE(febraban({febrabanDetail(firstDay, FebrabanProfile::Bank237),
                       febrabanDetail(lastDay, FebrabanProfile::Bank237)})
                 .lines.size(),
             2);

    // Two of the largest amounts: each fits, their sum does not.
    const QString largest =
        febrabanDetail(entry(QStringLiteral("DEP"), QStringLiteral("1"), 999'999'999'999'999),
                       FebrabanProfile::Bank237);
    try {
        febraban({largest, largest});
        QFAIL("read");
    } catch (const ReadError& e) {
        QCOMPARE(e.message(), QStringLiteral("A soma dos valores do arquivo excede o limite!"));
        QCOMPARE(e.line(), 2);
    }
}

void tst_FixedWidthReaders::febrabanBatchWithoutEntries() {
    // One batch header and trailer and nothing else; without them the
    // balances are zero.
    StatementFile file = febraban({febrabanHeader(100), febrabanTrailer(0, 0)});
    QVERIFY(file.lines.isEmpty());
    QCOMPARE(file.openingBalanceCents, 100);
    // An entry with no batch around it is still read.
    file = febraban({febrabanDetail(entry(QStringLiteral("X"), QStringLiteral("1"), 1),
                                    FebrabanProfile::Bank237)});
    QCOMPARE(file.openingBalanceCents, 0);
    QCOMPARE(file.totalDebitCents, 0);
    QCOMPARE(file.totalCreditCents, 0);
}

void tst_FixedWidthReaders::lineEndsAndLengthCheck_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("badLine"); // 0: reads cleanly
    QTest::addColumn<int>("badColumn");
    const QString d = febrabanDetail(entry(QStringLiteral("DEP"), QStringLiteral("1"), 1),
                                     FebrabanProfile::Bank237);
    const QByteArray line = d.toLatin1();
    QTest::newRow("CR LF") << fileBytes({d, d}, "\r\n") << 0 << 0;
    QTest::newRow("LF") << fileBytes({d, d}, "\n") << 0 << 0;
    QTest::newRow("no end on the last line") << QByteArray(line + "\r\n" + line) << 0 << 0;
    // The extra line end makes a third line with nothing in it, which is wrong from its first
    // column.
    QTest::newRow("empty line at the end") << QByteArray(fileBytes({d, d}) + "\r\n") << 3 << 1;
    // The column named is the first one that departs from 240 characters: 240 is missing from a
    // line of 239, and 241 is one too many in the next row.
    QTest::newRow("short line") << QByteArray(line + "\n" + line.left(239) + "\n") << 2 << 240;
    QTest::newRow("long line in the middle")
        << QByteArray(line + "\n" + line + "X\n" + line + "\n") << 2 << 241;
    // A CR without LF is no line end. It stays in the line as one more character, so the line has
    // 241 and is refused at the last of them.
    QTest::newRow("lone CR inside")
        << QByteArray(line.left(100) + "\r" + line.mid(100)) << 1 << 241;
}

void tst_FixedWidthReaders::lineEndsAndLengthCheck() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, badLine);
    QFETCH(int, badColumn);
    // One body serves both kinds of row. A bad file that is read fails on badLine, which is not 0
    // there; a good file that is refused fails because the error's line is not 0.
    try {
        const StatementFile file = readFebraban(bytes, {FebrabanProfile::Bank237, {}});
        QCOMPARE(badLine, 0);
        QCOMPARE(file.lines.size(), 2);
    } catch (const ReadError& e) {
        QCOMPARE(e.message(), QStringLiteral("Estrutura do arquivo inválida!"));
        QCOMPARE(e.line(), badLine);
        QCOMPARE(e.column(), badColumn);
    }
}

void tst_FixedWidthReaders::characterSets_data() {
    QTest::addColumn<QByteArray>("historyBytes"); // 25 characters' worth, as written
    QTest::addColumn<QString>("history");
    QTest::addColumn<bool>("accepted");
    // Two visible characters and 23 blanks fill the 25 columns of the history, whatever number of
    // bytes the two take.
    const QByteArray pad(23, ' ');
    // These bytes are not valid UTF-8, so the file is taken as Windows-1252, where 0x80 is the
    // euro sign.
    QTest::newRow("Windows-1252") << QByteArray("\x80\xC7" + pad) << QStringLiteral("€Ç") << true;
    // Five bytes but two characters. Counted in bytes the line would be three too long and would
    // be refused.
    QTest::newRow("UTF-8, columns in characters")
        << QByteArray("\xC3\x87\xE2\x82\xAC" + pad) << QStringLiteral("Ç€") << true;
    QTest::newRow("UTF-8 beyond 16 bits")
        << QByteArray("\xF0\x9F\x98\x80X" + pad) << QStringLiteral("\U0001F600X") << true;
    // Not valid UTF-8, so Windows-1252, where these are five characters.
    QTest::newRow("broken UTF-8") << QByteArray("\xC3\x87\xE2\x82" + pad) << QString() << false;
}

void tst_FixedWidthReaders::characterSets() {
    QFETCH(QByteArray, historyBytes);
    QFETCH(QString, history);
    QFETCH(bool, accepted);
    const QByteArray ascii =
        febrabanDetail(entry(QString(), QStringLiteral("1"), 1), FebrabanProfile::Bank237)
            .toLatin1();
    // The bytes are put in after the rest of the line has been encoded, because the encoding is
    // what is being tested. The first 176 bytes are kept, the history takes columns 177 to 201,
    // and the line goes on from column 202.
    const QByteArray line = ascii.left(176) + historyBytes + ascii.mid(201);
    try {
        const StatementFile file = readFebraban(line + "\r\n", {FebrabanProfile::Bank237, {}});
        QVERIFY(accepted);
        QCOMPARE(file.lines[0].history.trimmed(), history.toUpper());
        // The document must still be found in its own columns, so a history of several bytes per
        // character may not shift what is read elsewhere in the line.
        QCOMPARE(file.lines[0].document, QStringLiteral("0000000001"));
    } catch (const ReadError& e) {
        QVERIFY2(!accepted, qPrintable(e.text()));
        QCOMPARE(e.message(), QStringLiteral("Estrutura do arquivo inválida!"));
    }
}

void tst_FixedWidthReaders::fieldErrors_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // The messages quote the field as it stands, blanks and leading zeros included, so the values
    // are not trimmed here either.
    const QString notNumber = QStringLiteral("'%1' não é um valor numérico válido");
    const QString notDate = QStringLiteral("'%1' não é uma data válida");
    QTest::newRow("amount with a letter") << 151 << QStringLiteral("00000000000000012A")
                                          << notNumber.arg(QStringLiteral("00000000000000012A"));
    // A sign is refused although the rest is digits: in this column the direction is given by the
    // type and not by the amount.
    QTest::newRow("signed amount") << 151 << QStringLiteral("-00000000000000012")
                                   << notNumber.arg(QStringLiteral("-00000000000000012"));
    QTest::newRow("blank account")
        << 59 << QStringLiteral("            ") << notNumber.arg(QStringLiteral("            "));
    QTest::newRow("30 February") << 143 << QStringLiteral("30022025")
                                 << notDate.arg(QStringLiteral("30022025"));
    QTest::newRow("blank date") << 143 << QStringLiteral("        ")
                                << notDate.arg(QStringLiteral("        "));
    // A day no reader takes is refused, never left out unsaid.
    const QString unreadable = QStringLiteral("'%1' não é uma data entre 01/01/1890 e 01/01/2300");
    // Real calendar days, unlike 30 February, so they get the message about the range and not the
    // one about an invalid date. The day doubles as the row's name.
    for (const char* day : {"05052301", "02012300", "31121889", "01010001", "31129999"})
        QTest::newRow(day) << 143 << QString::fromLatin1(day)
                           << unreadable.arg(QString::fromLatin1(day));
    // Beyond what numeric(15, 2) holds: refused, never rounded.
    QTest::newRow("amount over the limit")
        << 151 << QStringLiteral("999999999999999999")
        << QStringLiteral("O valor 9.999.999.999.999.999,99 excede o limite de "
                          "9.999.999.999.999,99!");
    // 10^15 cents, one more than the 999999999999999 that febrabanBalancesAndPeriod() reads
    // without complaint.
    QTest::newRow("amount one cent over the limit")
        << 151 << QStringLiteral("001000000000000000")
        << QStringLiteral("O valor 10.000.000.000.000,00 excede o limite de "
                          "9.999.999.999.999,99!");
}

void tst_FixedWidthReaders::fieldErrors() {
    QFETCH(int, first);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QString bad = febrabanDetail(entry(QStringLiteral("DEP"), QStringLiteral("1"), 1),
                                 FebrabanProfile::Bank237);
    // The last column follows from the length of the value: 18 characters from 151 end at 168, and
    // 12 from 59 end at 70. The line therefore keeps its 240 characters and only the field itself
    // can be at fault.
    put(bad, first, first + int(value.size()) - 1, value);
    const QString good = febrabanDetail(entry(QStringLiteral("DEP"), QStringLiteral("2"), 2),
                                        FebrabanProfile::Bank237);
    try {
        febraban({good, bad});
        QFAIL("read");
    } catch (const ReadError& e) {
        QCOMPARE(e.message(), message);
        QCOMPARE(e.line(), 2);
        QCOMPARE(e.column(), first);
        QCOMPARE(e.where(), QStringLiteral("Linha 2, coluna %1.").arg(first));
    }
    // Lines outside the period are not read beyond their date.
    if (first != 143) {
        const Period period{QDate(2030, 1, 1), QDate(2030, 12, 31)};
        QVERIFY(febraban({good, bad}, FebrabanProfile::Bank237, period).lines.isEmpty());
    }
}

void tst_FixedWidthReaders::notText() {
    const QString d = febrabanDetail(entry(QStringLiteral("DEP"), QStringLiteral("1"), 1),
                                     FebrabanProfile::Bank237);
    QByteArray bytes = fileBytes({d, d});
    // A line is 240 characters and CR LF, 242 bytes, so this is the tenth character of the second
    // line.
    bytes[242 + 9] = '\0';
    // Both readers have the same signature and share these checks. For the TXT reader even the
    // first line is too long, yet the error is about the null character, so that check has to run
    // before the one on line length.
    for (auto reader : {&readFebraban, &readTxt}) {
        try {
            reader(bytes, {});
            QFAIL("read");
        } catch (const ReadError& e) {
            QCOMPARE(e.message(), QStringLiteral("O arquivo não é um arquivo texto!"));
            QCOMPARE(e.line(), 2);
            QCOMPARE(e.column(), 10);
        }
        try {
            reader(QByteArray(), {});
            QFAIL("read");
        } catch (const ReadError& e) {
            QCOMPARE(e.message(), QStringLiteral("O arquivo está vazio!"));
        }
    }
}

void tst_FixedWidthReaders::txtEntries() {
    Entry debit = entry(QStringLiteral("Tarifa bancária"), QStringLiteral("000123"), 1250);
    // 199 and 200 are neighbours on the two sides of the boundary: the first is read as a debit,
    // the second as a credit. The entries' own type is left alone.
    debit.category = 199;
    Entry credit = entry(QStringLiteral("DEPOSITO"), QStringLiteral("000000"), 300000);
    credit.category = 200;
    // The credit's document is all zeros, and the reader is expected to fall back on this other
    // number. The debit has a document of its own, 000123, and keeps it.
    credit.altDocument = QStringLiteral("004567");
    credit.date = QDate(2099, 12, 31);
    credit.agencyDigit = QStringLiteral(" ");
    const StatementFile file =
        readTxt(fileBytes({txtBalance(-700), txtEntry(debit), txtEntry(credit)}, "\n"), {});
    QCOMPARE(file.openingBalanceCents, -700);
    QCOMPARE(file.lines.size(), 2);
    const StatementLine& d = file.lines[0];
    QCOMPARE(d.type, QStringLiteral("D"));
    QCOMPARE(d.history.trimmed(), QStringLiteral("Tarifa bancária")); // not upper-cased here
    QCOMPARE(d.document, QStringLiteral("000123"));
    QCOMPARE(d.bank, 237);
    QCOMPARE(d.agency, 456);
    QCOMPARE(d.account, 98765);
    const StatementLine& c = file.lines[1];
    QCOMPARE(c.type, QStringLiteral("C"));
    QCOMPARE(c.document, QStringLiteral("004567"));
    QCOMPARE(c.date, QDate(2099, 12, 31));
    QCOMPARE(c.agencyDigit, QStringLiteral(" "));
    QCOMPARE(c.amountCents, 300000);
}

void tst_FixedWidthReaders::txtTotalsCoverTheWholeFile() {
    QStringList lines;
    for (int day = 1; day <= 4; ++day) {
        Entry e = entry(QStringLiteral("X"), QString::number(day), day * 100);
        e.date = QDate(2025, 3, day);
        // Odd days are credits and even days debits: 100 + 300 gives the 400 expected below, and
        // 200 + 400 the 600.
        e.category = day % 2 ? 250 : 100;
        lines << txtEntry(e);
    }
    const Period period{QDate(2025, 3, 2), QDate(2025, 3, 2)};
    // Only the 2nd is returned and three entries are counted as outside, but the totals still take
    // in all four: these lines have no trailer, so the sums can only come from the entries.
    const StatementFile file = readTxt(fileBytes(lines), {FebrabanProfile::General, period});
    QCOMPARE(file.lines.size(), 1);
    QCOMPARE(file.outsidePeriod, 3);
    QCOMPARE(file.totalCreditCents, 400);
    QCOMPARE(file.totalDebitCents, 600);
    // The largest amount the database holds is read as it is; two of them
    // make a total it cannot hold.
    Entry largest = entry(QStringLiteral("X"), QStringLiteral("1"), 999'999'999'999'999);
    QCOMPARE(readTxt(fileBytes({txtEntry(largest)}), {}).lines.at(0).amountCents,
             999'999'999'999'999);
    try {
        readTxt(fileBytes({txtEntry(largest), txtEntry(largest)}), {});
        QFAIL("read");
    } catch (const ReadError& e) {
        QCOMPARE(e.message(), QStringLiteral("A soma dos valores do arquivo excede o limite!"));
        // As with FEBRABAN, the error stands on the entry that takes the sum past the limit.
        QCOMPARE(e.line(), 2);
    }
    // A TXT line is 200 characters; a FEBRABAN line is refused.
    try {
        readTxt(fileBytes({febrabanHeader(0)}), {});
        QFAIL("read");
    } catch (const ReadError& e) {
        QCOMPARE(e.message(), QStringLiteral("Estrutura do arquivo inválida!"));
        // The first character beyond the 200 of a TXT line.
        QCOMPARE(e.column(), 201);
    }
}

// These readers need no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_FixedWidthReaders)
#include "tst_fixedwidthreaders.moc"
