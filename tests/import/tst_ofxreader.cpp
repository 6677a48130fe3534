/*
 * Checks the OFX reader alone, without a database: bytes or a file go in, and the statements,
 * account data and transactions that come out are compared. ProcessData takes bytes and Process
 * takes the path given to setOFXFile; both answer false when there is no <OFX>, while content that
 * cannot be read raises a ReadError with line and column. After a read the getters answer for the
 * selected statement, the first unless Select names another. Most tests use describe(), which
 * turns a transaction into one line of type, date, cents, id, document and memo.
 */
#include "OfxTestSupport.h"

#include "import/core/OfxReader.h"

#include <QTemporaryDir>
#include <QTest>

using importcore::ReadError;
using importcore::TYMOFXReader;
using ofxtest::describe;
using ofxtest::fixture;

namespace {

// The transactions of sgml_lines.ofx and xml_lines.ofx.
const QStringList kLinesItems = {
    QStringLiteral("DEBIT|2026-12-01|-1250|2026120101||TAR PACOTE SERVICOS"),
    QStringLiteral("CREDIT|2026-12-01|150000|2026120102|000123|DEPOSITO ONLINE"),
    QStringLiteral("DEBIT|2026-12-02|-98040|2026120201|NF4411|PAGTO FORNECEDOR"),
    QStringLiteral("CREDIT|2026-12-02|80000|2026120202|TED100|TED RECEBIDA"),
    QStringLiteral("OTHER|2026-12-03|-1530|2026120301||TAR PACOTE SERVICOS"),
    QStringLiteral("XFER|2026-12-03|2000|2026120302||TED RECEBIDA"),
};

// The marker text for a file without <OFX> keeps that case apart from a statement without
// transactions, which gives an empty list. An empty mask and a memo end of 0 switch off the
// per-account adjustments.
QStringList read(const QByteArray& data, const QString& mask = QString(), int memoEnd = 0) {
    TYMOFXReader reader;
    if (!reader.ProcessData(data, mask, memoEnd))
        return {QStringLiteral("no <OFX>")};
    return describe(reader);
}

// One transaction inside a minimal SGML statement.
QByteArray statementWith(const QByteArray& transaction) {
    return "OFXHEADER:100\r\n\r\n<OFX>\r\n<BANKMSGSRSV1><STMTTRNRS><STMTRS>\r\n"
           "<BANKACCTFROM>\r\n<BANKID>1\r\n<ACCTID>12345-6\r\n</BANKACCTFROM>\r\n"
           "<BANKTRANLIST>\r\n<STMTTRN>\r\n" +
           transaction +
           "</STMTTRN>\r\n</BANKTRANLIST>\r\n</STMTRS></STMTTRNRS></BANKMSGSRSV1>\r\n</OFX>\r\n";
}

} // namespace

// Feeds TYMOFXReader with fixtures, with small statements built in memory and with the sample
// files.
class TestOfxReader : public QObject {
    Q_OBJECT

private slots:
    void bothFormsGiveTheSameStatement_data();
    void bothFormsGiveTheSameStatement();
    void anyLineLayoutReadsTheSame_data();
    void anyLineLayoutReadsTheSame();
    void elementsInAnyOrderMixedForms();
    void characterSetIsTakenFromTheBytes_data();
    void characterSetIsTakenFromTheBytes();
    void utf16File();
    void severalStatementsInOneFile();
    void transferAccountDoesNotReplaceTheStatementAccount();
    void transactionsWithoutEndTags();
    void perAccountAdjustments();
    void fitidHyphenOnlyWithClosingTag();
    void documentIsReferenceOverCheckNumber();
    void unreadableFilesSayWhereTheyStopped_data();
    void unreadableFilesSayWhereTheyStopped();
    void fileWithoutOfx();
    void nulIsNoText();
    void statementFileForStaging();
    void strPosAndFormataString();
    void samplesReadWhole_data();
    void samplesReadWhole();
};

