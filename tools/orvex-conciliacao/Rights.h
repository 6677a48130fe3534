#pragma once

namespace db {
class Database;
}

namespace orvexcli {

// What a command writes, and so which of the user's rights it needs: the
// rights the windows read for the same work.
enum class Writes {
    Statements,     // import: new statements
    Rule,           // regras --adiciona, taxas --adiciona: a new rule
    RuleRemoval,    // taxas --exclui: a rule taken away
    Reconciliation, // conciliar: the day's statement altered
};

// Throws Refusal, naming the session's user, when the user lacks the right.
void requireRight(db::Database& database, Writes what);

} // namespace orvexcli
