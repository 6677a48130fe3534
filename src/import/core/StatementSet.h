#pragma once

#include "import/core/StatementFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace importcore {

// One transaction of a batch entry, kept beside the entry's single line
// so that the review can list what the total is made of.
struct BatchDetail {
    int entryLine = 0; // file line of the entry it belongs to
    qint64 amountCents = 0;
    QString type; // "D" or "C"
    QString text;
    QString reference;
};

// A file that holds statements of several accounts (camt, MT940): each
// statement on its own, with its account's identification as the file
// writes it (accountId) and one declared statement. Lines are unsigned
// with "D"/"C" in type, as the fixed-width readers give them, and carry
// the bank's reference of the entry in id.
struct StatementSet {
    Layout layout = Layout::Camt;
    QList<StatementFile> statements; // in the file's order
    bool final = true;               // false: an intraday report, its figures may still change
    int pending = 0;                 // entries not yet booked, left out
    QList<BatchDetail> details;
};

// The identification as the register keeps it, for comparing: without
// blanks, upper-cased ("de89 3704…" and "DE893704…" are one account).
QString accountIdentification(const QString& text);

// The statements of `set` whose account is `identification`, as one file
// (lines and declared statements in the file's order); the file's opening
// is its first statement's and the totals its lines'. Empty lines and no
// statements when none is of that account.
StatementFile statementsOf(const StatementSet& set, const QString& identification);

// The accounts of the set, each once, in the order they first appear.
QStringList accountsOf(const StatementSet& set);

// Every statement of the set as one file, for reading its lines alone.
StatementFile allStatements(const StatementSet& set);

// The set read by the reader of `layout` (Camt or Mt940). Throws ReadError.
StatementSet readStatementSet(const QByteArray& bytes, Layout layout);

// Whether the layout's files are read as a StatementSet.
inline bool holdsStatementSet(Layout layout) {
    return layout == Layout::Camt || layout == Layout::Mt940;
}

// Shown for an intraday report (camt.052, MT942).
QString notFinalWarning();

// A line's history as staging keeps it: the column holds 400 characters.
constexpr int HistoryLength = 400;

} // namespace importcore
