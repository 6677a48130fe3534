#pragma once

#include "host/Services.h"
#include "import/core/ImportChecks.h"
#include "import/core/StatementImport.h"

#include <QByteArray>
#include <QString>

namespace db {
class Database;
}

namespace importdialog {

// The layouts of the dialog's "Layout do Arquivo", in item order.
enum class Layout { Febraban = 0, Ofx = 1, Txt = 2, Camt = 3, Mt940 = 4 };

// The layout the readers know an item by.
importcore::Layout readerLayout(Layout item);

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

// Runs the reader of the layout on the file's bytes up to the review, on
// `database`. A file the reader refuses is a Stay with its error.
ReaderOutcome importa(db::Database& database, const QByteArray& bytes,
                      const importcore::ImportRequest& request);

} // namespace importdialog
