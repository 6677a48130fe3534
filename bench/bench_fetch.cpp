// Fetching 100,000 rows of 10 columns: db::Query against a plain QSqlQuery
// loop that reads every value, side by side on each backend configured.
// The ratio of the medians is printed at the end.
#include "TestConnection.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <map>

namespace {

constexpr int Rows = 100000;
// Ten columns in a fixed order: the readers below address them by index, 0 (id) to 9 (conta), so a
// column added or dropped here changes their loop bound and last index too.
const QString Select = QStringLiteral(
    "select id, nome, valor, dia, momento, codigo, descricao, saldo, tipo, conta from b");

// Creates table b and fills it with one generated insert, so both backends get the same formulas.
// Returns false as soon as either statement fails, and the caller then leaves that backend out.
bool fill(db::Backend backend, const QSqlDatabase& connection) {
    const auto pick = [backend](const QString& sqlite, const QString& postgres) {
        return backend == db::Backend::SQLite ? sqlite : postgres;
    };
    QSqlQuery q(connection);
    if (!q.exec(QStringLiteral("create table b (id integer primary key, nome varchar(30), "
                               "valor numeric(15,2), dia date, momento timestamp, codigo integer, "
                               "descricao varchar(60), saldo numeric(15,2), tipo char(1), "
                               "conta integer)")))
        return false;
    // Yields the integers 1 to Rows, by a recursive query on SQLite and by generate_series on
    // PostgreSQL. The %1 is filled with Rows before the text goes into the insert as a subquery.
    const QString numbers =
        pick(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n "
                            "where i < %1) select i from n"),
             QStringLiteral("select i from generate_series(1, %1) as s(i)"));
    // The remainder keeps the dates within 2024: row 1 gets 2024-01-02, row 364 gets 2024-12-30
    // and row 365 starts again at 2024-01-01.
    const QString day = pick(QStringLiteral("date('2024-01-01', '+' || (i % 365) || ' day')"),
                             QStringLiteral("date '2024-01-01' + (i % 365)"));
    const QString moment =
        pick(QStringLiteral("datetime('2024-01-01 08:30:00', '+' || i || ' minute')"),
             QStringLiteral("timestamp '2024-01-01 08:30:00' + i * interval '1 minute'"));
    // Row 2, for example, gets valor 2.5, codigo 2, saldo -1, tipo D and conta 2. The space after
    // the percent sign in "i % 97" matters: arg() takes a percent sign directly followed by a
    // digit as a place marker.
    return q.exec(QStringLiteral("insert into b select i, 'Nome ' || i, i * 1.25, %1, %2, i % 97, "
                                 "'Historico bancario numero ' || i, i * -0.5, "
                                 "case when i % 2 = 0 then 'D' else 'C' end, i % 13 from (%3) s")
                      .arg(day, moment, numbers.arg(Rows)));
}

void plainLoop(benchmark::State& state, QString connectionName) {
    const QSqlDatabase connection = QSqlDatabase::database(connectionName, false);
    for (auto _ : state) {
        QSqlQuery q(connection);
        // Both settings must come before exec to apply to this result. Forward only spares the
        // driver from keeping rows for scrolling back, and the precision policy asks for numerics
        // as doubles.
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        q.exec(Select);
        int rows = 0;
        while (q.next()) {
            for (int i = 0; i < 10; ++i)
                benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
        // The result of exec is not tested, but a failed select gives no rows and so ends here as
        // well.
        if (rows != Rows)
            state.SkipWithError("wrong row count");
    }
}

void queryFetch(benchmark::State& state, QString databaseName) {
    for (auto _ : state) {
        // The query object is built and destroyed inside the timed loop, as in the plain loop, so
        // both sides pay for setup and release.
        db::Query q;
        q.setDatabaseName(databaseName);
        q.setSql(Select);
        q.open();
        if (q.recordCount() != Rows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(q.value(Rows - 1, 9));
    }
}

// Keeps the medians so that the ratio can be printed after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Picks the median out of the aggregates, keyed by the registered name such as "plain/sqlite",
    // then passes the runs on so that the usual table still appears.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // A backend is printed only when both medians exist, so a filtered or failed case leaves no
    // line. Medians of 150 ms for Query and 100 ms for the plain loop print 1.50.
    void printRatios(const QStringList& backends) const {
        for (const QString& backend : backends) {
            const auto plain = m_medians.find("plain/" + backend.toStdString());
            const auto query = m_medians.find("query/" + backend.toStdString());
            if (plain != m_medians.end() && query != m_medians.end())
                std::printf("%s: Query / plain QSqlQuery = %.2f\n", qPrintable(backend),
                            query->second / plain->second);
        }
    }

private:
    std::map<std::string, double> m_medians;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    // These own the connections and databases until the runs are over, because the registered
    // cases hold only their names.
    std::vector<std::unique_ptr<TestConnection>> connections;
    std::vector<std::unique_ptr<db::Database>> databases;
    QStringList backends;
    // Registers a backend's two cases only once its table is filled. On failure it prints the
    // reason and returns, and the other backend still runs.
    const auto prepare = [&](db::Backend backend, const QString& label) {
        auto connection = std::make_unique<TestConnection>(backend);
        QString message;
        if (connection->create(&message) != TestConnection::Outcome::Ready) {
            std::printf("%s skipped: %s\n", qPrintable(label), qPrintable(message));
            return;
        }
        auto database = connection->bindDataBase(QStringLiteral("Bench_") + label);
        if (!fill(backend, connection->database())) {
            std::printf("%s skipped: cannot fill the table\n", qPrintable(label));
            return;
        }
        const std::string name = label.toStdString();
        {
            // The prefixes "plain/" and "query/" plus the label must match the keys that
            // printRatios looks up. Repetitions are what make the library compute a median.
            benchmark::RegisterBenchmark(("plain/" + name).c_str(), plainLoop,
                                         connection->connectionName())
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
            benchmark::RegisterBenchmark(("query/" + name).c_str(), queryFetch,
                                         database->databaseName())
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        }
        backends << label;
        connections.push_back(std::move(connection));
        databases.push_back(std::move(database));
    };
    prepare(db::Backend::SQLite, QStringLiteral("sqlite"));
    if (!qEnvironmentVariableIsEmpty("ORVEX_TEST_PG"))
        prepare(db::Backend::PostgreSQL, QStringLiteral("postgres"));

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(backends);
    benchmark::Shutdown();
    // Databases go before the connections they were bound from, and both while the application
    // object still exists.
    databases.clear();
    connections.clear();
    return 0;
}