// Only the expected FormatLing differs between the rows. Transactions, account and balances must
// be equal for both forms.
void TestOfxReader::bothFormsGiveTheSameStatement_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("formatLing");
    QTest::newRow("SGML") << QStringLiteral("sgml_lines.ofx") << QStringLiteral("USASCII");
    QTest::newRow("XML") << QStringLiteral("xml_lines.ofx") << QStringLiteral("UTF-8");
}

void TestOfxReader::bothFormsGiveTheSameStatement() {
    QFETCH(QString, file);
    QFETCH(QString, formatLing);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    // The fixture is written to a real file because this test goes through Process() and not
    // ProcessData(). It is closed before the read so that no bytes are left in the write buffer.
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(fixture(file));
    out.close();

    TYMOFXReader reader;
    reader.setOFXFile(path);
    QVERIFY(reader.Process(QString(), 0));
    QCOMPARE(describe(reader), kLinesItems);
    QCOMPARE(reader.BankID(), 1);
    QCOMPARE(reader.AccountID(), QStringLiteral("12345-6"));
    QCOMPARE(reader.AccountType(), QStringLiteral("CHECKING"));
    QCOMPARE(reader.FormatLing(), formatLing);
    QCOMPARE(reader.FinalBalance(), 131210);
    // The initial balance is worked out from the final one: the six amounts add up to 131180
    // cents, and 131210 less 131180 leaves 30.
    QCOMPARE(reader.InitialBalance(), 131210 - 131180);
}

// Line layout must not matter: the SGML fixture rewritten in other layouts.
void TestOfxReader::anyLineLayoutReadsTheSame_data() {
    QTest::addColumn<QByteArray>("data");
    const QByteArray sgml = fixture(QStringLiteral("sgml_lines.ofx"));
    const QByteArray xml = fixture(QStringLiteral("xml_lines.ofx"));
    const QByteArray headerEnd = "\r\n\r\n<OFX>";
    // The text searched for starts with two line ends, four bytes, so adding 4 puts bodyAt on the
    // "<" of <OFX>.
    const qsizetype bodyAt = sgml.indexOf(headerEnd) + 4;
    // Only the body loses its line breaks. The header keeps them, as its fields have no tags to
    // separate them.
    QByteArray oneLine = sgml.left(bodyAt) + sgml.mid(bodyAt).replace("\r\n", "");
    // replace() changes the array it is called on, so each row works on a copy of the fixture.
    QTest::newRow("SGML LF") << QByteArray(sgml).replace("\r\n", "\n");
    QTest::newRow("SGML CR") << QByteArray(sgml).replace("\r\n", "\r");
    QTest::newRow("SGML body on one line") << oneLine;
    // The line breaks still left are those of the header. They become spaces, because removing
    // them would run one header field into the next.
    QTest::newRow("SGML no line break at all") << QByteArray(oneLine).replace("\r\n", " ");
    QTest::newRow("SGML no final line end") << sgml.chopped(2);
    // The amount joins the end of the line before it, and the FITID follows after a space, so an
    // open element has to end at the next tag and not only at a line end.
    QTest::newRow("SGML several tags per line")
        << QByteArray(sgml).replace("\r\n<TRNAMT>", "<TRNAMT>").replace("\r\n<FITID>", " <FITID>");
    QTest::newRow("SGML blank lines before the header") << "\r\n\r\n  \r\n" + sgml;
    QTest::newRow("XML CR LF") << QByteArray(xml).replace("\n", "\r\n");
    // Dropping pairs of spaces takes out the indentation. Single spaces stay, so memos such as TED
    // RECEBIDA keep their words apart.
    QTest::newRow("XML one line") << QByteArray(xml).replace("\n", "").replace("  ", "");
    // This lowers the values along with the tags, which is why the test lowers the expected text
    // for this row.
    QTest::newRow("XML lower-case tags") << xml.toLower().replace("<?xml", "<?xml");
}

