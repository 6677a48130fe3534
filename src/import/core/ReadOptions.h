#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace importcore {

// The three ways FEBRABAN files are read, chosen by the account's bank.
enum class FebrabanProfile { Bank237, Bank637, General };

// The profile for the bank code as the statement list shows it: only the
// exact texts "237" and "637" have profiles of their own.
FebrabanProfile febrabanProfileFor(const QString& bankCode);

// Where a FEBRABAN 240 file keeps what varies from bank to bank; columns
// count from 1, both ends included.
struct FebrabanLayout {
    int historyFirst = 181, historyLast = 201;
    int documentFirst = 202, documentLast = 240;
    // The account's check digit is in column 72 when 71 is blank.
    bool accountDigitIn72 = false;
    // Whether the trailer declares the closing balance, and the totals.
    bool declaresClosing = true;
    bool declaresTotals = true;
};

// The layout a profile reads when its bank has none of its own.
FebrabanLayout builtInLayout(FebrabanProfile profile);

// Entries dated from `first` to `last`, both included. By default the
// whole file: the days a reader takes at all.
struct Period {
    QDate first{1890, 1, 1};
    QDate last{2300, 1, 1};
    bool contains(const QDate& date) const { return date >= first && date <= last; }
};

// Whether a reader takes an entry of that day. One dated outside is
// refused, so that only a period asked for leaves entries out.
inline bool readableDay(const QDate& day) {
    return Period().contains(day);
}
// "01/01/1890", "01/01/2300": the readable days' ends as the messages show them.
QString firstReadableDay();
QString lastReadableDay();

struct ReadOptions {
    FebrabanProfile profile = FebrabanProfile::General;
    Period period;
    // The bank's own layout, from its profile row; else the profile's.
    std::optional<FebrabanLayout> layout = std::nullopt;
};

} // namespace importcore
