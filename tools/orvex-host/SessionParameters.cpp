#include "SessionParameters.h"
#include "Text.h"

#include "HostError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace orvexhost {

namespace {

void run(QSqlDatabase& connection, const QString& statement, const QVariantList& values = {}) {
    QSqlQuery query(connection);
    if (!query.prepare(statement)) {
        throw HostError(tr("Não foi possível gravar os parâmetros da sessão: %1")
                            .arg(query.lastError().text()));
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        throw HostError(tr("Não foi possível gravar os parâmetros da sessão: %1")
                            .arg(query.lastError().text()));
    }
}

} // namespace

void writeSessionParameters(QSqlDatabase& connection, int language, int company) {
    const QString insert =
        QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) values (?, ?, ?)");
    if (!connection.transaction()) {
        throw HostError(tr("Não foi possível gravar os parâmetros da sessão: %1")
                            .arg(connection.lastError().text()));
    }
    try {
        run(connection, QStringLiteral("select set_nls_parameters() from dual"));
        run(connection, QStringLiteral("select set_empresa(?) from dual"), {company});
        run(connection, QStringLiteral("delete from orvex.orvex_session where name like '*BDE*%'"));
        run(connection, insert, {QStringLiteral("*BDE*LANGUAGE"), QString::number(language), 1});
        run(connection, insert,
            {QStringLiteral("*BDE*DEFAULT COMPANY"), QString::number(company), 2});
    } catch (...) {
        connection.rollback();
        throw;
    }
    if (!connection.commit()) {
        throw HostError(tr("Não foi possível gravar os parâmetros da sessão: %1")
                            .arg(connection.lastError().text()));
    }
}

} // namespace orvexhost
