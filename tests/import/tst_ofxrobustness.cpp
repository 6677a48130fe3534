#include "import/core/OfxReader.h"

#include <QRandomGenerator>
#include <QTest>

using importcore::ReadError;
using importcore::TYMOFXReader;

namespace {

const QByteArray kOpen = "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKACCTFROM><BANKID>1"
                         "<ACCTID>12345-6</BANKACCTFROM><BANKTRANLIST>";
const QByteArray kClose = "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>";
const QByteArray kTransaction = "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20261201<TRNAMT>-1,00"
                                "<FITID>1<MEMO>TARIFA</STMTTRN>";

// Reads junk: either a statement or a ReadError, nothing else.
enum class Outcome { Read, NoOfx, Refused };
Outcome readJunk(const QByteArray& data, int* count = nullptr) {
    TYMOFXReader reader;
    try {
        const bool started = reader.ProcessData(data, QString(), 40);
        if (count)
            *count = reader.Count();
        return started ? Outcome::Read : Outcome::NoOfx;
    } catch (const ReadError& error) {
        if (error.message().isEmpty())
            qFatal("a refusal without a message");
        return Outcome::Refused;
    }
}

} // namespace

// Hostile input must neither crash nor hang; the test's timeout catches a
// hang, the sanitizer build a memory fault.
class TestOfxRobustness : public QObject {
    Q_OBJECT

private slots:
    void hugeValues();
    void deepAndUnclosedNesting();
    void markupThatNeverEnds_data();
    void markupThatNeverEnds();
    void binaryJunk();
};

void TestOfxRobustness::hugeValues() {
    // One 100 MB buffer of "x" with the markup written over its ends, so
    // that the test itself copies nothing that large.
    QByteArray data(100 * 1024 * 1024, 'x');
    const auto frame = [&](const QByteArray& before, const QByteArray& after) {
        data.fill('x');
        data.replace(0, before.size(), before);
        data.replace(data.size() - after.size(), after.size(), after);
        return data;
    };
    // A value nobody reads is passed over...
    int count = 0;
    QCOMPARE(readJunk(frame(kOpen + "<DTSTART>", kTransaction + kClose), &count), Outcome::Read);
    QCOMPARE(count, 1);
    // ...one the statement would take is refused.
    QCOMPARE(readJunk(frame(kOpen + "<STMTTRN><MEMO>", "</STMTTRN>" + kClose)), Outcome::Refused);
    // A name that long is no tag.
    QCOMPARE(readJunk(frame(kOpen + "<", ">" + kTransaction + kClose), &count), Outcome::Read);
    QCOMPARE(count, 1);
}

void TestOfxRobustness::deepAndUnclosedNesting() {
    const int depth = 1000000;
    QByteArray deep = kOpen;
    for (int i = 0; i < depth; ++i)
        deep += "<A>";
    QCOMPARE(readJunk(deep + kTransaction + kClose), Outcome::Read);

    // Transactions that never close, each inside the last.
    QByteArray unclosed = kOpen;
    for (int i = 0; i < 100000; ++i)
        unclosed += "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20261201<TRNAMT>-1";
    int count = 0;
    QCOMPARE(readJunk(unclosed + kClose, &count), Outcome::Read);
    QCOMPARE(count, 100000);
    QCOMPARE(readJunk(unclosed), Outcome::Refused);

    // End tags of everything in turn, of nothing open, in the wrong order.
    QByteArray tangled = kOpen;
    for (int i = 0; i < 100000; ++i)
        tangled += "<B" + QByteArray::number(i % 7) + "></C" + QByteArray::number(i % 5) + ">";
    QCOMPARE(readJunk(tangled + kTransaction + "</B3></STMTRS></B4>" + kClose, &count),
             Outcome::Read);
    QCOMPARE(count, 1);
}

void TestOfxRobustness::markupThatNeverEnds_data() {
    QTest::addColumn<QByteArray>("piece");
    QTest::newRow("tag starts") << QByteArray("<A");
    QTest::newRow("lone angles") << QByteArray("<");
    QTest::newRow("closing tag starts") << QByteArray("</");
    QTest::newRow("instructions") << QByteArray("<?");
    QTest::newRow("comments") << QByteArray("<!--");
    QTest::newRow("CDATA") << QByteArray("<![CDATA[");
    QTest::newRow("ampersands") << QByteArray("&");
    QTest::newRow("references") << QByteArray("&#x1");
    QTest::newRow("memo tags") << QByteArray("<MEMO>\r");
}

void TestOfxRobustness::markupThatNeverEnds() {
    QFETCH(QByteArray, piece);
    const QByteArray many = piece.repeated(2 * 1024 * 1024 / piece.size());
    // Inside a transaction, before <OFX> and after it.
    readJunk(kOpen + "<STMTTRN><MEMO>" + many);
    readJunk(many + kOpen + kTransaction + kClose);
    readJunk(kOpen + kTransaction + many);
}

void TestOfxRobustness::binaryJunk() {
    QRandomGenerator random(20261215);
    for (int round = 0; round < 20; ++round) {
        QByteArray junk(1024 * 1024, Qt::Uninitialized);
        for (char& byte : junk)
            byte = char(random.bounded(256));
        // Markup bytes more often than chance, so the walk gets somewhere.
        for (int i = 0; i < junk.size(); i += 1 + random.bounded(20))
            junk[i] = "<>/&!?["[random.bounded(7)];
        readJunk(junk);
        readJunk(kOpen + junk + kClose);
    }
}

QTEST_GUILESS_MAIN(TestOfxRobustness)
#include "tst_ofxrobustness.moc"
