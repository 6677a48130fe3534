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
            sqlite::execScript(sqlite::handle(db),
                               readScript(QStringLiteral(":/hostdb/sqlite/schema.sql")),
                               detail::tr("Falha ao criar o banco de dados"));
            const QString reconciliation = QStringLiteral(":/hostdb/sqlite/reconciliation.sql");
            if (QFile::exists(reconciliation))
                sqlite::execScript(sqlite::handle(db), readScript(reconciliation),
                                   detail::tr("Falha ao criar o banco de dados"));
        } else {
            runPostgresScript(db, QStringLiteral(":/hostdb/postgres/schema.sql"));
            runPostgresScript(db, QStringLiteral(":/hostdb/postgres/routines.sql"));
            const QString reconciliation = QStringLiteral(":/hostdb/postgres/reconciliation.sql");
            if (QFile::exists(reconciliation))
                runPostgresScript(db, reconciliation);
        }
        if (withDemoData)
            insertDemoData(db, today);
        if (!db.commit())
            throw Error(
                detail::tr("Falha ao criar o banco de dados: %1").arg(db.lastError().text()));
    } catch (...) {
        db.rollback();
        throw;
    }
}

} // namespace hostdb
