/*
 * Sends the opening of a connection to the half that serves the spec's backend, and tells whether
 * a database holds the module's tables. The helpers in detail are shared by both halves: they word
 * the messages and get rid of a connection that cannot be used. Failures leave here as Error, with
 * the driver's wording trimmed.
 */
#include "hostdb/HostDatabase.h"

#include "hostdb/ErrorText.h"
#include "hostdb/Opening.h"
#include "hostdb/sqlite/Handle.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace hostdb {

namespace detail {

QString tr(const char* text) {
    return QCoreApplication::translate("hostdb", text);
}

// The caller's handle is replaced by an empty one before the name is removed, since Qt expects no
// QSqlDatabase to refer to a connection being removed. Queries on it must be gone by then too.
void discard(QSqlDatabase& db, const QString& connectionName, const QString& message) {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    throw Error(message);
}

QString noSchemaMessage(const ConnectionSpec& spec) {
    return tr("O banco de dados %1 não contém as tabelas do Orvex.").arg(spec.describe());
}

bool hasSchemaOrDiscard(QSqlDatabase& db, const QString& connectionName) {
    try {
        // A plain "no" leaves the connection open for the caller to decide; only an exception
        // drops it. The catch needs no return because discard() always throws.
        return hasSchema(db);
    } catch (const Error& error) {
        discard(db, connectionName, error.message());
    }
}

QString busyMessage() {
    return tr("O banco de dados está em uso por outro processo; tente novamente.");
}

} // namespace detail

bool isSQLite(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QSQLITE");
}

QSqlDatabase open(const ConnectionSpec& spec, const QString& connectionName, const QString& user,
                  OpenMode mode) {
    if (spec.backend == Backend::SQLite)
        return detail::openSqlite(spec, connectionName, user, mode);
    return detail::openPostgres(spec, connectionName, user, mode);
}

bool hasSchema(QSqlDatabase& db) {
    // Catalog reads only: a failing statement would spoil an open
    // PostgreSQL transaction.
    static const char* sqlite =
        "select (select count(*) from main.sqlite_master where name = 'dual')"
        " + (select count(*) from orvex.sqlite_master where name = 'config_orvex')"
        " + (select count(*) from orvex_fis.sqlite_master where name = 'empresa')"
        " + (select count(*) from orvex_ger.sqlite_master where name = 'empenho')"
        " + (select count(*) from orvex_fin.sqlite_master where name = 'extrato_bancario')";
    static const char* postgres =
        "select count(*) from pg_catalog.pg_tables where (schemaname, tablename) in"
        " (('public', 'dual'), ('orvex', 'config_orvex'), ('orvex_fis', 'empresa'),"
        "  ('orvex_ger', 'empenho'), ('orvex_fin', 'extrato_bancario'))";
    QSqlQuery query(db);
    if (!query.exec(QString::fromLatin1(isSQLite(db) ? sqlite : postgres)) || !query.next()) {
        // Not knowing is no answer: only tables found missing are.
        const QSqlError error = query.lastError();
        // Busy gets its own message, as trying again may be enough.
        if (isSQLite(db) && sqlite::isBusy(error))
            throw Error(detail::busyMessage());
        throw Error(detail::tr("Não foi possível verificar as tabelas do banco de dados (%1).")
                        .arg(withoutDriverNoise(error.text())));
    }
    // One table stands for each of the five schemas and counts one when found, so a database with
    // four of them is reported as lacking the schema.
    return query.value(0).toInt() == 5;
}

} // namespace hostdb
