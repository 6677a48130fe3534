#pragma once

#include <QDate>
#include <QString>

namespace importcore {

// The three ways FEBRABAN files are read, chosen by the account's bank.
enum class FebrabanProfile { Bank237, Bank637, General };

// The profile for the bank code as the statement list shows it: only the
// exact texts "237" and "637" have profiles of their own.
FebrabanProfile febrabanProfileFor(const QString& bankCode);

// Entries dated from `first` to `last`, both included. By default the
// whole file.
struct Period {
    QDate first{1890, 1, 1};
    QDate last{2300, 1, 1};
    bool contains(const QDate& date) const { return date >= first && date <= last; }
};

struct ReadOptions {
    FebrabanProfile profile = FebrabanProfile::General;
    Period period;
};

} // namespace importcore
