/*
 * Asks the host's routines, in single selects from dual, which writes are denied to the user and
 * whether the session's company is permitted.
 */
#include "db/Direitos.h"

#include "db/Query.h"

namespace db {

Direitos LeDireitos(const QString& databaseName) {
    Query query;
    query.setDatabaseName(databaseName);
    query.setSql(QStringLiteral("SELECT COALESCE(get_no_insert(),0) NO_INSERT, "
                                "COALESCE(get_no_update(),0) NO_UPDATE, "
                                "COALESCE(get_no_delete(),0) NO_DELETE from DUAL"));
    query.open();
    // Only exactly 1 denies the right; COALESCE has already turned a null into 0.
    const auto flag = [&query](const char* name) {
        return query.fieldByName(QLatin1String(name)).asFloat() == 1;
    };
    return {flag("NO_INSERT"), flag("NO_UPDATE"), flag("NO_DELETE")};
}

std::optional<qint64> EmpresaNaoPermitida(const QString& databaseName) {
    Query query;
    query.setDatabaseName(databaseName);
    query.setSql(QStringLiteral("select get_empresa() EMPRESA,"
                                " permissao_empresa(get_empresa()) PERMITIDA from dual"));
    query.open();
    const Field& empresa = query.fieldByName(QStringLiteral("EMPRESA"));
    // The null test comes first because asInteger would report a missing company as 0. A null
    // PERMITIDA reads as 0 and therefore refuses the company.
    if (empresa.isNull() || query.fieldByName(QStringLiteral("PERMITIDA")).asFloat() == 1)
        return std::nullopt;
    return empresa.asInteger();
}

} // namespace db
