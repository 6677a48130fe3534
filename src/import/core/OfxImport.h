#pragma once

#include "import/core/ImportChecks.h"
#include "import/core/ReadOptions.h"

#include <QByteArray>
#include <QString>

namespace db {
class Database;
}

namespace importcore {

struct OfxImportRequest {
    Period period;
    QString bankText;   // the account's bank code as the statement list shows it
    double account = 0; // Sequencial_Conta_Corrente of the import dialog
    double agency = 0;  // sequencial_agencia of the dialog, 0 when none
};

struct OfxImportResult {
    enum class Stop {
        None,             // staged and checked: the review follows
        NoData,           // information box
        UnknownSpecies,   // error box; rolled back
        InvalidStructure, // error box; staging kept
        NoStatement,      // warning box: no statement of the account in the file
        InvalidAccount,   // error box: the file's account number is not a number
        Reconciled        // the checks' warning; rolled back, the dialog closes
    };
    Stop stop = Stop::None;
    QString message; // what to show, when stopped
    int staged = 0;
    int outsidePeriod = 0; // transactions of the statement the period leaves out
    CheckOutcome checks;
};

// ImportaOFX up to the review: the file is read with the account's OFX
// settings, the statement of the account chosen, its transactions of the
// period staged in a fresh transaction on `database`, and checked. A file
// the reader refuses (ReadError; one without <OFX> too) leaves staging as
// it was and no transaction open.
OfxImportResult ImportaOFX(db::Database& database, const QByteArray& bytes,
                           const OfxImportRequest& request);

} // namespace importcore
