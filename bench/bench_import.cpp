// A FEBRABAN file of 100,000 entries: reading alone; the import up to the
// review (read, stage, match, check) and end to end (and the write of the
// statements) on SQLite and (when ORVEX_TEST_PG names a server)
// PostgreSQL, each beside the database's own bulk insert of the same
// staging rows; the matched view as the review reads it. Figures in
// bench/README.md. ORVEX_BENCH_EXPLAIN=1 (=many: of the file with many
// histories) prints the plans of the matched view and of the checks' key
// query over the staged file first.
#include "BulkBaseline.h"
#include "FakeServices.h"
#include "PeakMemory.h"
#include "StatementBuilder.h"
#include "TestHostDatabase.h"

#include "db/Query.h"
#include "import/core/FebrabanReader.h"
#include "import/core/FixedWidthImport.h"
#include "import/core/ImportChecks.h"
#include "import/core/ImportCommit.h"
#include "import/core/ImportSql.h"
#include "import/core/Staging.h"
#include "import/review/U_ExtratoBancarioImportacaoExtrato.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

using namespace importcore;

enum BackendArg { SQLite = 0, PostgreSQL = 1 };
const int Entries = qEnvironmentVariableIntValue("ORVEX_BENCH_ENTRIES") > 0
                        ? qEnvironmentVariableIntValue("ORVEX_BENCH_ENTRIES")
                        : 100000;

// Account 98765-4 of the demo data (bank 237), entries over `days` days of
// 2025. Few histories: six that every rule of the bank matches, as a bank
// sends them. Many: 1,954 distinct histories (a supplier's name or a
// deposit's origin in the text, as OFX memos and some banks carry) that the
// bank's prefix rules match. Unmatched: the same, and every thousandth line
// with a history that no rule matches, so that the checks read the view.
enum Histories { Few = 6, Many = 1954, Unmatched = 1955 };

// Days: 20 by default, a month of a busy account; 1 for a day's file, as
// banks mostly send (every statement header stores a copy of the file, so
// the write of a 24 MB file over 20 days stores 480 MB).
const QByteArray& statementFile(Histories histories = Few, int days = 20) {
    static std::map<std::pair<Histories, int>, QByteArray> files;
    QByteArray& bytes = files[{histories, days}];
    if (!bytes.isEmpty())
        return bytes;
    using namespace statementbuilder;
    const char* const few[][2] = {{"TARIFA BANCARIA", "D"},      {"DEPOSITO EM DINHEIRO", "C"},
                                  {"CHEQUE COMPENSADO", "D"},    {"CHEQUE DEPOSITADO", "C"},
                                  {"PAGAMENTO FORNECEDOR", "D"}, {"TED RECEBIDA", "C"}};
    QStringList lines{febrabanHeader(1000000)};
    qint64 debits = 0, credits = 0;
    for (int i = 0; i < Entries; ++i) {
        Entry e;
        e.date = QDate(2025, 3, 1).addDays(i % days);
        if (histories == Few) {
            const auto& h = few[i % 6];
            e.history = QString::fromLatin1(h[0]);
            e.type = QString::fromLatin1(h[1]);
        } else if (histories == Unmatched && i % 1000 == 999) {
            e.history = QStringLiteral("SAQUE 24 HORAS");
            e.type = QStringLiteral("D");
        } else {
            const int k = i % Many;
            e.history = (k % 2 ? QStringLiteral("DEPOSITO ONLINE ")
                               : QStringLiteral("PAGAMENTO FORNECEDOR ")) +
                        QString::number(k / 2);
            e.type = k % 2 ? QStringLiteral("C") : QStringLiteral("D");
        }
        e.cents = 100 + (i * 7919) % 1000000;
        e.document = QString::number(100000 + i);
        (e.type == QLatin1String("D") ? debits : credits) += e.cents;
        lines << febrabanDetail(e, FebrabanProfile::Bank237);
    }
    lines << febrabanTrailer(debits, credits);
    bytes = fileBytes(lines);
    return bytes;
}

