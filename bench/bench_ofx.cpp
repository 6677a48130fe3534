// Reading a 100,000-transaction OFX file in each form: time to parse, and
// peak memory against the file's size; then the import up to the review
// (read, stage, match, check) on the demo data, and end to end with the
// write of a day's file, on SQLite and (when ORVEX_TEST_PG names a server)
// PostgreSQL, beside the database's own bulk insert of the rows that file
// stages. The files are generated here.

#include "BulkBaseline.h"
#include "PeakMemory.h"
#include "TestHostDatabase.h"

#include "import/core/ImportCommit.h"
#include "import/core/OfxImport.h"
#include "import/core/OfxReader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

// ORVEX_BENCH_TRANSACTIONS makes the files smaller for a quick look.
const int kTransactions = qEnvironmentVariableIntValue("ORVEX_BENCH_TRANSACTIONS") > 0
                              ? qEnvironmentVariableIntValue("ORVEX_BENCH_TRANSACTIONS")
                              : 100000;

// One statement of the demo's Banco do Brasil account, dated 2024, with
// memos that the bank's rules match; SGML with unclosed elements, one per
// line and CR LF (Windows-1252 memos), or indented XML (UTF-8 memos).
QByteArray generate(bool xml, int days) {
    const char* eol = xml ? "\n" : "\r\n";
    QByteArray out;
    out.reserve(kTransactions * (xml ? 330 : 190));
    const auto element = [&](const char* tag, const QByteArray& value, int indent) {
        if (xml)
            out.append(QByteArray(indent * 2, ' '));
        out.append('<').append(tag).append('>').append(value);
        if (xml)
            out.append("</").append(tag).append('>');
        out.append(eol);
    };
    const auto aggregate = [&](const char* tag, int indent) {
        if (xml)
            out.append(QByteArray(indent * 2, ' '));
        out.append('<').append(tag).append('>').append(eol);
    };
    if (xml)
        out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?OFX OFXHEADER=\"200\" "
                   "VERSION=\"220\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\"?>\n");
    else
        out.append("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\n"
                   "ENCODING:USASCII\r\nCHARSET:1252\r\nCOMPRESSION:NONE\r\n"
                   "OLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n");
    aggregate("OFX", 0);
    aggregate("BANKMSGSRSV1", 1);
    aggregate("STMTTRNRS", 2);
    aggregate("STMTRS", 3);
    element("CURDEF", "BRL", 4);
    aggregate("BANKACCTFROM", 4);
    element("BANKID", "001", 5);
    element("ACCTID", "12345-6", 5);
    element("ACCTTYPE", "CHECKING", 5);
    aggregate("/BANKACCTFROM", 4);
    aggregate("BANKTRANLIST", 4);
    // Debits negative, credits positive, so that every rule applies.
    const char* types[] = {"DEBIT", "CREDIT", "OTHER", "XFER"};
    const QByteArray accented = xml ? "DEPOSITO A\xC3\x87\xC3\x83O" : "DEPOSITO A\xC7\xC3O";
    const QDate first(2024, 1, 1);
    for (int i = 0; i < kTransactions; ++i) {
        aggregate("STMTTRN", 5);
        element("TRNTYPE", types[i % 4], 6);
        element("DTPOSTED",
                first.addDays(i % days).toString(QStringLiteral("yyyyMMdd")).toLatin1() +
                    "120000[-03:EST]",
                6);
        const qint64 cents = (i * 7919LL) % 500000 + 1;
        element("TRNAMT",
                (i % 2 ? "" : "-") + QByteArray::number(cents / 100) + '.' +
                    QByteArray::number(cents % 100).rightJustified(2, '0'),
                6);
        element("FITID", QByteArray::number(20260000000LL + i), 6);
        if (i % 5 == 4)
            element("CHECKNUM", QByteArray::number(850000 + i), 6);
        if (i % 3 == 0)
            element("REFNUM", "NF" + QByteArray::number(i), 6);
        element("MEMO",
                (i % 2 ? accented + " ONLINE " : QByteArray("PAGTO FORNECEDOR ")) +
                    QByteArray::number(i % 977),
                6);
        aggregate("/STMTTRN", 5);
    }
    aggregate("/BANKTRANLIST", 4);
    aggregate("LEDGERBAL", 4);
    element("BALAMT", "1234.56", 5);
    element("DTASOF", "20261231", 5);
    aggregate("/LEDGERBAL", 4);
    aggregate("/STMTRS", 3);
    aggregate("/STMTTRNRS", 2);
    aggregate("/BANKMSGSRSV1", 1);
    aggregate("/OFX", 0);
    return out;
}

struct GeneratedFile {
    QTemporaryDir dir;
    QString path;
    qint64 size = 0;
};

// Transactions over a year, or on one day (`days` 1) as a bank's file of
// the day, which the write stores once.
GeneratedFile& generatedFile(bool xml, int days = 365) {
    static std::map<std::pair<bool, int>, GeneratedFile> files;
    GeneratedFile& file = files[{xml, days}];
    if (file.path.isEmpty()) {
        file.path =
            file.dir.filePath(QStringLiteral("big-%1.%2.ofx")
                                  .arg(days)
                                  .arg(xml ? QStringLiteral("xml") : QStringLiteral("sgml")));
        QFile out(file.path);
        if (!out.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.path));
        const QByteArray data = generate(xml, days);
        out.write(data);
        file.size = data.size();
    }
    return file;
}

