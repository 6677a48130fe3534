/*
 * Builds the refusal text for an amount beyond the limit, working in whole cents so that no
 * rounding occurs.
 */
#include "import/core/AmountLimit.h"
#include "import/core/Texto.h"

namespace importcore {

namespace {

// Cents as the clerk reads them: "-1.234,56".
QString brazilian(qint64 cents) {
    // Negating as unsigned also covers the lowest qint64, whose magnitude has no signed form.
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    QString units = QString::number(magnitude / 100);
    // Working from the right, "1234567" gets points at 4 and 1: "1.234.567".
    for (qsizetype at = units.size() - 3; at > 0; at -= 3)
        units.insert(at, QLatin1Char('.'));
    return (cents < 0 ? QStringLiteral("-") : QString()) + units + QLatin1Char(',') +
           QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QString amountOverLimit(qint64 cents) {
    return Texto::tr("O valor %1 excede o limite de %2!")
        .arg(brazilian(cents), brazilian(MaxAmountCents));
}

} // namespace importcore