void TestOfxReader::anyLineLayoutReadsTheSame() {
    QFETCH(QByteArray, data);
    QStringList expected = kLinesItems;
    // Wrapping the tag in a QByteArray compares the text; two plain char pointers would be
    // compared by address.
    if (QByteArray(QTest::currentDataTag()) == "XML lower-case tags") {
        for (QString& item : expected)
            item = item.toLower();
    }
    QCOMPARE(read(data), expected);
}

void TestOfxReader::elementsInAnyOrderMixedForms() {
    TYMOFXReader reader;
    QVERIFY(reader.ProcessData(fixture(QStringLiteral("one_line_mixed.ofx")), QString(), 0));
    // The second and third memos hold "&", "<" and ">" as text, which must not be taken for
    // markup. The last transaction has neither document nor memo, and both must come back empty
    // instead of keeping NF4411 and the memo of the one before.
    QCOMPARE(describe(reader),
             QStringList({
                 QStringLiteral("DEBIT|2026-12-01|-1250|2026120101||TAR PACOTE SERVICOS"),
                 QStringLiteral("CREDIT|2026-12-01|150000|2026120102|000123|"
                                "DEPOSITO & CIA <ONLINE>"),
                 QStringLiteral("DEBIT|2026-12-02|-98040|2026120201|NF4411|PAGTO P&G & FILHOS"),
                 QStringLiteral("CREDIT|2026-12-02|80000|2026120202||"),
             }));
    QCOMPARE(reader.BankID(), 1);
    QCOMPARE(reader.AccountID(), QStringLiteral("12345-6"));
    QCOMPARE(reader.FinalBalance(), -123456);
    QCOMPARE(reader.FormatLing(), QStringLiteral("USASCII"));
}

void TestOfxReader::characterSetIsTakenFromTheBytes_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("memo");
    // The same memo in both encodings: the first accented letter is C3 93 in UTF-8 and D3 in
    // Windows-1252. The euro sign is byte 80 in Windows-1252, which Latin-1 does not have, so it
    // tells those two apart. A hex escape takes every hex digit after it, so a letter from A to F
    // must not directly follow one.
    const QByteArray utf8 = "DEP\xC3\x93SITO A\xC3\x87\xC3\x83O \xE2\x82\xAC";
    const QByteArray cp1252 = "DEP\xD3SITO A\xC7\xC3O \x80";
    QTest::newRow("CHARSET:1252 over UTF-8") << QByteArray("CHARSET:1252\r\n") << utf8;
    QTest::newRow("CHARSET:1252, 1252 bytes") << QByteArray("CHARSET:1252\r\n") << cp1252;
    // These bytes are not valid UTF-8, so following the declaration would spoil the memo.
    QTest::newRow("ENCODING:UTF-8 over 1252") << QByteArray("ENCODING:UTF-8\r\n") << cp1252;
    QTest::newRow("ENCODING:UTF-8, UTF-8 bytes") << QByteArray("ENCODING:UTF-8\r\n") << utf8;
    QTest::newRow("nothing declared, 1252") << QByteArray() << cp1252;
    QTest::newRow("XML utf-8 over 1252")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n") << cp1252;
    QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xEF\xBB\xBF") << utf8;
}

void TestOfxReader::characterSetIsTakenFromTheBytes() {
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, memo);
    // The row's header text goes in front of the OFXHEADER line, so even the XML declaration and
    // the byte order mark come before an SGML header. Every row must give the same memo, whatever
    // was declared.
    const QByteArray data =
        header + statementWith("<TRNTYPE>DEBIT\r\n<DTPOSTED>20261201\r\n<TRNAMT>-1\r\n"
                               "<FITID>1\r\n<MEMO>" +
                               memo + "\r\n");
    TYMOFXReader reader;
    QVERIFY(reader.ProcessData(data, QString(), 0));
    QCOMPARE(reader.Count(), 1);
    QCOMPARE(reader.Get(0).Desc, QStringLiteral("DEPÓSITO AÇÃO €"));
}

