#include "hostdb/HostDatabase.h"
#include "hostdb/Opening.h"
#include "hostdb/Script.h"
#include "hostdb/sqlite/Handle.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <iterator>

namespace hostdb {

namespace {

void reportRepeatedRules(QSqlDatabase& db);

// The steps in order; a database records the last it took. A step says
// first what it is about to change, when it says anything, then runs the
// script both backends share, then its backend's own; one that needs none
// names no script there.
struct Step {
    const char* sqlite;
    const char* postgres;
    const char* shared = nullptr;
    void (*report)(QSqlDatabase&) = nullptr;
};
constexpr Step steps[] = {
    {":/hostdb/sqlite/groups.sql", ":/hostdb/postgres/groups.sql"},
    {nullptr, ":/hostdb/postgres/session.sql"},
    {":/hostdb/sqlite/balances.sql", ":/hostdb/postgres/balances.sql"},
    {":/hostdb/sqlite/grouping_days.sql", ":/hostdb/postgres/grouping_days.sql"},
    {":/hostdb/sqlite/saldos.sql", ":/hostdb/postgres/sorts.sql"},
    {nullptr, ":/hostdb/postgres/idiomas.sql", ":/hostdb/idiomas.sql"},
    {":/hostdb/sqlite/holidays.sql", ":/hostdb/postgres/holidays.sql"},
    {nullptr, ":/hostdb/postgres/fees.sql", ":/hostdb/fees.sql"},
    {":/hostdb/sqlite/line_keys.sql", ":/hostdb/postgres/line_keys.sql",
     ":/hostdb/febraban_profiles.sql"},
    {":/hostdb/sqlite/own_staging.sql", nullptr},
    {":/hostdb/sqlite/one_active_rule.sql", ":/hostdb/postgres/one_active_rule.sql", nullptr,
     reportRepeatedRules},
    {nullptr, nullptr, ":/hostdb/identificacao_extrato.sql"},
};
constexpr int lastVersion = int(std::size(steps));

[[noreturn]] void fail(const QString& why) {
    throw Error(detail::tr("Falha ao atualizar o banco de dados: %1").arg(why));
}

QSqlQuery exec(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql))
        fail(query.lastError().text());
    return query;
}

void runScript(QSqlDatabase& db, const char* resource) {
    const QString script = readScript(QString::fromLatin1(resource));
    if (isSQLite(db)) {
        sqlite::execScript(sqlite::handle(db), script,
                           detail::tr("Falha ao atualizar o banco de dados"));
        return;
    }
    for (const QString& statement : splitStatements(script))
        exec(db, statement);
}

// Rules that repeat an active rule's bank, text and form: all but the
// oldest are about to be deactivated, which the administrator is told.
void reportRepeatedRules(QSqlDatabase& db) {
    QSqlQuery query = exec(db, QStringLiteral("select codigo_banco, historico_correspondente,"
                                              " forma_busca_hist_bancario, count(*)"
                                              " from orvex_fin.historico_conciliacao_extrato"
                                              " where coalesce(atualiza_extrato, 1) = 1"
                                              " group by codigo_banco, historico_correspondente,"
                                              " forma_busca_hist_bancario"
                                              " having count(*) > 1"
                                              " order by 1, 2, 3"));
    while (query.next()) {
        const QString form =
            query.value(2).toInt() == 1 ? detail::tr("prefixo") : detail::tr("exato");
        qWarning().noquote() << detail::tr("Regra repetida do banco %1 para o histórico \"%2\" "
                                           "(%3): a mais antiga fica ativa, %4 desativada(s).")
                                    .arg(query.value(0).toString(), query.value(1).toString(), form)
                                    .arg(query.value(3).toInt() - 1);
    }
}

int version(QSqlDatabase& db) {
    QSqlQuery query =
        exec(db, QStringLiteral("select max(versao) from orvex_fin.versao_conciliacao"));
    return query.next() ? query.value(0).toInt() : 0;
}

} // namespace

void detail::upgradeSteps(QSqlDatabase& db) {
    // Two connections opening an old database at once: the second waits
    // for the first and finds the steps taken.
    if (!isSQLite(db))
        exec(db, QStringLiteral("select pg_advisory_xact_lock(hashtext('orvex_fin.versao'))"));
    exec(db, QStringLiteral("create table if not exists orvex_fin.versao_conciliacao"
                            " (versao integer not null)"));
    const int from = version(db);
    for (int step = from; step < lastVersion; ++step) {
        if (steps[step].report)
            steps[step].report(db);
        if (const char* script = steps[step].shared)
            runScript(db, script);
        if (const char* script = isSQLite(db) ? steps[step].sqlite : steps[step].postgres)
            runScript(db, script);
    }
    if (from < lastVersion) {
        exec(db, QStringLiteral("delete from orvex_fin.versao_conciliacao"));
        exec(db, QStringLiteral("insert into orvex_fin.versao_conciliacao (versao) values (%1)")
                     .arg(lastVersion));
    }
}

void upgrade(QSqlDatabase& db) {
    // Up to date: a read only, no write lock taken at every opening.
    {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("select max(versao) from orvex_fin.versao_conciliacao")) &&
            query.next() && query.value(0).toInt() >= lastVersion)
            return;
    }
    if (!db.transaction())
        fail(db.lastError().text());
    try {
        detail::upgradeSteps(db);
        if (!db.commit())
            fail(db.lastError().text());
    } catch (...) {
        db.rollback();
        throw;
    }
}

void detail::upgradeOrDiscard(QSqlDatabase& db, const QString& connectionName) {
    try {
        upgrade(db);
    } catch (const Error& error) {
        discard(db, connectionName, error.message());
    }
}

} // namespace hostdb
