/*
 * Turns the staging checks' verdict into the outcome: only a cancelled check sets the stop and its
 * warning; checks is filled either way.
 */
#include "import/core/ImportOutcome.h"

namespace importcore {

bool checkStaged(db::Database& database, const CheckOptions& options, ImportOutcome& result) {
    result.checks = ImportChecks(database).validaImportacao(options);
    if (!result.checks.cancelled)
        return true;
    result.stop = ImportOutcome::Stop::Reconciled;
    result.message = reconciledDatesWarning(result.checks.reconciledDates);
    return false;
}

} // namespace importcore
