#pragma once

#include "import/core/StatementSet.h"

#include <QStringList>

// A statement set as text, one row per statement and per line, so that a
// test compares the whole of what a reader made of a file at once.
inline QStringList goldenOf(const importcore::StatementSet& set) {
    const auto money = [](const std::optional<qint64>& cents) {
        return cents ? QString::number(double(*cents) / 100, 'f', 2) : QStringLiteral("-");
    };
    QStringList rows;
    if (!set.final)
        rows << QStringLiteral("not final");
    if (set.pending > 0)
        rows << QStringLiteral("pending %1").arg(set.pending);
    for (const importcore::StatementFile& s : set.statements) {
        const importcore::DeclaredStatement d = s.statements.value(0);
        rows << QStringLiteral("%1 open %2 close %3 %4")
                    .arg(s.accountId, money(d.openingCents), money(d.closingCents),
                         d.closingDate.toString(Qt::ISODate));
        for (const importcore::StatementLine& l : s.lines)
            rows << QStringLiteral("  %1 %2 %3 [%4] %5")
                        .arg(l.date.toString(Qt::ISODate), l.type, money(l.amountCents), l.id,
                             l.history);
    }
    for (const importcore::BatchDetail& b : set.details)
        rows << QStringLiteral("  detail %1 %2 %3 [%4] %5")
                    .arg(b.entryLine)
                    .arg(b.type, money(b.amountCents), b.reference, b.text);
    return rows;
}
