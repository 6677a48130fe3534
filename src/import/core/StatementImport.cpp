/*
 * Routes one statement file to the reader of its layout: OFX, the statement sets (camt and MT940),
 * or fixed-width for everything else. The request is translated into the form that reader takes,
 * and the fixed-width result is turned into the outcome that the other two paths return directly.
 * Before any of them runs, the account's stored files are offered to readStored, which picks the
 * reader from each file's own bytes and not from the request's layout.
 */
#include "import/core/StatementImport.h"

#include "import/core/FebrabanProfiles.h"
#include "import/core/LayoutGuess.h"
#include "import/core/StatementSetImport.h"
#include "import/core/StoredKeys.h"

namespace importcore {

FixedWidthRequest fixedWidthRequest(const ImportRequest& request) {
    FixedWidthRequest fixed;
    const bool txt = request.layout == Layout::Txt;
    fixed.layout = txt ? FixedWidthRequest::Layout::Txt : FixedWidthRequest::Layout::Febraban;
    // A Txt file keeps the default profile; the bank code chooses one only for FEBRABAN.
    if (!txt)
        fixed.profile = febrabanProfileFor(request.bankCode);
    fixed.period = request.period;
    if (fixed.profile == FebrabanProfile::General)
        fixed.bankText = request.bankCode;
    fixed.account = request.account;
    return fixed;
}

OfxImportRequest ofxImportRequest(const ImportRequest& request) {
    OfxImportRequest ofx;
    ofx.period = request.period;
    ofx.bankText = request.bankCode;
    ofx.account = request.account;
    ofx.agency = request.agency;
    return ofx;
}

namespace {

FixedWidthRequest fixedWidthRequestOn(db::Database& database, const ImportRequest& request) {
    FixedWidthRequest fixed = fixedWidthRequest(request);
    fixed.bankLayout = febrabanLayoutFor(database, fixed.profile, request.bankCode);
    return fixed;
}

// A statement's stored file, whatever layout it came in, read as the
// account's import reads that layout now.
StatementFile readStored(db::Database& database, const QByteArray& bytes,
                         const ImportRequest& request) {
    const std::optional<Layout> layout = guessLayout(bytes);
    // Bytes of no recognised layout give an empty file, not an error.
    if (!layout)
        return {};
    if (*layout == Layout::Ofx)
        return ofxLinesOf(database, bytes, request.account);
    if (holdsStatementSet(*layout))
        return accountStatementsOf(database, bytes, *layout, request.account);
    ImportRequest stored = request;
    stored.layout = *layout;
    // The period asked for belongs to the new file and must not narrow what is read from a stored
    // one.
    stored.period = Period();
    return readFixedWidth(bytes, fixedWidthRequestOn(database, stored));
}

} // namespace

ImportOutcome importStatement(db::Database& database, const QByteArray& bytes,
                              const ImportRequest& request) {
    keyStoredStatements(database, request.account, [&](const QByteArray& stored) {
        return readStored(database, stored, request);
    });
    if (request.layout == Layout::Ofx)
        return ImportaOFX(database, bytes, ofxImportRequest(request));
    if (holdsStatementSet(request.layout))
        return importStatementSet(
            database, bytes, {request.layout, request.period, request.bankCode, request.account});
    const FixedWidthResult fixed =
        importFixedWidth(database, bytes, fixedWidthRequestOn(database, request));
    // The counts are copied before a stop is chosen, so a stopped outcome still reports them.
    ImportOutcome outcome;
    outcome.staged = fixed.staged;
    outcome.outsidePeriod = fixed.outsidePeriod;
    outcome.checks = fixed.checks;
    outcome.known = fixed.known;
    // With nothing staged, the known lines decide the reason: some known means AlreadyImported,
    // none means NoData. The Reconciled stop is reached only when something was staged.
    if (fixed.staged == 0 && !fixed.known.isEmpty()) {
        outcome.stop = ImportOutcome::Stop::AlreadyImported;
        outcome.message = alreadyImportedMessage();
    } else if (fixed.staged == 0) {
        outcome.stop = ImportOutcome::Stop::NoData;
        outcome.message = noDataMessage();
    } else if (fixed.checks.cancelled) {
        outcome.stop = ImportOutcome::Stop::Reconciled;
        outcome.message = reconciledDatesWarning(fixed.checks.reconciledDates);
    }
    return outcome;
}

} // namespace importcore
