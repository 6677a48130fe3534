/*
 * Writes the session's parameter rows in one transaction, after setting up the session itself.
 * Each statement goes through run(), whose errors fail() turns into one of two exceptions:
 * ReadOnly, which leads to a rollback and a false result, or HostError, which reaches the caller
 * after the rollback.
 */
#include "SessionParameters.h"
#include "Text.h"

#include "HostError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace orvexhost {

namespace {

// The database takes no writes: PostgreSQL's read_only_sql_transaction, or
// SQLite's SQLITE_READONLY (a number, not a five-character state).
bool readOnly(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    bool number = false;
    // The low byte holds SQLite's primary code, so an extended code such as 1032 (4 * 256 + 8)
    // also counts as read-only. The toInt() call must stand before the test of number, which it
    // sets.
    return code == QLatin1String("25006") || ((code.toInt(&number) & 0xff) == 8 && number);
}

// Private signal from fail() to the catch below, kept apart from HostError because a read-only
// database is not a failure.
struct ReadOnly {};

void fail(const QSqlError& error) {
    if (readOnly(error))
        throw ReadOnly();
    throw HostError(tr("Não foi possível gravar os parâmetros da sessão: %1").arg(error.text()));
}

void run(QSqlDatabase& connection, const QString& statement, const QVariantList& values = {}) {
    QSqlQuery query(connection);
    if (!query.prepare(statement))
        fail(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(query.lastError());
}

} // namespace

bool writeSessionParameters(QSqlDatabase& connection, int language, int company) {
    const QString insert =
        QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) values (?, ?, ?)");
    if (!connection.transaction())
        fail(connection.lastError());
    const auto settings = [&] {
        run(connection, QStringLiteral("select set_nls_parameters() from dual"));
        run(connection, QStringLiteral("select set_empresa(?) from dual"), {company});
    };
    try {
        settings();
        // Only % is a wildcard in LIKE; the asterisks are literal. The pattern covers both names
        // inserted below.
        run(connection, QStringLiteral("delete from orvex.orvex_session where name like '*BDE*%'"));
        run(connection, insert, {QStringLiteral("*BDE*LANGUAGE"), QString::number(language), 1});
        run(connection, insert,
            {QStringLiteral("*BDE*DEFAULT COMPANY"), QString::number(company), 2});
        if (!connection.commit())
            fail(connection.lastError());
    } catch (const ReadOnly&) {
        // The rollback may take the settings along: they are made again.
        connection.rollback();
        settings();
        return false;
    } catch (...) {
        // Undoes the delete and any insert already made, so that earlier rows survive a failed
        // run.
        connection.rollback();
        throw;
    }
    return true;
}

QString readOnlyNotice() {
    return tr("O banco de dados está aberto somente para leitura: as janelas abrem para "
              "consulta, mas nada pode ser gravado nele.");
}

} // namespace orvexhost
