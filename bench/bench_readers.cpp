// The statement readers alone on files of 100,000 entries (as many as
// ORVEX_BENCH_ENTRIES says): FEBRABAN 240, camt.053 and MT940, the same
// entries in each, so that their throughputs stand side by side. Figures
// in bench/README.md.
#include "StatementBuilder.h"

#include "import/core/CamtReader.h"
#include "import/core/FebrabanReader.h"
#include "import/core/Mt940Reader.h"

#include <benchmark/benchmark.h>

namespace {

using namespace importcore;

// An unset, non-numeric, zero or negative variable falls back to 100,000. The value is fixed at
// program start and sizes all three files as well as the check in count().
const int Entries = qEnvironmentVariableIntValue("ORVEX_BENCH_ENTRIES") > 0
                        ? qEnvironmentVariableIntValue("ORVEX_BENCH_ENTRIES")
                        : 100000;

// cents is always a positive amount; the direction is carried by debit alone.
struct Sample {
    QDate date;
    bool debit;
    qint64 cents;
    QString history;
    QString reference;
};

// The i-th entry of every file: twenty days of March 2025, six histories.
Sample sample(int i) {
    static const char* const histories[] = {"TARIFA BANCARIA",      "DEPOSITO EM DINHEIRO",
                                            "CHEQUE COMPENSADO",    "CHEQUE DEPOSITADO",
                                            "PAGAMENTO FORNECEDOR", "TED RECEBIDA"};
    // Entry 3 is a credit of March 4 with 100 + 23,757 = 23,857 cents, history "CHEQUE DEPOSITADO"
    // and reference 100003. Even entries are debits, and as there are six histories, each one
    // keeps to a single direction. Dates start over every 20 entries, so the files are not in date
    // order.
    return {QDate(2025, 3, 1).addDays(i % 20), i % 2 == 0, 100 + (i * 7919) % 1000000,
            QString::fromLatin1(histories[i % 6]), QString::number(100000 + i)};
}

// Works on whole cents, so nothing is rounded: 23857 gives 238.57, and a remainder of 5 is padded
// to 05. Expects a non-negative amount.
QString decimal(qint64 cents, QChar separator) {
    return QStringLiteral("%1%2%3")
        .arg(cents / 100)
        .arg(separator)
        .arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// Built on the first call and kept, since the library may call a benchmark function several times
// to settle its iteration count. Empty bytes mean not built yet.
const QByteArray& febrabanFile() {
    static QByteArray bytes;
    if (!bytes.isEmpty())
        return bytes;
    using namespace statementbuilder;
    QStringList lines{febrabanHeader(1000000)};
    qint64 debits = 0, credits = 0;
    for (int i = 0; i < Entries; ++i) {
        const Sample s = sample(i);
        Entry e;
        e.date = s.date;
        e.history = s.history;
        e.type = s.debit ? QStringLiteral("D") : QStringLiteral("C");
        e.cents = s.cents;
        e.document = s.reference;
        (s.debit ? debits : credits) += s.cents;
        // The profile must be the one ReadFebraban passes to the reader.
        lines << febrabanDetail(e, FebrabanProfile::Bank237);
    }
    // Written after the loop because the trailer carries the totals gathered there.
    lines << febrabanTrailer(debits, credits);
    bytes = fileBytes(lines);
    return bytes;
}

const QByteArray& camtFile() {
    static QByteArray bytes;
    if (!bytes.isEmpty())
        return bytes;
    // A single statement holds all the entries, which is why ReadCamt looks only at the first one.
    QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.08\">\n"
                       "<BkToCstmrStmt><GrpHdr><MsgId>B</MsgId></GrpHdr><Stmt><Id>S</Id>\n"
                       "<Acct><Id><IBAN>BR6860746948045600000987654C1</IBAN></Id></Acct>\n");
    for (int i = 0; i < Entries; ++i) {
        const Sample s = sample(i);
        // Booking and value date share %3. The strings go into one arg() call, which replaces all
        // markers in a single pass, so a percent sign in a value would not be taken for a marker.
        text += QStringLiteral(
                    "<Ntry><Amt Ccy=\"BRL\">%1</Amt><CdtDbtInd>%2</CdtDbtInd>"
                    "<Sts><Cd>BOOK</Cd></Sts><BookgDt><Dt>%3</Dt></BookgDt>"
                    "<ValDt><Dt>%3</Dt></ValDt><AcctSvcrRef>%4</AcctSvcrRef>"
                    "<BkTxCd><Domn><Cd>PMNT</Cd><Fmly><Cd>RCDT</Cd><SubFmlyCd>ESCT</SubFmlyCd>"
                    "</Fmly></Domn></BkTxCd><NtryDtls><TxDtls><RmtInf><Ustrd>%5</Ustrd>"
                    "</RmtInf></TxDtls></NtryDtls></Ntry>\n")
                    .arg(decimal(s.cents, QLatin1Char('.')),
                         s.debit ? QStringLiteral("DBIT") : QStringLiteral("CRDT"),
                         s.date.toString(Qt::ISODate), s.reference, s.history);
    }
    text += QStringLiteral("</Stmt></BkToCstmrStmt></Document>\n");
    bytes = text.toUtf8();
    return bytes;
}

const QByteArray& mt940File() {
    static QByteArray bytes;
    if (!bytes.isEmpty())
        return bytes;
    QString text = QStringLiteral(":20:B\r\n:25:BR6860746948045600000987654C1\r\n"
                                  ":60F:C250301BRL10000,00\r\n");
    for (int i = 0; i < Entries; ++i) {
        const Sample s = sample(i);
        // The date is written twice, as value date with year and as entry date without. Entry 3
        // becomes :61:2503040304C238,57NTRFNONREF//100003, with the decimal comma of MT940.
        text += QStringLiteral(":61:%1%2%3NTRFNONREF//%4\r\n:86:%5\r\n")
                    .arg(s.date.toString(QStringLiteral("yyMMddMMdd")),
                         s.debit ? QStringLiteral("D") : QStringLiteral("C"),
                         decimal(s.cents, QLatin1Char(',')), s.reference, s.history);
    }
    // The lone hyphen ends the message, so it follows the last entry.
    text += QStringLiteral("-\r\n");
    bytes = text.toLatin1();
    return bytes;
}

// Entries read per second beside bytes per second.
void count(benchmark::State& state, qsizetype bytes, qsizetype lines) {
    // Checks the count of the last pass: a reader that drops or invents entries would otherwise
    // show a misleading throughput.
    if (lines != Entries)
        state.SkipWithError("entries lost");
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * Entries);
}

