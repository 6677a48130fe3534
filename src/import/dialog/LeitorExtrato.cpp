/*
 * Stands between the dialog and the import core: the dialog's layout item is translated on the way
 * in, and the core's result on the way out. Both a stop reported in the result and a ReadError
 * become a ReaderOutcome, so the dialog has one value to act on.
 */
#include "import/dialog/LeitorExtrato.h"

#include "import/core/LineKeys.h"
#include "import/core/StatementFile.h"

namespace importdialog {

namespace {

using importcore::ImportOutcome;

ReaderOutcome stay(host::Icon icon, const QString& message) {
    return {ReaderOutcome::Next::Stay, icon, message, {}};
}

ReaderOutcome outcomeOf(const ImportOutcome& result) {
    using Stop = ImportOutcome::Stop;
    switch (result.stop) {
    case Stop::None: {
        // The defaults already say Review with no message, so the checks are what remains to be
        // filled in.
        ReaderOutcome outcome;
        outcome.checks = result.checks.options;
        return outcome;
    }
    case Stop::NoData:
        return stay(host::Icon::Information, result.message);
    case Stop::AlreadyImported: {
        // The note goes on a line of its own, and an empty one adds no line break.
        const QString known = importcore::knownLinesNote(result.known);
        return stay(host::Icon::Information,
                    known.isEmpty() ? result.message : result.message + QLatin1Char('\n') + known);
    }
    case Stop::NoStatement:
        return stay(host::Icon::Warning, result.message);
    case Stop::UnknownSpecies:
    case Stop::InvalidStructure:
    case Stop::InvalidAccount:
        return stay(host::Icon::Error, result.message);
    // The one stop that also closes the dialog; the others leave it open for another file.
    case Stop::Reconciled:
        return {ReaderOutcome::Next::Close, host::Icon::Warning, result.message, {}};
    }
    return {};
}

} // namespace

importcore::Layout readerLayout(Layout item) {
    switch (item) {
    case Layout::Ofx:
        return importcore::Layout::Ofx;
    case Layout::Txt:
        return importcore::Layout::Txt;
    case Layout::Camt:
        return importcore::Layout::Camt;
    case Layout::Mt940:
        return importcore::Layout::Mt940;
    // Leaves the switch for the return below, which also serves a number that is no item, such as
    // the -1 of a group with nothing checked.
    case Layout::Febraban:
        break;
    }
    return importcore::Layout::Febraban;
}

ReaderOutcome importa(db::Database& database, const QByteArray& bytes,
                      const importcore::ImportRequest& request) {
    try {
        return outcomeOf(importcore::importStatement(database, bytes, request));
    } catch (const importcore::ReadError& error) {
        return stay(host::Icon::Error, error.text());
    }
}

} // namespace importdialog