void TestOfxReader::utf16File() {
    const QString text = QString::fromLatin1(fixture(QStringLiteral("xml_lines.ofx")));
    // FF FE is the little-endian byte order mark, so the loop writes the low byte of each
    // character first. For plain letters the high byte is zero, and those zeros must not be
    // refused as the NUL in nulIsNoText is.
    QByteArray data("\xFF\xFE");
    for (const QChar c : text) {
        data.append(char(c.unicode() & 0xFF));
        data.append(char(c.unicode() >> 8));
    }
    QCOMPARE(read(data), kLinesItems);
}

void TestOfxReader::severalStatementsInOneFile() {
    TYMOFXReader reader;
    QVERIFY(reader.ProcessData(fixture(QStringLiteral("multi_statement.ofx")), QString(), 0));
    const auto& statements = reader.Statements();
    QCOMPARE(statements.size(), 3);

    QCOMPARE(statements[0].BankID, 341);
    QCOMPARE(statements[0].AccountID, QStringLiteral("07891234"));
    QCOMPARE(statements[0].FinalBalance, -25075);
    QCOMPARE(statements[0].Items.size(), 1);

    QCOMPARE(statements[1].AccountID, QStringLiteral("55555-1"));
    QCOMPARE(statements[1].AccountType, QStringLiteral("SAVINGS"));
    // A statement without transactions keeps its place in the list, so the card statement after it
    // is still number 2.
    QVERIFY(statements[1].Items.isEmpty());

    QVERIFY(statements[2].CreditCard);
    // A card statement names no bank, which reads as 0.
    QCOMPARE(statements[2].BankID, 0);
    QCOMPARE(statements[2].AccountID, QStringLiteral("4111********1111"));
    QCOMPARE(statements[2].AccountType, QStringLiteral("CREDITCARD"));
    QCOMPARE(statements[2].FinalBalance, -106490);
    // The two card amounts add up to -6490, so the initial balance is -106490 + 6490 = -100000.
    QCOMPARE(statements[2].InitialBalance, -106490 - (-9990 + 3500));

    // The reader answers for the chosen statement, the first by default.
    QCOMPARE(reader.Count(), 1);
    // Select counts from 0, so this is the third statement. It changes what Count, Get and BankID
    // answer without reading the data again.
    reader.Select(2);
    QCOMPARE(describe(reader),
             QStringList({QStringLiteral("DEBIT|2026-12-01|-9990|CC1||LIVRARIA"),
                          QStringLiteral("CREDIT|2026-12-03|3500|CC2||ESTORNO")}));
    QCOMPARE(reader.BankID(), 0);
    reader.Select(1);
    QCOMPARE(reader.Count(), 0);
}

void TestOfxReader::transferAccountDoesNotReplaceTheStatementAccount() {
    TYMOFXReader reader;
    QVERIFY(reader.ProcessData(fixture(QStringLiteral("multi_statement.ofx")), QString(), 0));
    // No Select is made here, so the getters answer for the first statement. Bank and account must
    // be its own, the same values severalStatementsInOneFile finds there.
    QCOMPARE(reader.BankID(), 341);
    QCOMPARE(reader.AccountID(), QStringLiteral("07891234"));
    QCOMPARE(describe(reader.Get(0)),
             QStringLiteral("DEBIT|2026-12-02|-5000|A1||PAGAMENTO BOLETO"));
}

// A bank that leaves out </STMTTRN>: each new transaction closes the last.
void TestOfxReader::transactionsWithoutEndTags() {
    QByteArray data = fixture(QStringLiteral("sgml_lines.ofx"));
    // Every closing tag goes, the last one included. The last transaction has no successor to
    // close it, so the end of the list has to.
    data.replace("</STMTTRN>\r\n", "");
    QCOMPARE(read(data), kLinesItems);
}

