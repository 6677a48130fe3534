#include "hostdb/Opening.h"
#include "hostdb/sqlite/Handle.h"
#include "hostdb/sqlite/Routines.h"
#include "hostdb/sqlite/Session.h"
#include "hostdb/sqlite/Statement.h"

#include <QFileInfo>
#include <QSqlError>

#include <sqlite3.h>

namespace hostdb::detail {

namespace {

// Each name is both a file suffix and the schema that file is attached as. It is joined into SQL
// text unquoted, so it must stay a plain identifier.
const char* const schemas[] = {"orvex", "orvex_fis", "orvex_ger", "orvex_fin"};

// A main file dados.db gives dados.db-orvex_fin for orvex_fin, in the same directory.
QString schemaFile(const QString& mainFile, const char* schema) {
    return mainFile + QLatin1Char('-') + QLatin1String(schema);
}

// Body of orvex_sessao, which is registered for the destructor that comes with it and not for its
// result.
void noop(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_null(context);
}

void deleteSession(void* session) {
    delete static_cast<hostdb::sqlite::Session*>(session);
}

QString corruptMessage(const QString& file, const QString& why) {
    return tr("O arquivo %1 não é um banco de dados válido ou está corrompido (%2).")
        .arg(file, why);
}

// A file SQLite could not read: held by another process, or damaged.
QString unreadMessage(sqlite3* h, int resultCode, const QString& file) {
    if (hostdb::sqlite::isBusy(resultCode))
        return busyMessage();
    return corruptMessage(file, QString::fromUtf8(sqlite3_errmsg(h)));
}

// Takes the first non-empty of the caller's user, the user of the spec and the login; the fixed
// name at the end keeps the result from being empty.
QString sessionUser(const ConnectionSpec& spec, const QString& user) {
    if (!user.isEmpty())
        return user;
    if (!spec.user.isEmpty())
        return spec.user;
    const QString login = qEnvironmentVariable("USER");
    return login.isEmpty() ? QStringLiteral("ORVEX") : login;
}

} // namespace

QSqlDatabase openSqlite(const ConnectionSpec& spec, const QString& connectionName,
                        const QString& user, OpenMode mode) {
    // Has to come before the open, since SQLite creates a missing main file.
    if (mode == OpenMode::RequireSchema && !QFileInfo::exists(spec.path))
        throw Error(tr("Banco de dados não encontrado: %1").arg(spec.path));

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(spec.path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        // The error text is taken while the connection still exists. If the file is there, it
        // could not be opened; if not, it could not be created.
        const QString why = db.lastError().text();
        discard(db, connectionName,
                QFileInfo::exists(spec.path)
                    ? corruptMessage(spec.path, why)
                    : tr("Não foi possível criar o banco de dados %1 (%2).").arg(spec.path, why));
    }
    sqlite3* h = hostdb::sqlite::handle(db);

    // SQLite reads a file lazily: touch each one so that a broken file is
    // named here rather than in the first statement of the caller.
    auto check = [&](const QString& file, const QString& schema) {
        const QString sql = QStringLiteral("select count(*) from %1.sqlite_master").arg(schema);
        const int rc = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            discard(db, connectionName, unreadMessage(h, rc, file));
    };
    check(spec.path, QStringLiteral("main"));
    if (mode == OpenMode::RequireSchema) {
        // Any SQLite file opens: ours has dual, and the schema files beside it.
        bool ours = false;
        int rc = SQLITE_OK;
        {
            // Finalized before any discard: an open statement keeps the file.
            hostdb::sqlite::Statement dual(h,
                                           "select 1 from main.sqlite_master where name = 'dual'");
            // A false from next means either no row or an error; ok tells them apart, so a busy
            // file is not reported as one without the schema.
            ours = dual.next();
            if (!dual.ok())
                rc = sqlite3_errcode(h);
        }
        if (rc != SQLITE_OK)
            discard(db, connectionName, unreadMessage(h, rc, spec.path));
        if (!ours)
            discard(db, connectionName, noSchemaMessage(spec));
        // Checked before attaching, because attach would create a missing file and hide its
        // absence.
        for (const char* schema : schemas) {
            if (!QFileInfo::exists(schemaFile(spec.path, schema)))
                discard(db, connectionName,
                        tr("Banco de dados não encontrado: %1").arg(schemaFile(spec.path, schema)));
        }
    }
    for (const char* schema : schemas) {
        const QByteArray file = schemaFile(spec.path, schema).toUtf8();
        // The path is bound as a parameter, so quotes in it need no escaping.
        const QByteArray sql = QByteArray("attach database ? as ") + schema;
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(h, sql.constData(), -1, &stmt, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text(stmt, 1, file.constData(), int(file.size()), SQLITE_TRANSIENT);
        // Attach returns no rows: success is SQLITE_DONE, turned into SQLITE_OK for the single
        // test below.
        if (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_DONE)
            rc = SQLITE_OK;
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK)
            discard(db, connectionName, unreadMessage(h, rc, QString::fromUtf8(file)));
        check(schemaFile(spec.path, schema), QLatin1String(schema));
    }
    // SQLite keeps these two settings per connection and not in the file, so they are set at each
    // opening.
    sqlite3_exec(h, "pragma foreign_keys = on", nullptr, nullptr, nullptr);
    // LIKE tells upper from lower case, as it does on the server.
    sqlite3_exec(h, "pragma case_sensitive_like = on", nullptr, nullptr, nullptr);

    auto* session = new hostdb::sqlite::Session{sessionUser(spec, user), std::nullopt};
    // The connection owns its session: freed when the connection closes.
    sqlite3_create_function_v2(h, "orvex_sessao", 0, SQLITE_UTF8, session, noop, nullptr, nullptr,
                               deleteSession);
    hostdb::sqlite::registerBasicRoutines(h, session);
    hostdb::sqlite::registerReconciliationRoutines(h, session);
    hostdb::sqlite::registerMovementRoutines(h, session);

    // Outside RequireSchema, a database without the schema is returned as it is, with no upgrade.
    const bool ours = hasSchemaOrDiscard(db, connectionName);
    if (ours)
        upgradeOrDiscard(db, connectionName);
    else if (mode == OpenMode::RequireSchema)
        discard(db, connectionName, noSchemaMessage(spec));
    return db;
}

} // namespace hostdb::detail
