#include "import/core/StatementImport.h"

#include "import/core/StatementSetImport.h"

namespace importcore {

FixedWidthRequest fixedWidthRequest(const ImportRequest& request) {
    FixedWidthRequest fixed;
    const bool txt = request.layout == Layout::Txt;
    fixed.layout = txt ? FixedWidthRequest::Layout::Txt : FixedWidthRequest::Layout::Febraban;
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

ImportOutcome importStatement(db::Database& database, const QByteArray& bytes,
                              const ImportRequest& request) {
    if (request.layout == Layout::Ofx)
        return ImportaOFX(database, bytes, ofxImportRequest(request));
    if (holdsStatementSet(request.layout))
        return importStatementSet(
            database, bytes, {request.layout, request.period, request.bankCode, request.account});
    const FixedWidthResult fixed = importFixedWidth(database, bytes, fixedWidthRequest(request));
    ImportOutcome outcome;
    outcome.staged = fixed.staged;
    outcome.outsidePeriod = fixed.outsidePeriod;
    outcome.checks = fixed.checks;
    if (fixed.staged == 0) {
        outcome.stop = ImportOutcome::Stop::NoData;
        outcome.message = noDataMessage();
    } else if (fixed.checks.cancelled) {
        outcome.stop = ImportOutcome::Stop::Reconciled;
        outcome.message = reconciledDatesWarning(fixed.checks.reconciledDates);
    }
    return outcome;
}

} // namespace importcore