void TestOfxReader::perAccountAdjustments() {
    // Mask: number from the first "C", check digit from the first "D".
    const QByteArray account = statementWith("<TRNTYPE>DEBIT\r\n<DTPOSTED>20261201\r\n"
                                             "<TRNAMT>-1\r\n<FITID>1\r\n")
                                   .replace("<ACCTID>12345-6", "<ACCTID>0012345676");
    TYMOFXReader reader;
    // The mask is laid over the account character by character. The five C cover positions 5 to 9
    // of 0012345676, giving 34567, and the D covers position 10, giving 6; the hyphen between them
    // is added.
    QVERIFY(reader.ProcessData(account, QStringLiteral("0000CCCCCD"), 0));
    QCOMPARE(reader.AccountID(), QStringLiteral("34567-6"));
    // A mask with neither C nor D leaves the account as the file has it, as the empty mask below
    // does.
    QVERIFY(reader.ProcessData(account, QStringLiteral("XXXXXXXXXX"), 0));
    QCOMPARE(reader.AccountID(), QStringLiteral("0012345676"));
    QVERIFY(reader.ProcessData(account, QString(), 0));
    QCOMPARE(reader.AccountID(), QStringLiteral("0012345676"));

    // Memo end column 40: without a closing tag the memo ends at column 38
    // of its line; a closed memo is whole.
    const QByteArray padded = "<MEMO>PAGTO FORNECEDOR 123456789012345XX 0000012345\r\n";
    const QByteArray memo =
        statementWith("<TRNTYPE>DEBIT\r\n<DTPOSTED>20261201\r\n<TRNAMT>-1\r\n" + padded);
    // The tag fills columns 1 to 6, so the text from column 7 to 38 is 32 characters long: "PAGTO
    // FORNECEDOR", a space and fifteen digits. The XX in columns 39 and 40 is already cut off.
    QVERIFY(reader.ProcessData(memo, QString(), 40));
    QCOMPARE(reader.Get(0).Desc, QStringLiteral("PAGTO FORNECEDOR 123456789012345"));
    QVERIFY(reader.ProcessData(memo, QString(), 0));
    QCOMPARE(reader.Get(0).Desc, QStringLiteral("PAGTO FORNECEDOR 123456789012345XX 0000012345"));
    QVERIFY(reader.ProcessData(QByteArray(memo).replace("0000012345", "0000012345</MEMO>"),
                               QString(), 40));
    QCOMPARE(reader.Get(0).Desc, QStringLiteral("PAGTO FORNECEDOR 123456789012345XX 0000012345"));

    // BANKID as a number, 0 when it is not one.
    QVERIFY(
        reader.ProcessData(QByteArray(memo).replace("<BANKID>1", "<BANKID>0748"), QString(), 0));
    // The bank is held as a number, so the leading zero of 0748 is lost.
    QCOMPARE(reader.BankID(), 748);
    QVERIFY(reader.ProcessData(QByteArray(memo).replace("<BANKID>1", "<BANKID>BB"), QString(), 0));
    QCOMPARE(reader.BankID(), 0);
}

void TestOfxReader::fitidHyphenOnlyWithClosingTag() {
    const QByteArray common = "<TRNTYPE>DEBIT\r\n<DTPOSTED>20261201\r\n<TRNAMT>-1\r\n";
    TYMOFXReader reader;
    // In the closed form each hyphen becomes a space and the ends are trimmed, so " -2026-01 "
    // gives "2026 01". The open form below keeps the id as written.
    QVERIFY(reader.ProcessData(statementWith(common + "<FITID> -2026-01 </FITID>\r\n"), {}, 0));
    QCOMPARE(reader.Get(0).ID, QStringLiteral("2026 01"));
    QVERIFY(reader.ProcessData(statementWith(common + "<FITID>-2026-01\r\n"), {}, 0));
    QCOMPARE(reader.Get(0).ID, QStringLiteral("-2026-01"));
}

