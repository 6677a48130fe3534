// The reconciliation overview of 50 accounts with a year of daily
// statements, opened offscreen (rows and chart drawn), beside one grouped
// query that counts every account's statements by status over that year;
// on SQLite and (when ORVEX_TEST_PG names a server) PostgreSQL.
#include "TestHostDatabase.h"

#include "db/Database.h"
#include "overview/U_PainelConciliacao.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// The values are the benchmarks' argument under the name "postgres", so a result labelled
// postgres:0 ran on SQLite and postgres:1 on PostgreSQL.
enum BackendArg { SQLite = 0, PostgreSQL = 1 };

// 50 accounts times 365 days make 18,250 statements and as many movements in each backend's
// ledger.
constexpr int accounts = 50;
constexpr int days = 365;

// A ledger is usable only while unavailable is empty; otherwise host may be null. Members are
// destroyed in reverse order, so dataBase goes before the host that bound it.
struct Ledger {
    std::unique_ptr<TestHostDatabase> host;
    std::unique_ptr<db::Database> dataBase;
    QString unavailable;
};

// Without values the text is executed directly; with values it is prepared, bound by position and
// executed only if the preparation succeeded. A failure becomes an exception carrying the SQL,
// which build() turns into the ledger's unavailable text.
void run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    bool ok = values.isEmpty() ? query.exec(sql) : query.prepare(sql);
    if (!values.isEmpty()) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        ok = ok && query.exec();
    }
    if (!ok)
        throw std::runtime_error((query.lastError().text() + QLatin1Char(' ') + sql).toStdString());
}

// The year up to yesterday by the server's clock, which the window reads:
// every account has a statement and a movement each day; most days are
// reconciled, the last ten open, one in 37 divergent, and the bank
// declares each day's closing.
void seed(QSqlDatabase& db) {
    run(db, QStringLiteral("insert into orvex_fis.empresa (codigo_empresa, razao_social)"
                           " values (1, 'Empresa')"));
    run(db, QStringLiteral("insert into orvex_fin.parametros (codigo_empresa,"
                           " forma_saldo_sem_cheque_pre) values (1, 'V')"));
    run(db, QStringLiteral("insert into orvex_fin.banco (codigo_banco, nome) values (1, 'Banco')"));
    run(db, QStringLiteral("insert into orvex_fin.agencia (sequencial_agencia, codigo_banco,"
                           " codigo_agencia, nome) values (1, 1, '0001', 'Centro')"));
    run(db, QStringLiteral("insert into orvex_fin.especie_movimento (codigo_especie_movimento,"
                           " tipo, compensacao) values ('TRF', 'C', 0)"));
    run(db, QStringLiteral("insert into orvex_fin.historico_bancario"
                           " (codigo_historico_bancario, descricao, codigo_especie_movimento)"
                           " values (40, 'Transferencia', 'TRF')"));
    // The three inserts are prepared once and executed again for each row. Values are bound by
    // position, so the addBindValue calls below must keep the order of the placeholders.
    QSqlQuery conta(db);
    conta.prepare(QStringLiteral("insert into orvex_fin.conta_corrente"
                                 " (sequencial_conta_corrente, sequencial_agencia,"
                                 " codigo_empresa, numero_conta, nome) values (?, 1, 1, ?, ?)"));
    QSqlQuery extrato(db);
    extrato.prepare(QStringLiteral(
        "insert into orvex_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente,"
        " data_movimento, situacao, origem, saldo_final_banco) values (?, ?, ?, ?, 'A', ?)"));
    QSqlQuery movimento(db);
    movimento.prepare(QStringLiteral(
        "insert into orvex_fin.movimento_bancario (sequencial_movimento_bancario,"
        " sequencial_conta_corrente, codigo_especie_movimento, codigo_historico, situacao,"
        " data, valor) values (?, ?, 'TRF', 40, 'C', ?, ?)"));
    const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
    int key = 0;
    for (int a = 1; a <= accounts; ++a) {
        conta.addBindValue(a);
        conta.addBindValue(QString::number(10000 + a));
        conta.addBindValue(QStringLiteral("Conta %1").arg(a));
        if (!conta.exec())
            throw std::runtime_error(conta.lastError().text().toStdString());
        double saldo = 0;
        // d counts days back from today, from the oldest day to yesterday, so that saldo
        // accumulates in date order.
        for (int d = days; d >= 1; --d) {
            const QDate day = QDate::currentDate().addDays(-d);
            // SQLite has no date type: the day is stored as ISO text, whose alphabetical order is
            // also date order. GroupedCount binds its limits the same way, or the comparison would
            // not match.
            const QVariant dayValue = sqlite ? QVariant(day.toString(Qt::ISODate)) : QVariant(day);
            // Whole amounts from 10 to 106: account 1 at d = 365 gives 7 + 4745 = 4752, remainder
            // 96, so 106. Whole numbers keep the running sum exact in a double.
            const double valor = 10.0 + (a * 7 + d * 13) % 97;
            saldo += valor;
            // One key serves both the movement and the statement of the day and runs on across
            // accounts: account 1 takes 1 to 365, account 2 starts at 366.
            ++key;
            movimento.addBindValue(key);
            movimento.addBindValue(a);
            movimento.addBindValue(dayValue);
            movimento.addBindValue(valor);
            if (!movimento.exec())
                throw std::runtime_error(movimento.lastError().text().toStdString());
            // The age is tested first, so a day among the last ten stays "A" even if its key is a
            // multiple of 37. Key 37, account 1 at d = 329, is the first "D".
            const char* situacao = d <= 10 ? "A" : (key % 37 == 0 ? "D" : "C");
            extrato.addBindValue(key);
            extrato.addBindValue(a);
            extrato.addBindValue(dayValue);
            extrato.addBindValue(QString::fromLatin1(situacao));
            extrato.addBindValue(saldo);
            if (!extrato.exec())
                throw std::runtime_error(extrato.lastError().text().toStdString());
        }
    }
}

