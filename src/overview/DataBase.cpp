/*
 * Looks the connection up by name at each call and throws when it is absent, sparing callers a
 * null check.
 */
#include "overview/DataBase.h"

#include "db/Database.h"
#include "db/DatabaseError.h"

namespace overview {

db::Database& dataBase() {
    db::Database* database = db::Database::find(QStringLiteral("Data_Base"));
    if (database == nullptr)
        throw db::DatabaseError(QStringLiteral("Unknown database: Data_Base"));
    return *database;
}

} // namespace overview