void TestOfxReader::documentIsReferenceOverCheckNumber() {
    const QByteArray common = "<TRNTYPE>CHECK\r\n<DTPOSTED>20261201\r\n<TRNAMT>-1\r\n<FITID>9\r\n";
    // REFNUM wins whichever element comes first, but an empty one does not wipe out the CHECKNUM.
    // With neither, the reader leaves the document empty; the FITID seen as document in the staged
    // rows is put there later, by the import.
    const struct {
        const char* elements;
        const char* document;
    } cases[] = {
        {"<CHECKNUM>850001\r\n<REFNUM>R1\r\n", "R1"},
        {"<REFNUM>R1\r\n<CHECKNUM>850001\r\n", "R1"},
        {"<CHECKNUM>850001\r\n", "850001"},
        {"<CHECKNUM>850001\r\n<REFNUM></REFNUM>\r\n", "850001"},
        {"", ""},
    };
    for (const auto& c : cases) {
        TYMOFXReader reader;
        QVERIFY(reader.ProcessData(statementWith(common + c.elements), {}, 0));
        QCOMPARE(reader.Get(0).Document, QLatin1String(c.document));
    }
}

void TestOfxReader::unreadableFilesSayWhereTheyStopped_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");
    const QByteArray ok = "<TRNTYPE>DEBIT\r\n<DTPOSTED>20261201\r\n<TRNAMT>-1\r\n";
    // statementWith opens the transaction on line 10.
    QTest::newRow("amount with three decimals")
        << statementWith("<TRNTYPE>DEBIT\r\n<DTPOSTED>20261201\r\n<TRNAMT>1.234\r\n") << 13
        << QStringLiteral("\"1.234\" de <TRNAMT>");
    QTest::newRow("amount over the limit")
        << statementWith("<TRNTYPE>DEBIT\r\n<DTPOSTED>20261201\r\n<TRNAMT>-999999999999999.99\r\n")
        << 13
        << QStringLiteral("O valor -999.999.999.999.999,99 excede o limite de "
                          "9.999.999.999.999,99!");
    // With two commas there is no reading of 12,3,4 as a single amount.
    QTest::newRow("amount not a number")
        << statementWith("<TRNTYPE>DEBIT\r\n<DTPOSTED>20261201\r\n<TRNAMT>12,3,4\r\n") << 13
        << QStringLiteral("<TRNAMT>");
    // The digits have the right form, but February has no 31st day.
    QTest::newRow("impossible date")
        << statementWith("<TRNTYPE>DEBIT\r\n<DTPOSTED>20260231\r\n<TRNAMT>-1\r\n") << 12
        << QStringLiteral("\"20260231\" de <DTPOSTED>");
    QTest::newRow("day no reader takes")
        << statementWith("<TRNTYPE>DEBIT\r\n<DTPOSTED>23010505\r\n<TRNAMT>-1\r\n") << 12
        << QStringLiteral("\"23010505\" de <DTPOSTED> não está entre 01/01/1890 e 01/01/2300.");
    QTest::newRow("transaction without amount")
        << statementWith("<TRNTYPE>DEBIT\r\n<DTPOSTED>20261201\r\n<FITID>1\r\n") << 10
        << QStringLiteral("não tem <TRNAMT>");
    QTest::newRow("transaction without date") << statementWith("<TRNTYPE>DEBIT\r\n<TRNAMT>-1\r\n")
                                              << 10 << QStringLiteral("não tem <DTPOSTED>");
    QTest::newRow("two different amounts")
        << statementWith(ok + "<TRNAMT>-2\r\n") << 14 << QStringLiteral("<TRNAMT> aparece duas");
    QTest::newRow("file cut inside the transaction list")
        << statementWith(ok).left(statementWith(ok).indexOf("</STMTTRN>") + 12) << 15
        << QStringLiteral("termina dentro de <BANKTRANLIST>, aberto na linha 9");
    QTest::newRow("comment without end")
        << statementWith(ok).replace("<TRNAMT>", "<!-- <TRNAMT>") << 0 << QStringLiteral("sem fim");
    QTest::newRow("huge memo") << statementWith(ok + "<MEMO>" + QByteArray(100000, 'x') + "\r\n")
                               << 14 << QStringLiteral("<MEMO> é longo demais");
}