// Failures are not thrown to the caller: the ledger comes back with the reason in unavailable, and
// ready() reports it as a skipped benchmark.
Ledger build(BackendArg backend) {
    Ledger ledger;
    if (backend == PostgreSQL && qEnvironmentVariableIsEmpty("ORVEX_TEST_PG")) {
        ledger.unavailable = QStringLiteral("ORVEX_TEST_PG is not set");
        return ledger;
    }
    // The choice of backend travels through the environment, so it is set before the host is
    // constructed and created.
    qputenv("ORVEX_TEST_BACKEND", backend == PostgreSQL ? "postgres" : "sqlite");
    ledger.host = std::make_unique<TestHostDatabase>();
    if (ledger.host->create(&ledger.unavailable) != TestHostDatabase::Outcome::Ready)
        return ledger;
    QSqlDatabase db = ledger.host->database();
    try {
        // One transaction holds the whole seed; on SQLite each insert would otherwise be a
        // transaction of its own.
        db.transaction();
        seed(db);
        // The commit must precede the statistics: PostgreSQL refuses vacuum inside a transaction
        // block.
        db.commit();
        // As autovacuum leaves a live database: statistics and the
        // visibility map.
        run(db, db.driverName() == QLatin1String("QPSQL") ? QStringLiteral("vacuum analyze")
                                                          : QStringLiteral("analyze"));
        run(db, QStringLiteral("select set_empresa(1) from dual"));
    } catch (const std::exception& failure) {
        // Undoes a half-written seed; if the failure came after the commit, the rows stay, but the
        // ledger is marked unavailable all the same.
        db.rollback();
        ledger.unavailable = QString::fromUtf8(failure.what());
    }
    return ledger;
}

// Emptied by main: the databases close while Qt's registry of connections
// still exists. One backend's Data_Base at a time.
std::map<BackendArg, Ledger>& ledgers() {
    static std::map<BackendArg, Ledger> built;
    return built;
}

