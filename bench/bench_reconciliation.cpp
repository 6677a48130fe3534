// Balance query and reconciliation run on an account with a million
// movements, on SQLite and (when ORVEX_TEST_PG names a server) PostgreSQL.
#include "TestHostDatabase.h"
#include "reconciliation/SaldoQuery.h"
#include "reconciliation/core/GroupSearch.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>

#include <unistd.h>

#include <map>
#include <memory>

namespace {

enum BackendArg { SQLite = 0, PostgreSQL = 1 };

const QDate reconciliationDay(2024, 3, 15);
// A million movements: those of the day, one statement entry each, and
// the history before it, 991 a day less as the day grows.
constexpr int allMovements = 1000000;
constexpr int dayMovementsDefault = 10000;

// Species CHQ cheque (D, clears), DEP deposit (C, clears), TAR fee (D), TRF
// transfer (C); histories 10 to 40 in that order. Nearly everything before the day is
// reconciled, a few cheques are still out; the day's movements wait for
// the statement, whose entries come in another order, cheques with their
// documents zero-padded.
const char* const seedSql[] = {
    "insert into orvex_fis.empresa (codigo_empresa, razao_social) values (1, 'Empresa')",
    "insert into orvex_fin.parametros (codigo_empresa, forma_saldo_sem_cheque_pre) values (1, 'V')",
    "insert into orvex_fin.banco (codigo_banco, nome) values (1, 'Banco')",
    "insert into orvex_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome)"
    " values (1, 1, '0001', 'Centro')",
    "insert into orvex_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia,"
    " codigo_empresa, numero_conta) values (1, 1, 1, '1000')",
    "insert into orvex_fin.especie_movimento (codigo_especie_movimento, tipo, compensacao)"
    " values ('CHQ', 'D', 1), ('DEP', 'C', 1), ('TAR', 'D', 0), ('TRF', 'C', 0)",
    "insert into orvex_fin.historico_bancario (codigo_historico_bancario, descricao,"
    " codigo_especie_movimento) values (10, 'Cheque', 'CHQ'), (20, 'Deposito', 'DEP'),"
    " (30, 'Tarifa', 'TAR'), (40, 'Transferencia', 'TRF')",
    "insert into orvex_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente,"
    " data_movimento) values (1, 1, '2024-03-15')",
};

struct Generator {
    const char* numbers; // n(i) for i in [0, ?1)
    const char* day;     // the day i / 991 days after the first
    const char* plusDays;
};

const Generator sqliteGenerator{
    "with recursive n(i) as (select 0 union all select i + 1 from n where i < %1 - 1)",
    "date('2021-06-20', '+' || (i / 991) || ' days')",
    "date('2021-06-20', '+' || (i / 991 + %1) || ' days')"};
const Generator postgresGenerator{"with n(i) as (select generate_series(0, %1 - 1))",
                                  "date '2021-06-20' + (i / 991)",
                                  "date '2021-06-20' + (i / 991 + %1)"};

QStringList generationSql(const Generator& g, int dayMovements) {
    const int historyMovements = allMovements - dayMovements;
    // The species of history (i % 4 + 1) * 10.
    const QString species = QStringLiteral(
        "case i % 4 when 0 then 'CHQ' when 1 then 'DEP' when 2 then 'TAR' else 'TRF' end");
    const QString history =
        QStringLiteral(
            "insert into orvex_fin.movimento_bancario (sequencial_movimento_bancario,"
            " sequencial_conta_corrente, codigo_especie_movimento, codigo_historico, documento,"
            " situacao, data, data_conciliacao, data_vencimento, valor) %1"
            " select i, 1, %5, (i % 4 + 1) * 10,"
            " case when i % 4 = 0 then cast(i as varchar(20)) end,"
            " case when i % 9973 = 0 then 'A' else 'C' end, %2,"
            " case when i % 9973 = 0 then null when i % 4 < 2 then %3 else %2 end,"
            " case when i % 200 = 0 then %4 end,"
            " 10 + i % 997 + (i % 100) / 100.0 from n")
            .arg(QString::fromLatin1(g.numbers).arg(historyMovements), QString::fromLatin1(g.day),
                 // clears up to two days later, never on the reconciliation day
                 QStringLiteral("case when i / 991 + i % 3 >= 999 then %1 else %2 end")
                     .arg(QString::fromLatin1(g.day),
                          QString::fromLatin1(g.plusDays).arg(QStringLiteral("i % 3"))),
                 QString::fromLatin1(g.plusDays).arg(30), species);
    const QString day =
        QStringLiteral(
            "insert into orvex_fin.movimento_bancario (sequencial_movimento_bancario,"
            " sequencial_conta_corrente, codigo_especie_movimento, codigo_historico, documento,"
            " data, valor) %1"
            " select %2 + i, 1, %3, (i % 4 + 1) * 10,"
            " case when i % 4 = 0 then cast(1000000 + i as varchar(20)) end,"
            " '2024-03-15', 5 + i % 1000 + (i * 7 % 100) / 100.0 from n")
            .arg(QString::fromLatin1(g.numbers).arg(dayMovements))
            .arg(historyMovements)
            .arg(species);
    const QString entries =
        QStringLiteral("insert into orvex_fin.extrato_bancario_item (id_extrato_bancario_item,"
                       " id_extrato_bancario, codigo_historico_bancario, documento, valor) %1"
                       " select 1 + i * 7919 % %2, 1, (i % 4 + 1) * 10,"
                       " case when i % 4 = 0 then '00' || cast(1000000 + i as varchar(20)) end,"
                       " 5 + i % 1000 + (i * 7 % 100) / 100.0 from n")
            .arg(QString::fromLatin1(g.numbers).arg(dayMovements))
            .arg(dayMovements);
    return {history, day, entries};
}

using LedgerKey = std::pair<BackendArg, int>; // backend, the day's entries

struct Ledger {
    std::unique_ptr<TestHostDatabase> host;
    QString unavailable;
};

void run(QSqlDatabase db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw std::runtime_error((query.lastError().text() + QLatin1Char(' ') + sql).toStdString());
}

Ledger build(BackendArg backend, int dayMovements) {
    Ledger ledger;
    if (backend == PostgreSQL && qEnvironmentVariableIsEmpty("ORVEX_TEST_PG")) {
        ledger.unavailable = QStringLiteral("ORVEX_TEST_PG is not set");
        return ledger;
    }
    qputenv("ORVEX_TEST_BACKEND", backend == PostgreSQL ? "postgres" : "sqlite");
    ledger.host = std::make_unique<TestHostDatabase>();
    if (ledger.host->create(&ledger.unavailable) != TestHostDatabase::Outcome::Ready)
        return ledger;
    QSqlDatabase db = ledger.host->database();
    try {
        db.transaction();
        for (const char* sql : seedSql)
            run(db, QString::fromLatin1(sql));
        for (const QString& sql : generationSql(
                 backend == PostgreSQL ? postgresGenerator : sqliteGenerator, dayMovements))
            run(db, sql);
        db.commit();
        run(db, QStringLiteral("analyze"));
    } catch (const std::exception& failure) {
        ledger.unavailable = QString::fromUtf8(failure.what());
    }
    return ledger;
}

// Emptied by main: the test databases close while Qt's registry of
// connections still exists.
std::map<LedgerKey, Ledger>& ledgers() {
    static std::map<LedgerKey, Ledger> built;
    return built;
}

Ledger& ledger(BackendArg backend, int dayMovements = dayMovementsDefault) {
    std::map<LedgerKey, Ledger>& built = ledgers();
    const LedgerKey key{backend, dayMovements};
    auto found = built.find(key);
    if (found == built.end())
        found = built.emplace(key, build(backend, dayMovements)).first;
    return found->second;
}

// CPU time the PostgreSQL server spent for this connection so far, in ms:
// on a busy machine the wall time says little about the query itself.
// Negative when the server runs elsewhere or for SQLite.
double serverCpuMs(QSqlDatabase db) {
    if (db.driverName() != QLatin1String("QPSQL"))
        return -1;
    QSqlQuery pid(db);
    if (!pid.exec(QStringLiteral("select pg_backend_pid()")) || !pid.next())
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid.value(0).toInt()));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // Fields after the command's closing parenthesis; utime and stime are
    // the 14th and 15th of the line.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

