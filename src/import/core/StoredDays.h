#pragma once

#include "import/core/DeclaredBalances.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace importcore {

// The account's statement of a day the staging holds lines of.
struct StoredDay {
    qint64 id = 0;
    bool imported = false; // from a file; otherwise keyed by hand
    bool reconciled = false;
    std::optional<qint64> openingCents, closingCents; // as the bank declared them
};
using StoredDays = QMap<QDate, StoredDay>;

// Of every staged day that has one.
StoredDays storedDays(db::Database& database, double account);

// The account has a statement of that day keyed by hand.
bool keyedByHand(db::Database& database, double account, const QDate& day);

// The staged lines of those days, one a line: "20/05/2013: APLIC AUT MAIS
// 7.085,82 D".
QString stagedLinesOf(db::Database& database, const QList<QDate>& days);

// Takes the staged lines of those days out of the import.
void leaveOut(db::Database& database, const QList<QDate>& days);

// Back to open, as undoing the day's reconciliation does.
void reopen(db::Database& database, qint64 statement);

// The balances a newer file declares for a stored day. A file's first day
// may start after lines the stored one has (its opening is where the bank
// cut an earlier file) and its last day may end before lines still to
// come: an opening there replaces only one not declared, a closing there
// also one the next stored day does not open with (no file went past the
// day to declare where it ended).
void updateDeclaredBalances(db::Database& database, double account, const QDate& day,
                            const StoredDay& stored, const DayBalances& balances);

// The entries just written (keys from `firstNew`) to a stored statement
// that agree in everything with one it had are added to that one, as the
// write sums the lines of one import.
void mergeEntries(db::Database& database, qint64 statement, qint64 firstNew);

// The keys of the staged lines under the account's statements of their
// days; the staged lines are all of that account.
void storeLineKeys(db::Database& database, double account);

} // namespace importcore
