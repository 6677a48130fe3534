#pragma once

#include "reconciliation/core/ContaPorNumero.h"

namespace db {
class Database;
}

namespace orvexcli {

// The account the windows would take for the number typed in the company:
// the company must be one the user may see (the windows' company list), and
// exactly one active account of it must carry the number (or
// "NUMERO-DIGITO"). Throws CliError naming what is wrong.
reconciliation::ContaCorrente resolveAccount(db::Database& database, int empresa,
                                             const QString& numero);

} // namespace orvexcli