FixedWidthRequest request() {
    FixedWidthRequest r;
    r.profile = FebrabanProfile::Bank237;
    r.account = 2;
    return r;
}

struct Demo {
    std::unique_ptr<TestHostDatabase> host;
    std::unique_ptr<db::Database> database;
    QString unavailable;
};

std::map<BackendArg, Demo>& demos() {
    static std::map<BackendArg, Demo> built;
    return built;
}

Demo& demo(BackendArg backend) {
    std::map<BackendArg, Demo>& built = demos();
    auto found = built.find(backend);
    if (found != built.end())
        return found->second;
    Demo& d = built[backend];
    if (backend == PostgreSQL && qEnvironmentVariableIsEmpty("ORVEX_TEST_PG")) {
        d.unavailable = QStringLiteral("ORVEX_TEST_PG is not set");
        return d;
    }
    qputenv("ORVEX_TEST_BACKEND", backend == PostgreSQL ? "postgres" : "sqlite");
    d.host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
    if (d.host->create(&d.unavailable) == TestHostDatabase::Outcome::Ready)
        d.database = d.host->bindDataBase(backend == PostgreSQL ? QStringLiteral("Data_Base_PG")
                                                                : QStringLiteral("Data_Base"));
    return d;
}

bool ready(benchmark::State& state, const Demo& d) {
    if (d.unavailable.isEmpty())
        return true;
    state.SkipWithError(d.unavailable.toUtf8().constData());
    return false;
}

