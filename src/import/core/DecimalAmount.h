#pragma once

#include <QStringView>

#include <optional>

namespace importcore {

// An unsigned amount written with `separator` before its cents and no
// thousands separator ("1234.5", "1234,56", "12,"), in cents. Nothing for
// any other text, for more than two decimals that are not zeros, and for
// an amount past the limit of an amount: never a rounded or cut one.
std::optional<qint64> decimalCents(QStringView text, QChar separator);

} // namespace importcore
