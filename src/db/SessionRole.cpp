/*
 * Looks the role up in pg_roles before switching to it, since PostgreSQL raises an error on "set
 * role" with an unknown name.
 */
#include "db/SessionRole.h"

#include "db/Database.h"
#include "db/Query.h"

namespace db {

void enterRole(Database& database, const QString& role) {
    if (!database.dialect().grantsRoles())
        return;
    Query query;
    query.setDatabaseName(database.databaseName());
    query.setSql(QStringLiteral("select count(*) n from pg_roles where rolname = :rolname"));
    query.setParam(QStringLiteral("rolname"), role);
    query.open();
    const bool exists = query.fieldByName(QStringLiteral("n")).asInteger() > 0;
    query.close();
    if (exists) {
        // "set role" takes no bound parameter, so the name is joined in.
        query.setSql(QStringLiteral("set role ") + role);
        query.execSQL();
    }
}

} // namespace db