void ReadFebraban(benchmark::State& state) {
    // Fetched before the loop, so building the file is not timed.
    const QByteArray& bytes = febrabanFile();
    qsizetype lines = 0;
    for (auto _ : state)
        lines = readFebraban(bytes, {FebrabanProfile::Bank237, {}}).lines.size();
    count(state, bytes.size(), lines);
}
BENCHMARK(ReadFebraban)->Unit(benchmark::kMillisecond);

void ReadCamt(benchmark::State& state) {
    const QByteArray& bytes = camtFile();
    qsizetype lines = 0;
    // value(0) yields an empty statement when the reader returns none, so a failed read ends as a
    // count of 0 in count() and not as an access out of range.
    for (auto _ : state)
        lines = readCamt(bytes).statements.value(0).lines.size();
    count(state, bytes.size(), lines);
}
BENCHMARK(ReadCamt)->Unit(benchmark::kMillisecond);

void ReadMt940(benchmark::State& state) {
    const QByteArray& bytes = mt940File();
    qsizetype lines = 0;
    // As with camt.053, all entries are expected in the first statement, because the file opens
    // only one.
    for (auto _ : state)
        lines = readMt940(bytes).statements.value(0).lines.size();
    count(state, bytes.size(), lines);
}
BENCHMARK(ReadMt940)->Unit(benchmark::kMillisecond);

} // namespace

// The library's own main is enough here: the readers work on bytes in memory and the benchmarks
// create no application object or database.
BENCHMARK_MAIN();