void reportServerCpu(benchmark::State& state, QSqlDatabase db, double before) {
    const double after = serverCpuMs(db);
    if (before >= 0 && after >= 0 && state.iterations() > 0)
        state.counters["server_cpu_ms"] = (after - before) / double(state.iterations());
}

bool ready(benchmark::State& state, Ledger& l) {
    if (l.unavailable.isEmpty())
        return true;
    state.SkipWithError(l.unavailable.toUtf8().constData());
    return false;
}

// Args: backend, day offset from the reconciliation day.
void SaldoQuery(benchmark::State& state) {
    Ledger& l = ledger(BackendArg(state.range(0)));
    if (!ready(state, l))
        return;
    QSqlQuery query(l.host->database());
    query.prepare(reconciliation::saldoQueryText(*db::Dialect::forConnection(l.host->database())));
    query.bindValue(QStringLiteral(":CONTA"), 1.0);
    query.bindValue(QStringLiteral(":DATA"), reconciliationDay.addDays(state.range(1)));
    const double before = serverCpuMs(l.host->database());
    for (auto _ : state) {
        if (!query.exec() || !query.next()) {
            state.SkipWithError(query.lastError().text().toUtf8().constData());
            return;
        }
        benchmark::DoNotOptimize(query.value(5));
    }
    reportServerCpu(state, l.host->database(), before);
}
BENCHMARK(SaldoQuery)
    ->ArgNames({"postgres", "day"})
    ->Args({SQLite, 0})
    ->Args({SQLite, -500})
    ->Args({PostgreSQL, 0})
    ->Args({PostgreSQL, -500})
    ->Unit(benchmark::kMillisecond);