// Builds a backend's ledger on first request and keeps it, a failed one included, so seeding is
// neither repeated nor retried. The returned reference stays valid as others are added, because
// std::map does not move its elements.
Ledger& ledger(BackendArg backend) {
    std::map<BackendArg, Ledger>& built = ledgers();
    // Releases the other backend's binding before this one is made. Its host and seeded rows
    // remain, and the binding is made anew when that backend is asked for again.
    for (auto& [other, l] : built)
        if (other != backend)
            l.dataBase.reset();
    auto found = built.find(backend);
    if (found == built.end())
        found = built.emplace(backend, build(backend)).first;
    Ledger& l = found->second;
    if (l.unavailable.isEmpty() && !l.dataBase)
        l.dataBase = l.host->bindDataBase();
    return l;
}

// On false the caller must return at once, since the ledger's host may be null.
bool ready(benchmark::State& state, Ledger& l) {
    if (l.unavailable.isEmpty())
        return true;
    state.SkipWithError(l.unavailable.toUtf8().constData());
    return false;
}

// The yardstick: every account's statements of the year counted by status.
void GroupedCount(benchmark::State& state) {
    Ledger& l = ledger(BackendArg(state.range(0)));
    if (!ready(state, l))
        return;
    QSqlDatabase db = l.host->database();
    const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
    // The same span that seed() fills, d = 365 to d = 1; between includes both ends.
    const QDate from = QDate::currentDate().addDays(-days);
    const QDate to = QDate::currentDate().addDays(-1);
    int rows = 0;
    for (auto _ : state) {
        // The query is created and prepared inside the loop, so preparation is timed along with
        // execution and fetching.
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("select e.sequencial_conta_corrente, e.situacao, count(*)"
                           "  from orvex_fin.extrato_bancario e"
                           "  join orvex_fin.conta_corrente c"
                           "    on c.sequencial_conta_corrente = e.sequencial_conta_corrente"
                           " where c.codigo_empresa = 1 and e.data_movimento between ? and ?"
                           " group by e.sequencial_conta_corrente, e.situacao"));
        query.addBindValue(sqlite ? QVariant(from.toString(Qt::ISODate)) : QVariant(from));
        query.addBindValue(sqlite ? QVariant(to.toString(Qt::ISODate)) : QVariant(to));
        if (!query.exec()) {
            state.SkipWithError(query.lastError().text().toUtf8().constData());
            return;
        }
        // Reset on each pass, so the counter shows one result and not the sum of all passes. With
        // three statuses in each of 50 accounts it is 150.
        rows = 0;
        while (query.next())
            ++rows;
    }
    state.counters["rows"] = rows;
}
BENCHMARK(GroupedCount)
    ->ArgName("postgres")
    ->Arg(SQLite)
    ->Arg(PostgreSQL)
    ->Unit(benchmark::kMillisecond);

// The window as the host opens it, drawn into an image: its rows and the
// first account's chart of the month.
void OverviewOpens(benchmark::State& state) {
    // Fetching the ledger also binds its Data_Base, which has to be in place before the window,
    // constructed without arguments, is opened.
    Ledger& l = ledger(BackendArg(state.range(0)));
    if (!ready(state, l))
        return;
    int rows = 0;
    for (auto _ : state) {
        // The window lives for one pass, so its construction, showing, drawing and destruction are
        // all timed.
        overview::TF_PainelConciliacao window;
        window.show();
        // grab() renders the widget at once, without waiting for an event loop to deliver a paint
        // event.
        const QImage image = window.grab().toImage();
        benchmark::DoNotOptimize(image.constBits());
        rows = int(window.linhas().size());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(OverviewOpens)
    ->ArgName("postgres")
    ->Arg(SQLite)
    ->Arg(PostgreSQL)
    ->Unit(benchmark::kMillisecond);

} // namespace

// A main of its own is needed because widgets require a QApplication and the ledgers must be
// emptied before it is destroyed.
int main(int argc, char** argv) {
    // Qt reads the platform when the application object is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ledgers().clear();
    return 0;
}
