#pragma once

#include "import/core/TextLines.h"

#include <QDate>
#include <QString>

#include <optional>

namespace importcore {

// Fields of a fixed-width line. Numbers are unsigned digit strings (blanks
// around them allowed); anything else stops the reading with the module's
// conversion message and the place of the field.

// Every line of a layout has exactly this many characters.
void requireLength(const FixedLine& line, int length);

qint64 numberAt(const FixedLine& line, int first, int last);
// Two implied decimals: the digits are the cents; more than the database
// holds (MaxAmountCents) is refused.
qint64 centsAt(const FixedLine& line, int first, int last);
// A number that may be left blank: nothing then.
std::optional<qint64> optionalNumberAt(const FixedLine& line, int first, int last);
// Day, month and four-digit year (DDMMYYYY). A day no reader takes
// (readableDay) is refused as well.
QDate dateAt(const FixedLine& line, int first);
// Day, month and two-digit year of this century (DDMMYY).
QDate shortDateAt(const FixedLine& line, int first);

inline QString textAt(const FixedLine& line, int first, int last) {
    return line.columns(first, last).toString();
}

// One column's character as text; shared, not allocated, for ASCII.
QString characterAt(const FixedLine& line, int column);

} // namespace importcore