void TestOfxReader::unreadableFilesSayWhereTheyStopped() {
    QFETCH(QByteArray, data);
    QFETCH(int, line);
    QFETCH(QString, says);
    TYMOFXReader reader;
    try {
        reader.ProcessData(data, QString(), 0);
        // Reached only when no error was raised, which is a failure for every row here.
        QFAIL("read without complaint");
    } catch (const ReadError& error) {
        QVERIFY2(error.message().contains(says), qPrintable(error.message()));
        // All these errors share the opening words, so the line is part of the message as well as
        // of error.line().
        QVERIFY2(error.message().startsWith(QStringLiteral("Arquivo OFX inválido na linha ")),
                 qPrintable(error.message()));
        if (line)
            QCOMPARE(error.line(), line);
        QVERIFY(error.column() > 0);
    }
}

void TestOfxReader::fileWithoutOfx() {
    TYMOFXReader reader;
    reader.setOFXFile(QStringLiteral("/nonexistent/extrato.ofx"));
    // A file that cannot be opened gives false and not an exception, the same answer as text
    // without <OFX>.
    QVERIFY(!reader.Process(QString(), 0));
    // The transaction here must not be read, as it is not inside an <OFX> element.
    QVERIFY(!reader.ProcessData("OFXHEADER:100\r\n<STMTTRN><TRNAMT>1", QString(), 0));
    // With no statement read, the getters answer zero and may still be called.
    QCOMPARE(reader.Count(), 0);
    QCOMPARE(reader.BankID(), 0);
    // A file that must be OFX is refused without one.
    try {
        // Where ProcessData answers false for a missing <OFX>, readData raises the error, so a
        // caller that needs a statement cannot overlook it.
        reader.readData("OFXHEADER:100\r\nDATA:OFXSGML\r\n", QString(), 0);
        QFAIL("read without complaint");
    } catch (const ReadError& error) {
        QCOMPARE(error.message(), QStringLiteral("O arquivo não contém o elemento <OFX>."));
    }
}

// A NUL is no text in any element: the file is refused where it stands,
// as a fixed-width file is, instead of a memo cut short at it.
void TestOfxReader::nulIsNoText() {
    const QByteArray data =
        statementWith("<TRNTYPE>DEBIT\r\n<DTPOSTED>20261201\r\n<TRNAMT>-1\r\n<MEMO>TAR" +
                      QByteArray(1, '\0') + "IFA\r\n");
    TYMOFXReader reader;
    try {
        reader.ProcessData(data, QString(), 0);
        QFAIL("read without complaint");
    } catch (const ReadError& error) {
        QCOMPARE(error.message(), QStringLiteral("O arquivo não é um arquivo texto!"));
        QCOMPARE(error.line(), 14);
        QCOMPARE(error.column(), 10);
    }
}

void TestOfxReader::statementFileForStaging() {
    TYMOFXReader reader;
    QVERIFY(reader.ProcessData(fixture(QStringLiteral("sgml_lines.ofx")), QString(), 0));
    // This is the form in which the import takes a statement. The fourth line is compared with the
    // fourth entry of kLinesItems, field by field.
    const importcore::StatementFile file = reader.statementFile();
    QCOMPARE(file.layout, importcore::Layout::Ofx);
    QCOMPARE(file.bankId, 1);
    QCOMPARE(file.accountId, QStringLiteral("12345-6"));
    QCOMPARE(file.lines.size(), kLinesItems.size());
    const importcore::StatementLine& line = file.lines.at(3);
    QCOMPARE(line.date, QDate(2026, 12, 2));
    QCOMPARE(line.amountCents, 80000);
    QCOMPARE(line.type, QStringLiteral("CREDIT"));
    QCOMPARE(line.id, QStringLiteral("2026120202"));
    QCOMPARE(line.document, QStringLiteral("TED100"));
    QCOMPARE(line.history, QStringLiteral("TED RECEBIDA"));
    // The line number is that of the fixture, so adding or removing a line above this transaction
    // in sgml_lines.ofx changes it.
    QCOMPARE(line.fileLine, 63);
}

