#pragma once

#include <QString>

namespace importcore {

// The largest amount, in cents, that the statement and staging columns
// hold (numeric(15, 2)) on every backend. A file's amount beyond it is
// refused when the file is read, never rounded or left to the database.
constexpr qint64 MaxAmountCents = 999'999'999'999'999;

constexpr bool amountFits(qint64 cents) {
    return cents >= -MaxAmountCents && cents <= MaxAmountCents;
}

// "O valor 10.000.000.000.000,00 excede o limite de 9.999.999.999.999,99!"
QString amountOverLimit(qint64 cents);

} // namespace importcore
