#include "hostdb/Opening.h"

#include <QSqlError>
#include <QSqlQuery>

namespace hostdb::detail {

namespace {

// A value for libpq's key=value list, quoted so that blanks survive.
QString quoted(QString value) {
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

bool run(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    return query.exec(sql);
}

} // namespace

QSqlDatabase openPostgres(const ConnectionSpec& spec, const QString& connectionName,
                          const QString& user, OpenMode mode) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(spec.host);
    if (spec.port != -1)
        db.setPort(spec.port);
    db.setDatabaseName(spec.database);
    db.setUserName(spec.user.isEmpty() ? user : spec.user);
    // Empty: libpq falls back to PGPASSWORD and ~/.pgpass by itself.
    db.setPassword(spec.password);
    QStringList options;
    if (!spec.options.contains(QStringLiteral("connect_timeout")))
        options << QStringLiteral("connect_timeout=10");
    // The server's notices (an upgrade that finds its step done) are for
    // its log, not for the clerk's console.
    if (!spec.options.contains(QStringLiteral("options")))
        options << QStringLiteral("options=") +
                       quoted(QStringLiteral("-c client_min_messages=warning"));
    for (auto it = spec.options.cbegin(); it != spec.options.cend(); ++it)
        options << it.key() + QLatin1Char('=') + quoted(it.value());
    db.setConnectOptions(options.join(QLatin1Char(';')));

    ConnectionSpec shown = spec;
    if (shown.user.isEmpty())
        shown.user = user;
    if (!db.open()) {
        // libpq's text names host, user and database, never the password.
        const QString why = db.lastError().databaseText().trimmed();
        discard(db, connectionName,
                tr("Não foi possível conectar ao servidor do banco de dados (%1): %2")
                    .arg(shown.describe(), why));
    }

    // Text-bound dates arrive as dd/mm/yyyy; results stay ISO.
    run(db, QStringLiteral("set datestyle to 'ISO, DMY'"));
    const bool ours = hasSchemaOrDiscard(db, connectionName);
    if (ours) {
        // An older database gets today's cleaning before it runs.
        upgradeOrDiscard(db, connectionName);
        run(db, QStringLiteral("select limpa_sessao()"));
    } else if (mode == OpenMode::RequireSchema)
        discard(db, connectionName, noSchemaMessage(shown));
    return db;
}

} // namespace hostdb::detail
