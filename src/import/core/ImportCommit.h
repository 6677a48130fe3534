#pragma once

#include "import/core/DeclaredBalances.h"
#include "import/core/LineKeys.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace db {
class Database;
}

namespace importcore {

// What writing a checked import came to.
struct CommitOutcome {
    enum class Stop {
        None,            // written and committed
        ReconciledDates, // warning: the file has entries on reconciled days
        StatementExists, // warning: a statement exists for a staged day
        Inconsistencies, // no message: inconsistencies remain
        Failed,          // "Processo Cancelado!" and the database's text; rolled back
        AlreadyImported  // an information: another import wrote every line meanwhile
    };
    Stop stop = Stop::None;
    QString message;        // what to show; for None the success message
    QString datasReabertas; // DataConciliada: stays empty, no import adds to a statement
    int headers = 0;        // statement headers created
    int entries = 0;        // statement entries written
    KnownLines known;       // lines another import wrote while this one was reviewed
    // New lines of reconciled days, one a line (stagedLinesOf): refused,
    // or left out and the rest written.
    QString reconciledLines;
    QList<QDate> reopened; // reconciled days reopened to take their new lines
};

// What the write does with new lines of a day already reconciled.
enum class OnReconciled {
    Refuse,   // writes nothing and lists them
    LeaveOut, // writes the rest and lists them
    Reopen    // the day goes back to open, as undoing its reconciliation does, and takes them
};

// The staged lines of the reconciled days the checks listed, one a line
// (stagedLinesOf); empty when none.
QString newLinesOfReconciledDays(db::Database& database);

// The review's write: on the import's connection and transaction, one
// statement header per account and day of the matched view (storing
// `arquivo`, the bytes read at import), one entry per view row, all or
// nothing, and each written line's key. A day the account has an imported
// statement of, open or divergent, takes the new lines (an entry that
// agrees with one it has is added to that one) and the newer file's
// declared balances. Refuses, without writing, while reconciled days are
// listed (unless told otherwise), a statement keyed by hand exists for a
// staged day, or inconsistencies remain. Lines another import wrote in the
// meantime are left out. Imports of
// one account take turns from the existing-statement check to the commit
// (on every backend and connection), so of two imports of one file the
// second is refused; an import only adds entries to headers it created.
// Once written, the staging tables are empty. Reads the view once.
// `progress`, when given, is told the number of the write's statements
// run so far: 0 once the turn is taken and the checks passed, then after
// each header, its stored file, and the entries; a caller may show it (or
// a test stop there). Each header keeps the balances `saldos` give its
// day, as the bank declared them.
using CommitProgress = std::function<void(int statements)>;
CommitOutcome gravaExtratos(db::Database& database, const QByteArray& arquivo,
                            const CommitProgress& progress = {}, const DayBalances& saldos = {},
                            OnReconciled onReconciled = OnReconciled::Refuse);

// The inconsistency list (Q_Inconsistencias): distinct error, solution and
// type word, ordered by the type word.
struct InconsistencyListRow {
    QString erro;
    QString solucao;
    QString tipo; // "Banco", "Agência", "Conta", ...
};
QList<InconsistencyListRow> listaInconsistencias(db::Database& database);

} // namespace importcore
