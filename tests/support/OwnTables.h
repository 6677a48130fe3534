#pragma once

#include "db/Dialect.h"

#include <QSqlDatabase>
#include <QString>

// A test's statement over the import's tables of the connection's own rows,
// which it names as the host declares them (orvex_fin.temp_extrato_bancario,
// orvex_fin.temp_erro_extrato_bancario, orvex.clausula_in): the names as
// that connection reaches them.
inline QString onOwnTables(const QSqlDatabase& db, QString sql) {
    const std::unique_ptr<db::Dialect> dialect = db::Dialect::forConnection(db);
    for (const char* declared : {"orvex_fin.temp_extrato_bancario",
                                 "orvex_fin.temp_erro_extrato_bancario", "orvex.clausula_in"})
        sql.replace(QLatin1String(declared), dialect->ownTable(QLatin1String(declared)),
                    Qt::CaseInsensitive);
    return sql;
}