// `groups` card settlements added to the day, each accepted: one statement
// credit for three transfers of the books that no entry pairs one to one.
QStringList groupsSql(BackendArg backend, int groups) {
    if (groups == 0)
        return {};
    const Generator& g = backend == PostgreSQL ? postgresGenerator : sqliteGenerator;
    return {
        QStringLiteral("insert into orvex_fin.movimento_bancario (sequencial_movimento_bancario,"
                       " sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,"
                       " data, valor) %1 select 2000000 + i, 1, 'TRF', 40, '2024-03-15',"
                       " 3000 + i % 1000 + (i * 7 % 100) / 100.0 from n")
            .arg(QString::fromLatin1(g.numbers).arg(3 * groups)),
        QStringLiteral("insert into orvex_fin.extrato_bancario_item (id_extrato_bancario_item,"
                       " id_extrato_bancario, codigo_historico_bancario, valor)"
                       " select 2000000 + (sequencial_movimento_bancario - 2000000) / 3, 1, 40,"
                       " round(sum(valor), 2) from orvex_fin.movimento_bancario"
                       " where sequencial_movimento_bancario >= 2000000"
                       " group by (sequencial_movimento_bancario - 2000000) / 3"),
        QStringLiteral("insert into orvex_fin.agrupamento_conciliacao (id_agrupamento,"
                       " id_extrato_bancario, id_extrato_bancario_item,"
                       " sequencial_movimento_bancario, tipo, valor)"
                       " select (sequencial_movimento_bancario - 2000000) / 3 + 1, 1, null,"
                       " sequencial_movimento_bancario, 'C', valor"
                       " from orvex_fin.movimento_bancario"
                       " where sequencial_movimento_bancario >= 2000000"),
        QStringLiteral("insert into orvex_fin.agrupamento_conciliacao (id_agrupamento,"
                       " id_extrato_bancario, id_extrato_bancario_item,"
                       " sequencial_movimento_bancario, tipo, valor)"
                       " select id_extrato_bancario_item - 2000000 + 1, 1,"
                       " id_extrato_bancario_item, null, 'C', valor"
                       " from orvex_fin.extrato_bancario_item"
                       " where id_extrato_bancario_item >= 2000000"),
    };
}

// Reconciles the ledger's day of `entries` entries, with `groups` accepted
// card settlements added to it; each run is rolled back afterwards.
void reconcileDay(benchmark::State& state, BackendArg backend, int entries, int groups) {
    Ledger& l = ledger(backend, entries);
    if (!ready(state, l))
        return;
    QSqlDatabase db = l.host->database();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select gera_conciliacao(?, ?) from dual"));
    QSqlQuery status(db);
    double serverCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        db.transaction();
        try {
            for (const QString& sql : groupsSql(backend, groups))
                run(db, sql);
        } catch (const std::exception& failure) {
            db.rollback();
            state.ResumeTiming();
            state.SkipWithError(failure.what());
            return;
        }
        query.bindValue(0, 1.0);
        query.bindValue(1, reconciliationDay);
        const double before = serverCpuMs(db);
        state.ResumeTiming();
        const bool ok = query.exec();
        state.PauseTiming();
        serverCpu += serverCpuMs(db) - before;
        const bool reconciled =
            status.exec(QStringLiteral("select situacao from orvex_fin.extrato_bancario")) &&
            status.next() && status.value(0).toString() == QLatin1String("C");
        const QString error = query.lastError().text();
        query.finish();
        status.finish();
        db.rollback();
        state.ResumeTiming();
        if (!ok || !reconciled) {
            state.SkipWithError(ok ? "statement not reconciled" : error.toUtf8().constData());
            return;
        }
    }
    if (db.driverName() == QLatin1String("QPSQL") && state.iterations() > 0)
        state.counters["server_cpu_ms"] = serverCpu / double(state.iterations());
}

