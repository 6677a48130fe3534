/*
 * Turns a decimal text into cents by integer arithmetic alone, so no floating-point rounding
 * enters: "1234.5" runs through 1234 and 12345 to 123450.
 */
#include "import/core/DecimalAmount.h"

#include "import/core/AmountLimit.h"

namespace importcore {

std::optional<qint64> decimalCents(QStringView text, QChar separator) {
    const qsizetype point = text.indexOf(separator);
    const QStringView whole = point < 0 ? text : text.left(point);
    QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    // Refuses an empty text and a lone separator; ".5" goes on and gives 50.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // Surplus zeros go first: "1.500" gives 150, while "1.505" is refused.
    while (fraction.size() > 2 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (fraction.size() > 2)
        return std::nullopt;
    qint64 cents = 0;
    for (const QChar c : whole) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        cents = cents * 10 + (c.unicode() - '0');
        // Checked at each digit, so a long run of digits stops early.
        if (cents > MaxAmountCents)
            return std::nullopt;
    }
    for (int i = 0; i < 2; ++i) {
        int digit = 0;
        if (i < fraction.size()) {
            const QChar c = fraction.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            digit = c.unicode() - '0';
        }
        cents = cents * 10 + digit;
    }
    if (!amountFits(cents))
        return std::nullopt;
    return cents;
}

} // namespace importcore