// From the file on disk to the reader's statement: the time, and the peak
// of resident memory over the run against the file's size.
void BM_OfxProcess(benchmark::State& state) {
    const bool xml = state.range(0) == 1;
    GeneratedFile& file = generatedFile(xml);
    // Memory is measured over the first run, before the heap has seen
    // earlier runs come and go.
    bench::PeakMemory memory;
    for (auto _ : state) {
        importcore::TYMOFXReader reader;
        reader.setOFXFile(file.path);
        if (!reader.Process(QString(), 0) || reader.Count() != kTransactions)
            state.SkipWithError("the file did not read whole");
        benchmark::DoNotOptimize(reader.Get(kTransactions - 1).Value);
        memory.read();
    }
    state.counters["file_MB"] = double(file.size) / 1e6;
    state.counters["peak_over_file"] = memory.over(double(file.size));
    state.SetBytesProcessed(state.iterations() * file.size);
}

// The parse alone, on bytes already in memory.
void BM_OfxParse(benchmark::State& state) {
    const bool xml = state.range(0) == 1;
    GeneratedFile& file = generatedFile(xml);
    QFile in(file.path);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.path));
    const QByteArray data = in.readAll();
    for (auto _ : state) {
        importcore::TYMOFXReader reader;
        reader.ProcessData(data, QString(), 0);
        benchmark::DoNotOptimize(reader.Count());
    }
    state.SetBytesProcessed(state.iterations() * data.size());
}

// The demo database of a backend, made once: 0 SQLite, 1 PostgreSQL.
struct Demo {
    std::unique_ptr<TestHostDatabase> host;
    std::unique_ptr<db::Database> database;
    QString unavailable;
};

Demo demos[2];

Demo& demo(int backend) {
    Demo& d = demos[backend];
    if (d.host || !d.unavailable.isEmpty())
        return d;
    if (backend == 1 && qEnvironmentVariableIsEmpty("ORVEX_TEST_PG")) {
        d.unavailable = QStringLiteral("ORVEX_TEST_PG is not set");
        return d;
    }
    qputenv("ORVEX_TEST_BACKEND", backend == 1 ? "postgres" : "sqlite");
    d.host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
    if (d.host->create(&d.unavailable) == TestHostDatabase::Outcome::Ready)
        // Each backend under its own name, so that statements reach their own.
        d.database = d.host->bindDataBase(backend == 1 ? QStringLiteral("Data_Base_PG")
                                                       : QStringLiteral("Data_Base"));
    return d;
}

// The bytes of the generated file and the demo of the case's backend
// (state.range(1)); null, with the case skipped, when there is no demo.
Demo* importCase(benchmark::State& state, int days, QByteArray& data) {
    Demo& d = demo(int(state.range(1)));
    if (!d.database) {
        state.SkipWithError(d.unavailable.toUtf8().constData());
        return nullptr;
    }
    QFile in(generatedFile(state.range(0) == 1, days).path);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(in.fileName()));
    data = in.readAll();
    return &d;
}

// The statement goes to account 1, of bank 1.
importcore::OfxImportRequest account1() {
    importcore::OfxImportRequest request;
    request.account = 1;
    request.bankText = QStringLiteral("1");
    return request;
}

// Read, stage, match and check into account 1; rolled back afterwards.
void BM_OfxImport(benchmark::State& state) {
    QByteArray data;
    Demo* d = importCase(state, 365, data);
    if (!d)
        return;
    const importcore::OfxImportRequest request = account1();
    for (auto _ : state) {
        try {
            const auto result = importcore::ImportaOFX(*d->database, data, request);
            state.PauseTiming();
            d->database->rollback();
            state.ResumeTiming();
            if (result.staged != kTransactions || result.checks.errorRows != 0) {
                state.SkipWithError("not a clean import");
                return;
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
}

// Read, stage, match, check and write the statement of a day's file into
// account 1, committed; the statement is removed again between runs.
void BM_OfxEndToEnd(benchmark::State& state) {
    QByteArray data;
    Demo* d = importCase(state, 1, data);
    if (!d)
        return;
    const importcore::OfxImportRequest request = account1();
    for (auto _ : state) {
        try {
            const auto result = importcore::ImportaOFX(*d->database, data, request);
            const auto written = importcore::gravaExtratos(*d->database, data);
            state.PauseTiming();
            QSqlQuery(d->host->database())
                .exec(QStringLiteral("delete from orvex_fin.extrato_bancario"
                                     " where sequencial_conta_corrente = 1"
                                     " and data_movimento = '2024-01-01'"));
            state.ResumeTiming();
            if (result.staged != kTransactions ||
                written.stop != importcore::CommitOutcome::Stop::None) {
                state.SkipWithError(
                    ("not a clean import: " + written.message).toUtf8().constData());
                return;
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
}

// The rows that the day's file stages, by the database's own bulk path: the
// baseline of BM_OfxEndToEnd. The rows are taken from an import of the
// file, rolled back.
void BM_OfxBulkInsert(benchmark::State& state) {
    QByteArray data;
    Demo* d = importCase(state, 1, data);
    if (!d)
        return;
    std::vector<bench::StagingRow> rows;
    try {
        const auto result = importcore::ImportaOFX(*d->database, data, account1());
        rows = bench::stagedRows(d->host->database());
        d->database->rollback();
        if (result.staged != kTransactions || rows.size() != size_t(kTransactions)) {
            state.SkipWithError("not a clean import");
            return;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    bench::bulkInsertRuns(state, d->host->database(), rows);
}

} // namespace

BENCHMARK(BM_OfxParse)->Arg(0)->Arg(1)->ArgName("xml")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OfxProcess)->Arg(0)->Arg(1)->ArgName("xml")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OfxImport)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"xml", "postgres"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_OfxEndToEnd)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"xml", "postgres"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_OfxBulkInsert)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"xml", "postgres"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The connections go before the registry of connections does.
    for (Demo& d : demos) {
        d.database.reset();
        d.host.reset();
    }
    return 0;
}
