#pragma once

#include "db/Database.h"
#include "db/Query.h"

#include <QStringList>

namespace importcore {

// One statement on the import's connection, which need not be Data_Base.
struct Statement {
    Statement(db::Database& database, const QStringList& sql) {
        query.setDatabaseName(database.databaseName());
        query.setSql(sql);
    }
    db::Query query;
};

} // namespace importcore