void ParseFebraban(benchmark::State& state) {
    const QByteArray& bytes = statementFile();
    for (auto _ : state) {
        const StatementFile file = readFebraban(bytes, {FebrabanProfile::Bank237, {}});
        if (file.lines.size() != Entries) {
            state.SkipWithError("entries lost");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(ParseFebraban)->Unit(benchmark::kMillisecond);

// Read, stage, match and check; rolled back afterwards. A clean file
// records no error row, so nothing is committed; an unmatched line fails
// two checks (no history, no species), whose rows are committed.
void ImportToReview(benchmark::State& state) {
    Demo& d = demo(BackendArg(state.range(0)));
    if (!ready(state, d))
        return;
    const Histories histories = Histories(state.range(1));
    const int errorRows = histories == Unmatched ? 2 * (Entries / 1000) : 0;
    const QByteArray& bytes = statementFile(histories);
    for (auto _ : state) {
        try {
            const FixedWidthResult result = importFixedWidth(*d.database, bytes, request());
            state.PauseTiming();
            d.database->rollback();
            state.ResumeTiming();
            if (result.staged != Entries || result.checks.errorRows != errorRows) {
                state.SkipWithError("unexpected error rows");
                return;
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
}
BENCHMARK(ImportToReview)
    ->ArgNames({"postgres", "histories"})
    ->ArgsProduct({{SQLite, PostgreSQL}, {Few, Many, Unmatched}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Statements the write leaves behind, removed between runs.
void removeWritten(Demo& d) {
    QSqlQuery q(d.host->database());
    q.exec(QStringLiteral("delete from orvex_fin.extrato_bancario where sequencial_conta_corrente "
                          "= 2 and data_movimento >= '2025-03-01' and data_movimento <= "
                          "'2025-03-31'"));
}

// Read, stage, match, check and write the statements, committed; the
// statements are removed again between runs.
bool importWhole(benchmark::State& state, Demo& d, const QByteArray& bytes) {
    try {
        const FixedWidthResult result = importFixedWidth(*d.database, bytes, request());
        const CommitOutcome written = gravaExtratos(*d.database, bytes);
        if (result.staged != Entries || written.stop != CommitOutcome::Stop::None) {
            state.SkipWithError(("not a clean import: " + written.message).toUtf8().constData());
            return false;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return false;
    }
    return true;
}

// The peak of memory is that of an import of its own before the timed ones,
// on a heap given back to the system: the memory of a run that follows the
// trim is new to the process (a page fault per page), which neither the
// timed runs nor the bulk insert beside them pay.
void ImportEndToEnd(benchmark::State& state) {
    Demo& d = demo(BackendArg(state.range(0)));
    if (!ready(state, d))
        return;
    const QByteArray& bytes = statementFile(Histories(state.range(1)), int(state.range(2)));
    bench::PeakMemory memory;
    if (!importWhole(state, d, bytes))
        return;
    memory.read();
    removeWritten(d);
    for (auto _ : state) {
        if (!importWhole(state, d, bytes))
            return;
        state.PauseTiming();
        removeWritten(d);
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
    state.counters["peak_over_file"] = memory.over(double(bytes.size()));
}

BENCHMARK(ImportEndToEnd)
    ->ArgNames({"postgres", "histories", "days"})
    ->ArgsProduct({{SQLite, PostgreSQL}, {Few, Many}, {1, 20}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Where the time of ImportEndToEnd goes, as counters in milliseconds.
void ImportPhases(benchmark::State& state) {
    Demo& d = demo(BackendArg(state.range(0)));
    if (!ready(state, d))
        return;
    const QByteArray& bytes = statementFile(Histories(state.range(1)), int(state.range(2)));
    double read = 0, stage = 0, check = 0, write = 0;
    for (auto _ : state) {
        try {
            QElapsedTimer timer;
            timer.start();
            const StatementFile file = readFebraban(bytes, {FebrabanProfile::Bank237, {}});
            read += double(timer.restart());
            d.database->rollback();
            d.database->startTransaction();
            Staging staging(*d.database);
            staging.empty();
            staging.stage(file, stagingSqlFor(FebrabanProfile::Bank237));
            stage += double(timer.restart());
            CheckOptions options;
            options.bankCheck = BankCheck::Bank237;
            options.account = 2;
            ImportChecks(*d.database).validaImportacao(options);
            check += double(timer.restart());
            gravaExtratos(*d.database, bytes);
            write += double(timer.restart());
            removeWritten(d);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["read_ms"] = read / n;
    state.counters["stage_ms"] = stage / n;
    state.counters["check_ms"] = check / n;
    state.counters["write_ms"] = write / n;
}
BENCHMARK(ImportPhases)
    ->ArgNames({"postgres", "histories", "days"})
    ->ArgsProduct({{SQLite, PostgreSQL}, {Few, Many}, {1, 20}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The staged file in the import's transaction, rolled back by the caller.
void stageFile(Demo& d, Histories histories) {
    const StatementFile file =
        readFebraban(statementFile(histories), {FebrabanProfile::Bank237, {}});
    d.database->startTransaction();
    Staging staging(*d.database);
    staging.empty();
    staging.stage(file, stagingSqlFor(FebrabanProfile::Bank237));
}

// The whole matched view read into a dataset, as the review window and
// the write read it.
void MatchedView(benchmark::State& state) {
    Demo& d = demo(BackendArg(state.range(0)));
    if (!ready(state, d))
        return;
    try {
        stageFile(d, Histories(state.range(1)));
        for (auto _ : state) {
            db::Query view;
            view.setDatabaseName(d.database->databaseName());
            view.setSql(matchedViewSql(d.database->dialect()));
            view.open();
            if (view.recordCount() != Entries) {
                state.SkipWithError("rows lost");
                break;
            }
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    d.database->rollback();
}
BENCHMARK(MatchedView)
    ->ArgNames({"postgres", "histories"})
    ->ArgsProduct({{SQLite, PostgreSQL}, {Few, Many}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The review window on the staged file of one day, from its creation until
// its first tab is on screen (the platform is offscreen): what the clerk
// waits for after the checks.
void ReviewOpen(benchmark::State& state) {
    Demo& d = demo(BackendArg(state.range(0)));
    if (!ready(state, d))
        return;
    const host::FakeServices fakes;
    try {
        const QByteArray& bytes = statementFile(Few, 1);
        const FixedWidthResult staged = importFixedWidth(*d.database, bytes, request());
        importreview::ReviewRequest review;
        review.database = d.database.get();
        review.arquivo = bytes;
        review.checks = staged.checks.options;
        for (auto _ : state) {
            importreview::TF_ExtratoBancarioImportacaoExtrato window(review);
            window.show();
            QApplication::processEvents();
            state.PauseTiming();
            const bool shown = window.TabControl_Data->count() == 1 &&
                               window.Q_MovimentoExtrato->recordCount() > 0;
            window.hide();
            state.ResumeTiming();
            if (!shown) {
                state.SkipWithError("no lines on the first tab");
                break;
            }
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    d.database->rollback();
}
BENCHMARK(ReviewOpen)
    ->ArgNames({"postgres"})
    ->Arg(SQLite)
    ->Arg(PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The plans of the matched view and of the checks' key query over the
// staged file (SQLite's query plan, PostgreSQL's EXPLAIN ANALYZE).
void explain(BackendArg backend, Histories histories) {
    Demo& d = demo(backend);
    if (!d.database)
        return;
    stageFile(d, histories);
    for (const QStringList& sql :
         {matchedViewSql(d.database->dialect()), matchedKeysSql(d.database->dialect())}) {
        QSqlQuery plan(d.host->database());
        plan.exec((backend == SQLite ? QStringLiteral("explain query plan ")
                                     : QStringLiteral("explain (analyze, buffers) ")) +
                  sql.join(QLatin1Char('\n')));
        std::fprintf(stderr, "-- %s\n", backend == SQLite ? "SQLite" : "PostgreSQL");
        while (plan.next())
            std::fprintf(stderr, "%s\n",
                         plan.value(backend == SQLite ? 3 : 0).toString().toUtf8().constData());
        if (plan.lastError().isValid())
            std::fprintf(stderr, "%s\n", plan.lastError().text().toUtf8().constData());
    }
    d.database->rollback();
}

// The staging rows of the file as text, in the staging table's columns.
std::vector<bench::StagingRow> stagingRows() {
    const StatementFile file = readFebraban(statementFile(), {FebrabanProfile::Bank237, {}});
    std::vector<bench::StagingRow> rows;
    const QByteArray opening = decimalText(file.openingBalanceCents).toLatin1();
    const QByteArray debits = decimalText(file.totalDebitCents).toLatin1();
    const QByteArray credits = decimalText(file.totalCreditCents).toLatin1();
    for (const StatementLine& l : file.lines) {
        QString document = l.document;
        while (document.startsWith(QLatin1Char('0')))
            document.remove(0, 1);
        rows.push_back({QByteArray::number(l.bank), QByteArray::number(l.agency),
                        l.agencyDigit.toUtf8(), QByteArray::number(l.account),
                        l.accountDigit.toUtf8(), l.date.toString(Qt::ISODate).toLatin1(),
                        decimalText(l.amountCents).toLatin1(), l.type.toUtf8(),
                        l.history.trimmed().toUtf8(), document.toUtf8(), opening, debits, credits});
    }
    return rows;
}

// The same rows by the database's own bulk path, in a transaction rolled
// back afterwards.
void BulkInsert(benchmark::State& state) {
    Demo& d = demo(BackendArg(state.range(0)));
    if (!ready(state, d))
        return;
    bench::bulkInsertRuns(state, d.host->database(), stagingRows());
}
BENCHMARK(BulkInsert)
    ->ArgNames({"postgres"})
    ->Arg(SQLite)
    ->Arg(PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The review window's case needs widgets, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsSet("ORVEX_BENCH_EXPLAIN")) {
        const Histories histories = qgetenv("ORVEX_BENCH_EXPLAIN") == "many" ? Many : Few;
        explain(SQLite, histories);
        explain(PostgreSQL, histories);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    demos().clear(); // connections go before the application
    return 0;
}