void TestOfxReader::strPosAndFormataString() {
    // The last argument says which occurrence is wanted. Occurrences may overlap, so "aa" is found
    // in "aaaa" at 1, 2 and 3; positions count from 1, and 0 means there is no such occurrence.
    QCOMPARE(TYMOFXReader::StrPos(QStringLiteral("aa"), QStringLiteral("aaaa"), 1), 1);
    QCOMPARE(TYMOFXReader::StrPos(QStringLiteral("aa"), QStringLiteral("aaaa"), 2), 2);
    QCOMPARE(TYMOFXReader::StrPos(QStringLiteral("aa"), QStringLiteral("aaaa"), 3), 3);
    QCOMPARE(TYMOFXReader::StrPos(QStringLiteral("aa"), QStringLiteral("aaaa"), 4), 0);
    // The search tells capitals from small letters.
    QCOMPARE(TYMOFXReader::StrPos(QStringLiteral("A"), QStringLiteral("aaaa"), 1), 0);
    // UTF-8 read as Windows-1252 ("Ã“") decoded back when the format names UTF.
    const QString garbled = QStringLiteral("DEP\u00C3\u201CSITO");
    // Back in Windows-1252 the two odd characters are bytes C3 and 93, which UTF-8 reads as one
    // accented O.
    QCOMPARE(TYMOFXReader::FormataString(QStringLiteral("utf-8"), garbled),
             QStringLiteral("DEPÓSITO"));
    // A format that does not name UTF leaves the text as it is.
    QCOMPARE(TYMOFXReader::FormataString(QStringLiteral("USASCII"), garbled), garbled);
}

void TestOfxReader::samplesReadWhole_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("bank");
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("count");
    // The sum is in cents. Its values are written as qint64(...) because a plain int would not
    // match the type of this column.
    QTest::addColumn<qint64>("sum");
    QTest::addColumn<int>("statements");
    QTest::newRow("SGML, Banco do Brasil") << QStringLiteral("extrato_bb_001.ofx") << 1
                                           << QStringLiteral("12345-6") << 6 << qint64(131180) << 1;
    QTest::newRow("XML, Bradesco") << QStringLiteral("extrato_bradesco_237.ofx") << 237
                                   << QStringLiteral("98765-4") << 4 << qint64(184500) << 1;
    // Count and sum belong to the account statement alone; the card is seen only in the 2
    // statements.
    QTest::newRow("SGML, account and card") << QStringLiteral("extrato_bb_001_e_cartao.ofx") << 1
                                            << QStringLiteral("12345-6") << 3 << qint64(-7250) << 2;
}

void TestOfxReader::samplesReadWhole() {
    QFETCH(QString, file);
    QFETCH(int, bank);
    QFETCH(QString, account);
    QFETCH(int, count);
    QFETCH(qint64, sum);
    QFETCH(int, statements);
    TYMOFXReader reader;
    // As in the import test, ORVEX_SOURCE_DIR has to point to the source tree.
    reader.setOFXFile(qEnvironmentVariable("ORVEX_SOURCE_DIR") + QStringLiteral("/samples/ofx/") +
                      file);
    QVERIFY(reader.Process(QString(), 0));
    QCOMPARE(reader.Statements().size(), statements);
    QCOMPARE(reader.BankID(), bank);
    QCOMPARE(reader.AccountID(), account);
    QCOMPARE(reader.Count(), count);
    qint64 total = 0;
    for (int i = 0; i < reader.Count(); ++i) {
        // The amounts carry their sign, so debits lower the total.
        total += reader.Get(i).Value;
        // Every transaction in the samples is dated in March, which would show a date read with
        // day and month exchanged.
        QCOMPARE(reader.Get(i).MovDate.month(), 3);
    }
    QCOMPARE(total, sum);
}

QTEST_GUILESS_MAIN(TestOfxReader)
#include "tst_ofxreader.moc"
