/*
 * Turns the text of OFX elements into amounts in cents, dates, resolved strings and split account
 * numbers. The conversions keep no state between calls, and amounts and dates come back as
 * std::nullopt when the text does not fit. A written amount goes through ofxAmountCents, which
 * takes off currency, blanks and sign, and then through numberCents, which tells the decimal mark
 * from the group mark. ofxPlainAmountCents instead reads the bare form in one pass over the bytes.
 * Both compute in integers, so no floating-point rounding enters an amount.
 */
#include "import/core/OfxValues.h"

#include <limits>

namespace importcore {

namespace {

// ASCII digits alone, because numberCents computes with c.unicode() - '0'; QChar::isDigit would
// also admit digits of other scripts and give wrong values.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSeparator(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// Blanks of every kind, currency signs and the letters written with them
// ("R$", "US$", "BRL"): what may stand around the number.
bool isDecoration(QChar c) {
    return c.isSpace() || c.category() == QChar::Symbol_Currency ||
           (c.isLetter() && c.unicode() < 0x80);
}

// Digits and separators of the number alone, no sign; cents or nothing.
std::optional<qint64> numberCents(QStringView number) {
    if (number.isEmpty())
        return std::nullopt;
    // The decimal mark is the last separator, unless that one is the only
    // kind present and repeated or followed by three digits after another
    // group: "1.234.567" has none.
    const qsizetype lastSep =
        std::max(number.lastIndexOf(QLatin1Char('.')), number.lastIndexOf(QLatin1Char(',')));
    qsizetype decimalAt = -1;
    QChar groupMark;
    if (lastSep >= 0) {
        const QChar mark = number.at(lastSep);
        const QChar other = mark == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
        if (number.contains(other)) {
            // With both marks present the later one is the decimal: "1.234,56" splits into "1.234"
            // and "56" and gives 123456 cents.
            decimalAt = lastSep;
            groupMark = other;
        } else if (number.count(mark) == 1) {
            // A lone mark is taken as decimal even before three digits, so "1.234" is refused
            // below for its third decimal rather than read as 1234.
            decimalAt = lastSep;
        } else {
            groupMark = mark;
        }
    }
    const QStringView integral = decimalAt >= 0 ? number.left(decimalAt) : number;
    const QStringView decimals = decimalAt >= 0 ? number.mid(decimalAt + 1) : QStringView();

    qint64 units = 0;
    int digits = 0;
    if (!groupMark.isNull()) {
        // Thousands groups: 1 to 3 digits, then groups of exactly three.
        const auto groups = integral.split(groupMark);
        // One misplaced group refuses the whole number: in "12.34,56" the second group has two
        // digits.
        for (qsizetype i = 0; i < groups.size(); ++i) {
            const qsizetype size = groups.at(i).size();
            if ((i == 0 && (size < 1 || size > 3)) || (i > 0 && size != 3))
                return std::nullopt;
        }
    }
    for (const QChar c : integral) {
        if (c == groupMark && !groupMark.isNull())
            continue;
        if (!isDigit(c))
            return std::nullopt;
        // At most fifteen digits, leading zeros included, keep units * 100 + cents below 10^17, so
        // neither the sum nor its negation can overflow qint64.
        if (++digits > 15)
            return std::nullopt;
        units = units * 10 + (c.unicode() - '0');
    }
    // ",50" passes without integral digits and gives 50 cents; a mark on its own does not.
    if (digits == 0 && decimals.isEmpty())
        return std::nullopt;
    qint64 cents = 0;
    for (qsizetype i = 0; i < decimals.size(); ++i) {
        const QChar c = decimals.at(i);
        if (!isDigit(c))
            return std::nullopt;
        if (i < 2)
            cents = cents * 10 + (c.unicode() - '0');
        else if (c != QLatin1Char('0'))
            return std::nullopt; // not a whole number of cents
    }
    // A single decimal counts tenths: "0,5" has left 5 in cents here, which must become 50.
    if (decimals.size() == 1)
        cents *= 10;
    return units * 100 + cents;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads exactly count digits from at. A text that ends too early or has a sign or blank among them
// gives nothing, so a date with a missing part is not read as a shorter number.
std::optional<int> digitsAt(QByteArrayView text, qsizetype at, qsizetype count) {
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        if (!isDigit(text.at(i)))
            return std::nullopt;
        value = value * 10 + (text.at(i) - '0');
    }
    return value;
}

} // namespace

std::optional<qint64> ofxAmountCents(const QString& text) {
    QStringView s(text);
    while (!s.isEmpty() && isDecoration(s.front()))
        s = s.mid(1);
    while (!s.isEmpty() && isDecoration(s.back()))
        s.chop(1);
    bool negative = false;
    // Looked for only after the leading decoration is gone, so "R$ -10,00" also gives -1000. A
    // sign after the digits is not accepted; the loop below refuses it.
    if (!s.isEmpty() && (s.front() == QLatin1Char('-') || s.front() == QLatin1Char('+'))) {
        negative = s.front() == QLatin1Char('-');
        s = s.mid(1);
        // A sign written before the currency: "-R$ 10,00".
        while (!s.isEmpty() && isDecoration(s.front()))
            s = s.mid(1);
    }
    // Decoration was taken off the ends only, so a blank or letter still inside the number, as in
    // "1 234,56", refuses it here.
    for (const QChar c : s) {
        if (!isDigit(c) && !isSeparator(c))
            return std::nullopt;
    }
    const auto cents = numberCents(s);
    if (!cents)
        return std::nullopt;
    return negative ? -*cents : *cents;
}

std::optional<qint64> ofxPlainAmountCents(QByteArrayView bytes) {
    qsizetype at = 0;
    const bool negative = !bytes.isEmpty() && bytes.front() == '-';
    if (!bytes.isEmpty() && (bytes.front() == '-' || bytes.front() == '+'))
        ++at;
    qint64 units = 0;
    const qsizetype digitsFrom = at;
    // Stops after fifteen digits to keep the value within qint64; a sixteenth is neither a mark
    // nor the end, so the final length check refuses the text.
    while (at < bytes.size() && isDigit(bytes.at(at)) && at - digitsFrom < 15)
        units = units * 10 + (bytes.at(at++) - '0');
    // At least one digit must come before the mark: ".50" gives nothing here, though
    // ofxAmountCents takes it.
    if (at == digitsFrom)
        return std::nullopt;
    qint64 cents = 0;
    if (at < bytes.size() && (bytes.at(at) == '.' || bytes.at(at) == ',')) {
        ++at;
        // Runs twice whatever the text holds, so that a missing decimal counts as zero: "1500,5"
        // makes cents 5, then 50, and the result 150050. A third decimal stays unread and is
        // refused below.
        for (int decimal = 0; decimal < 2; ++decimal) {
            cents *= 10;
            if (at < bytes.size() && isDigit(bytes.at(at)))
                cents += bytes.at(at++) - '0';
        }
    } else {
        cents = 0;
    }
    if (at != bytes.size())
        return std::nullopt;
    const qint64 value = units * 100 + cents;
    return negative ? -value : value;
}

std::optional<QDate> ofxDate(QByteArrayView text) {
    // Only the day counts; what follows it (time, milliseconds, time zone,
    // in whatever form a bank writes them) is passed over.
    const QByteArrayView s = text.trimmed();
    const auto year = digitsAt(s, 0, 4), month = digitsAt(s, 4, 2), day = digitsAt(s, 6, 2);
    if (!year || !month || !day)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    // Eight digits need not make a day: "20240230" parses into its parts but is refused here.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> ofxDate(const QString& text) {
    // The temporary Latin-1 bytes live until the call has returned, and the result is a QDate that
    // does not refer to them.
    return ofxDate(QByteArrayView(text.toLatin1()));
}

// Goes through the text once, copying what lies between references. Resolved characters are not
// scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
QString resolveOfxEntities(const QString& text) {
    qsizetype amp = text.indexOf(QLatin1Char('&'));
    if (amp < 0)
        return text;
    static const struct {
        QLatin1StringView name;
        char16_t ch;
    } named[] = {{QLatin1StringView("amp"), u'&'},   {QLatin1StringView("lt"), u'<'},
                 {QLatin1StringView("gt"), u'>'},    {QLatin1StringView("quot"), u'"'},
                 {QLatin1StringView("apos"), u'\''}, {QLatin1StringView("nbsp"), u'\u00A0'}};
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (amp >= 0) {
        out.append(QStringView(text).mid(from, amp - from));
        // References are short; looking further would only find raw text.
        const qsizetype semi = text.indexOf(QLatin1Char(';'), amp + 1);
        bool resolved = false;
        // At least one character must stand between "&" and ";", and at most nine, which leaves
        // room for "#x10FFFF", the longest code point without leading zeros. A missing ";" gives
        // -1 and fails the first test.
        if (semi > amp + 1 && semi - amp <= 10) {
            const QStringView name = QStringView(text).mid(amp + 1, semi - amp - 1);
            if (name.startsWith(QLatin1Char('#'))) {
                const bool hex = name.size() > 1 &&
                                 (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
                bool ok = false;
                const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
                // Zero, values past the last code point and lone surrogates are not characters;
                // such a reference stays in the text as written.
                if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                    const char32_t c = code;
                    // A code point above 0xFFFF needs two UTF-16 units, which fromUcs4 produces
                    // and a single QChar could not hold.
                    out.append(QString::fromUcs4(&c, 1));
                    resolved = true;
                }
            } else {
                for (const auto& entity : named) {
                    if (name.compare(entity.name, Qt::CaseInsensitive) == 0) {
                        out.append(QChar(entity.ch));
                        resolved = true;
                        break;
                    }
                }
            }
        }
        if (resolved) {
            from = semi + 1;
        } else {
            // Only the "&" is passed over, not the text up to the ";", so in "A & B &lt; C" the
            // real reference after the stray "&" is still resolved.
            out.append(QLatin1Char('&'));
            from = amp + 1;
        }
        amp = text.indexOf(QLatin1Char('&'), from);
    }
    out.append(QStringView(text).mid(from));
    return out;
}

// Mask "XXCCCD" with value "0012345" has C at 2 and D at 5, which gives "123-45". Without a "C"
// the number starts at the first character, and without a "D" the value is returned unchanged.
QString applyOfxAccountMask(const QString& mask, const QString& value) {
    const qsizetype c = mask.indexOf(QLatin1Char('C'));
    const qsizetype d = mask.indexOf(QLatin1Char('D'));
    if (mask.isEmpty() || d < 0)
        return value;
    const qsizetype start = c < 0 ? 0 : c;
    const qsizetype length = d - start;
    // The test on length matters when "D" comes before "C": mid() takes a negative length as
    // everything to the end, so the check digit would be repeated in the number.
    return (length > 0 ? value.mid(start, length) : QString()) + QLatin1Char('-') + value.mid(d);
}

} // namespace importcore
