#pragma once

#include "import/core/ImportChecks.h"
#include "import/core/LineKeys.h"

#include <QString>

namespace importcore {

// How a reader's run up to the review ended, whatever the layout.
struct ImportOutcome {
    enum class Stop {
        None,             // staged and checked: the review follows
        NoData,           // nothing of the period: an information
        UnknownSpecies,   // an error; rolled back
        InvalidStructure, // an error; nothing staged
        NoStatement,      // a warning: no statement of the account in the file
        InvalidAccount,   // an error: the file's account number is not a number
        Reconciled,       // the checks' warning; rolled back, the import ends
        AlreadyImported   // every line is stored already: an information
    };
    Stop stop = Stop::None;
    QString message; // what to show, when stopped
    int staged = 0;
    int outsidePeriod = 0; // lines of the statement the period leaves out
    KnownLines known;      // lines not staged since the account has them
    int pending = 0;       // camt: entries not yet booked, left out
    CheckOutcome checks;
};

// Runs the checks over what a reader staged into result; false when the
// account's reconciled days stop the import there.
bool checkStaged(db::Database& database, const CheckOptions& options, ImportOutcome& result);

} // namespace importcore
