#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace hostdb::sqlite {

// One side of a reconciliation: a statement entry or a movement, reduced to
// what the matching compares. Empty direction, value or history never match.
struct MatchLine {
    qint64 id = 0;
    QString direction;             // "D" or "C"
    std::optional<qint64> cents;   // value in cents
    QString document;              // as matching compares it; empty: none
    std::optional<qint64> history; // bank history code
    bool clearing = false;         // movements: clears through the bank
};

struct MatchResult {
    // Per entry: index of its movement, or -1.
    QVector<int> entryPartner;
    // Per entry: paired with a movement of the same document but another value.
    QVector<bool> valueDiffers;
    // Per movement: index of its entry, or -1.
    QVector<int> movementPartner;
};

// Document text as the matching compares it: trimmed, upper case, and
// without leading zeros when it is a number.
QString matchDocument(const QString& document);

// Pairs entries (in id order) with movements (in date, id order) by the
// rules of hostdb/ROUTINES.md.
MatchResult matchLines(const QVector<MatchLine>& entries, const QVector<MatchLine>& movements);

} // namespace hostdb::sqlite
