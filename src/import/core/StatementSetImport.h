#pragma once

#include "import/core/ImportOutcome.h"
#include "import/core/ReadOptions.h"
#include "import/core/Staging.h"
#include "import/core/StatementSet.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace importcore {

// An account of the register as the statements of a camt or MT940 file
// name it: by its identification for those files (IBAN or another).
struct IdentifiedAccount {
    double key = 0; // sequencial_conta_corrente
    QString identification;
    StagedAccount staged; // its bank, agency and number as the register holds them
};

// The account of that key; nothing when there is none.
std::optional<IdentifiedAccount> accountByKey(db::Database& database, double account);
// The active account of the company with that identification (compared
// without blanks and case); nothing when none or more than one has it.
std::optional<IdentifiedAccount> accountByIdentification(db::Database& database, int empresa,
                                                         const QString& identification);

struct StatementSetRequest {
    Layout layout = Layout::Camt;
    Period period;
    QString bankText;   // the account's bank code, for the messages
    double account = 0; // the account the clerk imports into
};

// Shown when an account has no identification for these files.
QString noIdentificationMessage();

// The chosen account's statements of a camt or MT940 file, their lines
// keyed; none when the account has no identification.
StatementFile accountStatementsOf(db::Database& database, const QByteArray& bytes, Layout layout,
                                  double account);

// A camt or MT940 file up to the review: read, the statements of the
// chosen account (by its identification) staged under it in a fresh
// transaction on `database`, and checked. A file without a statement of
// the account is a NoStatement stop; one the reader refuses throws
// ReadError and leaves staging as it was.
ImportOutcome importStatementSet(db::Database& database, const QByteArray& bytes,
                                 const StatementSetRequest& request);

} // namespace importcore