// Args: backend, the day's entries (and movements).
void GeraConciliacao(benchmark::State& state) {
    reconcileDay(state, BackendArg(state.range(0)), int(state.range(1)), 0);
}
BENCHMARK(GeraConciliacao)
    ->ArgNames({"postgres", "entries"})
    ->ArgsProduct({{SQLite, PostgreSQL}, {10000, 100000}})
    ->Unit(benchmark::kMillisecond);

// Args: backend, accepted groups added to the day of 10,000 entries.
void GeraConciliacaoAgrupamentos(benchmark::State& state) {
    reconcileDay(state, BackendArg(state.range(0)), dayMovementsDefault, int(state.range(1)));
}
BENCHMARK(GeraConciliacaoAgrupamentos)
    ->ArgNames({"postgres", "groups"})
    ->Args({SQLite, 1000})
    ->Args({PostgreSQL, 1000})
    ->Unit(benchmark::kMillisecond);

// The groups search on a day left with 1,000 unmatched items a side, half
// credits, and a few dozen planted groups of 2 to 6 receipts.
void GroupSearch(benchmark::State& state) {
    using reconciliation::ItemAgrupavel;
    QRandomGenerator gerador(24);
    QList<ItemAgrupavel> extrato;
    QList<ItemAgrupavel> movimentos;
    qint64 proximo = 1;
    for (int i = 0; i < 1000; ++i) {
        const bool credito = (i % 2) == 0;
        extrato.append({proximo++, credito, gerador.bounded(qint64(1), qint64(100000000))});
        movimentos.append({proximo++, credito, gerador.bounded(qint64(1), qint64(100000000))});
    }
    for (int g = 0; g < 36; ++g) {
        qint64 soma = 0;
        for (int m = 0; m < 2 + g % 5; ++m) {
            const qint64 valor = gerador.bounded(qint64(1), qint64(1000000));
            movimentos.append({proximo++, true, valor});
            soma += valor;
        }
        extrato.append({proximo++, true, soma});
    }
    const reconciliation::GroupSearch busca;
    qsizetype propostas = 0;
    for (auto _ : state) {
        const auto achadas = busca.busca(extrato, movimentos);
        propostas = achadas.size();
        benchmark::DoNotOptimize(achadas);
    }
    state.counters["proposals"] = double(propostas);
}
BENCHMARK(GroupSearch)->Unit(benchmark::kMillisecond);

// A card account's day: 2,000 card receipts of the books and 40 bank
// credits, each the net of 2 to 6 of them, 20 of an acquirer that keeps
// 2.5% (its rule allows 3%) and 20 of one that keeps 1.8% (2%). The
// receipts are in steps of 5 cents and no net is, so that no exact group
// answers first: every settlement takes the whole exact search and, with
// fees, the search of its fee after it.
void GroupSearchFees(benchmark::State& state) {
    using reconciliation::ItemAgrupavel;
    const bool comTaxas = state.range(0) == 1;
    QRandomGenerator gerador(40);
    QList<ItemAgrupavel> extrato;
    QList<ItemAgrupavel> movimentos;
    qint64 proximo = 1;
    for (int i = 0; i < 2000; ++i)
        movimentos.append({proximo++, true, 5 * gerador.bounded(qint64(200), qint64(10000))});
    for (int s = 0; s < 40; ++s) {
        const bool cielo = s % 2 == 0;
        qint64 bruto = 0;
        for (int m = 0; m < 2 + s % 5; ++m)
            bruto += movimentos[(s * 37 + m * 11) % movimentos.size()].centavos;
        qint64 liquido = bruto - bruto * (cielo ? 250 : 180) / 10000;
        if (liquido % 5 == 0)
            --liquido;
        const qint64 pontos = cielo ? 300 : 200;
        extrato.append(
            {proximo++, true, liquido, comTaxas ? liquido * pontos / (10000 - pontos) : 0});
    }
    const reconciliation::GroupSearch busca;
    qsizetype propostas = 0;
    for (auto _ : state) {
        const auto achadas = busca.busca(extrato, movimentos);
        propostas = achadas.size();
        benchmark::DoNotOptimize(achadas);
    }
    state.counters["proposals"] = double(propostas);
}
BENCHMARK(GroupSearchFees)->ArgName("fees")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ledgers().clear();
    return 0;
}
