#pragma once

#include <QString>

namespace db {

class Database;

// The session takes the rights of role where the database grants roles by
// membership, so entering one needs no password; without the role, or
// where there are no roles, the connecting user's rights stay. role is a
// plain name of the code's own, never a user's text.
void enterRole(Database& database, const QString& role);

} // namespace db
