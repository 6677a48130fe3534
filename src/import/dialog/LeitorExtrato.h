#pragma once

#include "host/Services.h"
#include "import/core/ImportChecks.h"
#include "import/core/ReadOptions.h"

#include <QByteArray>
#include <QString>

namespace db {
class Database;
}

namespace importdialog {

// The layouts of the dialog's "Layout do Arquivo", in item order.
enum class Layout { Febraban = 0, Ofx = 1, Txt = 2 };

// Which reader imports a file of that layout for an account of that bank.
struct ReaderChoice {
    Layout layout = Layout::Febraban;
    importcore::FebrabanProfile profile = importcore::FebrabanProfile::General; // FEBRABAN only
    bool passesBankText = true; // the 237 and 637 profiles use their own code
    bool operator==(const ReaderChoice&) const = default;
};

// bankCode is the statement list's bank label as it reads: only the exact
// texts "237" and "637" have FEBRABAN profiles of their own.
ReaderChoice escolheLeitor(Layout layout, const QString& bankCode);

struct ImportRequest {
    Layout layout = Layout::Febraban;
    QString bankCode;
    importcore::Period period;
    double account = 0; // Sequencial_Conta_Corrente
    double agency = 0;  // sequencial_agencia, 0 when none
};

// How a reader's run ended for the dialog.
struct ReaderOutcome {
    enum class Next {
        Review, // staged and checked: the review follows
        Stay,   // stopped with the message; the dialog stays open
        Close   // stopped with the message; the dialog closes
    };
    Next next = Next::Review;
    host::Icon icon = host::Icon::Information;
    QString message;
    importcore::CheckOptions checks; // what the reader checked, for the review's re-check
};

// Runs the chosen reader on the file's bytes up to the review, on
// `database`. A file the reader refuses is a Stay with its error.
ReaderOutcome importa(db::Database& database, const QByteArray& bytes,
                      const ImportRequest& request);

} // namespace importdialog
