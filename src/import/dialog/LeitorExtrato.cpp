#include "import/dialog/LeitorExtrato.h"

#include "import/core/FixedWidthImport.h"
#include "import/core/OfxImport.h"
#include "import/core/StatementFile.h"

namespace importdialog {

namespace {

using importcore::FebrabanProfile;
using importcore::FixedWidthRequest;
using importcore::OfxImportResult;

ReaderOutcome stay(host::Icon icon, const QString& message) {
    return {ReaderOutcome::Next::Stay, icon, message, {}};
}

ReaderOutcome review(const importcore::CheckOutcome& checks) {
    ReaderOutcome outcome;
    outcome.checks = checks.options;
    return outcome;
}

ReaderOutcome ofxOutcome(const OfxImportResult& result) {
    using Stop = OfxImportResult::Stop;
    switch (result.stop) {
    case Stop::None:
        return review(result.checks);
    case Stop::NoData:
        return stay(host::Icon::Information, result.message);
    case Stop::NoStatement:
        return stay(host::Icon::Warning, result.message);
    case Stop::UnknownSpecies:
    case Stop::InvalidStructure:
    case Stop::InvalidAccount:
        return stay(host::Icon::Error, result.message);
    case Stop::Reconciled:
        return {ReaderOutcome::Next::Close, host::Icon::Warning, result.message, {}};
    }
    return {};
}

ReaderOutcome run(db::Database& database, const QByteArray& bytes, const ImportRequest& request,
                  const ReaderChoice& choice) {
    const QString bankText = choice.passesBankText ? request.bankCode : QString();
    if (choice.layout == Layout::Ofx) {
        importcore::OfxImportRequest ofx;
        ofx.period = request.period;
        ofx.bankText = bankText;
        ofx.account = request.account;
        ofx.agency = request.agency;
        return ofxOutcome(importcore::ImportaOFX(database, bytes, ofx));
    }
    FixedWidthRequest fixed;
    fixed.layout = choice.layout == Layout::Txt ? FixedWidthRequest::Layout::Txt
                                                : FixedWidthRequest::Layout::Febraban;
    fixed.profile = choice.profile;
    fixed.period = request.period;
    fixed.bankText = bankText;
    fixed.account = request.account;
    const importcore::FixedWidthResult result =
        importcore::importFixedWidth(database, bytes, fixed);
    if (result.staged == 0)
        return stay(host::Icon::Information, importcore::noDataMessage());
    return review(result.checks);
}

} // namespace

ReaderChoice escolheLeitor(Layout layout, const QString& bankCode) {
    ReaderChoice choice;
    choice.layout = layout;
    if (layout == Layout::Febraban) {
        choice.profile = importcore::febrabanProfileFor(bankCode);
        choice.passesBankText = choice.profile == FebrabanProfile::General;
    }
    return choice;
}

ReaderOutcome importa(db::Database& database, const QByteArray& bytes,
                      const ImportRequest& request) {
    try {
        return run(database, bytes, request, escolheLeitor(request.layout, request.bankCode));
    } catch (const importcore::ReadError& error) {
        return stay(host::Icon::Error, error.text());
    }
}

} // namespace importdialog
