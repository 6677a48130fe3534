/*
 * Cuts typed values out of a fixed-width line by column numbers that start at 1 and include both
 * ends. The public readers share a few private steps: numbers go through digits, dates through
 * dayMonthYear, and refusals leave through refuse, which throws a ReadError with the line and the
 * field's first column. A caller therefore gets a usable value or an exception, and has no error
 * code to test.
 */
#include "import/core/FixedFields.h"
#include "import/core/Texto.h"

#include "import/core/AmountLimit.h"
#include "import/core/ReadOptions.h"
#include "import/core/StatementFile.h"

#include <array>
#include <limits>

namespace importcore {

namespace {

[[noreturn]] void refuse(const FixedLine& line, int column, const QString& message) {
    throw ReadError(line.number(), column, message);
}

[[noreturn]] void notANumber(const FixedLine& line, int first, QStringView text) {
    refuse(line, first, Texto::tr("'%1' não é um valor numérico válido").arg(text.toString()));
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The digits as a number, or -1 when they are not all digits or overflow.
qint64 digits(QStringView text) {
    // Outer blanks are dropped here, but a blank between digits is refused: " 12 " gives 12, "1 2"
    // gives -1.
    text = text.trimmed();
    if (text.isEmpty())
        return -1;
    qint64 value = 0;
    for (const QChar c : text) {
        if (!isAsciiDigit(c))
            return -1;
        const int digit = c.unicode() - '0';
        // Tested before multiplying, as signed overflow is undefined. With value
        // 922337203685477580 a next digit 7 still fits, while 8 lowers the bound to
        // 922337203685477579 and is refused.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return -1;
        value = value * 10 + digit;
    }
    return value;
}

QDate dayMonthYear(const FixedLine& line, int first, int yearDigits, int century) {
    const int last = first + 3 + yearDigits;
    const QStringView text = line.columns(first, last);
    // Each character is checked because digits() trims: without this a day written " 5" would pass
    // as 5.
    auto part = [&](int from, int size) {
        const QStringView piece = text.mid(from, size);
        for (const QChar c : piece)
            if (!isAsciiDigit(c))
                return -1;
        return int(digits(piece));
    };
    const int day = part(0, 2), month = part(2, 2), year = part(4, yearDigits);
    const QDate date =
        day < 0 || month < 0 || year < 0 ? QDate() : QDate(century + year, month, day);
    if (!date.isValid())
        refuse(line, first, Texto::tr("'%1' não é uma data válida").arg(text.toString()));
    if (!readableDay(date))
        refuse(line, first,
               Texto::tr("'%1' não é uma data entre %2 e %3")
                   .arg(text.toString(), firstReadableDay(), lastReadableDay()));
    return date;
}

} // namespace

void requireLength(const FixedLine& line, int length) {
    // Points at the first missing or surplus column: a line of 238 where 240 are due is refused at
    // column 239, one of 242 at column 241.
    if (line.length() != length)
        refuse(line, std::min(line.length(), length) + 1,
               Texto::tr("Estrutura do arquivo inválida!"));
}

qint64 numberAt(const FixedLine& line, int first, int last) {
    const QStringView text = line.columns(first, last);
    const qint64 value = digits(text);
    if (value < 0)
        notANumber(line, first, text);
    return value;
}

qint64 centsAt(const FixedLine& line, int first, int last) {
    const qint64 cents = numberAt(line, first, last);
    if (!amountFits(cents))
        refuse(line, first, amountOverLimit(cents));
    return cents;
}

std::optional<qint64> optionalNumberAt(const FixedLine& line, int first, int last) {
    if (line.columns(first, last).trimmed().isEmpty())
        return std::nullopt;
    return numberAt(line, first, last);
}

QString characterAt(const FixedLine& line, int column) {
    // Built once, on the first call; later calls hand out copies that share the same text.
    static const auto ascii = [] {
        std::array<QString, 128> texts;
        for (int c = 0; c < 128; ++c)
            texts[size_t(c)] = QString(QChar(c));
        return texts;
    }();
    const QStringView text = line.column(column);
    if (text.size() == 1 && text[0].unicode() < 128)
        return ascii[text[0].unicode()];
    return text.toString();
}

QDate dateAt(const FixedLine& line, int first) {
    return dayMonthYear(line, first, 4, 0);
}

QDate shortDateAt(const FixedLine& line, int first) {
    return dayMonthYear(line, first, 2, 2000);
}

} // namespace importcore
