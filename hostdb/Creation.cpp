/*
 * Sets up the tables in an open database that has none yet. create() does everything in one
 * transaction: the scripts for the backend, the upgrade steps and, if asked, the demo data. SQLite
 * scripts run whole on the native handle, while PostgreSQL ones are split and run statement by
 * statement.
 */
#include "hostdb/DemoData.h"
#include "hostdb/HostDatabase.h"
#include "hostdb/Opening.h"
#include "hostdb/Script.h"
#include "hostdb/sqlite/Handle.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace hostdb {

namespace {

void runPostgresScript(QSqlDatabase& db, const QString& resource) {
    for (const QString& statement : splitStatements(readScript(resource))) {
        QSqlQuery query(db);
        // The first failing statement throws, which makes create() roll back those before it.
        if (!query.exec(statement))
            throw Error(
                detail::tr("Falha ao criar o banco de dados: %1").arg(query.lastError().text()));
    }
}

} // namespace

void create(QSqlDatabase& db, bool withDemoData, const QDate& today) {
    if (hasSchema(db))
        throw Error(detail::tr("O banco de dados já contém as tabelas do Orvex."));
    if (!db.transaction())
        throw Error(detail::tr("Falha ao criar o banco de dados: %1").arg(db.lastError().text()));
    try {
        if (isSQLite(db)) {
            for (const QString& script : {QStringLiteral(":/hostdb/sqlite/schema.sql"),
                                          QStringLiteral(":/hostdb/sqlite/reconciliation.sql")}) {
                // A script absent from the resources is skipped without an error.
                if (QFile::exists(script))
                    sqlite::execScript(sqlite::handle(db), readScript(script),
                                       detail::tr("Falha ao criar o banco de dados"));
            }
        } else {
            for (const QString& script : {QStringLiteral(":/hostdb/postgres/schema.sql"),
                                          QStringLiteral(":/hostdb/postgres/routines.sql"),
                                          QStringLiteral(":/hostdb/postgres/reconciliation.sql")}) {
                if (QFile::exists(script))
                    runPostgresScript(db, script);
            }
        }
        // Runs before the demo data, so that its rows go into the upgraded tables.
        detail::upgradeSteps(db);
        if (withDemoData)
            insertDemoData(db, today);
        if (!db.commit())
            throw Error(
                detail::tr("Falha ao criar o banco de dados: %1").arg(db.lastError().text()));
    } catch (...) {
        // Reached from a failed commit as well; the original exception goes on to the caller.
        db.rollback();
        throw;
    }
}

} // namespace hostdb
