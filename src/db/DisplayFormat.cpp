/*
 * Turns numbers, dates and other values into the text the user sees. displayText picks the route
 * by the value's type: numbers go to formatFloat, dates and date-times to formatDateTime, and the
 * rest, like everything without a format, to plainText. formatFloat splits the format into
 * sections, has parseSection read the chosen one, rounds the value in decimal digits with
 * roundedDigits and puts both together in applySection. The sign is decided only after rounding,
 * since rounding can leave nothing but zeros.
 */
#include "db/DisplayFormat.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace db {
namespace {

// |value| rounded half away from zero to the given decimals, as the digits
// before and after the decimal point. Works on the 15 significant digits a
// double holds, so 1.005 rounds to 1.01 as the user reads it.
struct Digits {
    QString integer;
    QString fraction;
};

// For 1.005 and two decimals the mantissa is "100500000000000" and the exponent 0, so the integer
// part is "1" and the fraction "00500000000000". The digit at index 2 is 5, so "100" is raised to
// "101" and split again into "1" and "01". The sign is dropped here; callers add it.
Digits roundedDigits(double value, int decimals) {
    const QString e = QString::number(std::abs(value), 'e', 14); // d.dddddddddddddde+XX
    const QString mantissa = e.left(1) + e.mid(2, 14);
    const int exponent = e.mid(e.indexOf(QLatin1Char('e')) + 1).toInt();
    const int integerLength = exponent + 1;
    Digits d;
    if (integerLength > 0) {
        d.integer = mantissa.left(integerLength).leftJustified(integerLength, QLatin1Char('0'));
        d.fraction = mantissa.mid(integerLength);
    } else {
        // Below 1 the integer part stays empty and the zeros after the point are restored: 0.05
        // has exponent -2, so one zero goes before the mantissa, giving "0500...".
        d.fraction = QString(-integerLength, QLatin1Char('0')) + mantissa;
    }
    // Guarantees that the deciding digit at index decimals exists, even when a large value has
    // used up the whole mantissa in its integer part.
    d.fraction = d.fraction.leftJustified(decimals + 1, QLatin1Char('0'));
    const bool roundUp = d.fraction[decimals] >= QLatin1Char('5');
    d.fraction.truncate(decimals);
    if (!roundUp)
        return d;
    QString all = d.integer + d.fraction;
    qsizetype i = all.size() - 1;
    // Carries the increment leftwards across the point: each 9 becomes 0 until another digit can
    // take the one.
    for (; i >= 0; --i) {
        if (all[i] == QLatin1Char('9')) {
            all[i] = QLatin1Char('0');
        } else {
            all[i] = QChar(all[i].unicode() + 1);
            break;
        }
    }
    // The carry ran off the front: 9.995 at two decimals goes from "999" to "000" and then "1000",
    // that is "10" and "00". This also covers an empty string, as for 0.5 at no decimals, which
    // gives "1".
    if (i < 0)
        all.prepend(QLatin1Char('1'));
    d.integer = all.left(all.size() - decimals);
    d.fraction = all.right(decimals);
    return d;
}

struct Section {
    QString prefix, suffix;
    bool thousands = false;
    int minInteger = 0, minDecimals = 0, maxDecimals = 0;
};

QString unquoted(QString text) {
    text.remove(QLatin1Char('"'));
    text.remove(QLatin1Char('\''));
    return text;
}

// Everything before the first placeholder and after the last is literal text, so "-#,0.00" has the
// prefix "-", grouping, at least one integer digit and exactly two decimals. The position of the
// comma does not matter, only its presence before the point. A section without placeholders is all
// prefix.
Section parseSection(const QString& text) {
    static const QString placeholders = QStringLiteral("#0.,");
    qsizetype first = 0;
    while (first < text.size() && !placeholders.contains(text[first]))
        ++first;
    qsizetype last = text.size() - 1;
    while (last >= first && !placeholders.contains(text[last]))
        --last;
    Section s;
    s.prefix = unquoted(text.left(first));
    s.suffix = unquoted(text.mid(last + 1));
    const QString body = text.mid(first, last - first + 1);
    const qsizetype point = body.indexOf(QLatin1Char('.'));
    const QString integer = point < 0 ? body : body.left(point);
    const QString fraction = point < 0 ? QString() : body.mid(point + 1);
    s.thousands = integer.contains(QLatin1Char(','));
    s.minInteger = int(integer.count(QLatin1Char('0')));
    s.minDecimals = int(fraction.count(QLatin1Char('0')));
    s.maxDecimals = s.minDecimals + int(fraction.count(QLatin1Char('#')));
    return s;
}

QString grouped(const QString& digits) {
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes wherever a multiple of three digits remains: 1234567 gets one before
        // the 2 and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

QString applySection(const Section& s, const Digits& d, bool minus) {
    QString integer = d.integer;
    // Leading zeros go first so that the format alone decides how many show: 0.5 gives "0,50"
    // under "0.00" but ",50" under "#.00".
    while (!integer.isEmpty() && integer[0] == QLatin1Char('0'))
        integer.remove(0, 1);
    if (integer.size() < s.minInteger)
        integer = integer.rightJustified(s.minInteger, QLatin1Char('0'));
    QString fraction = d.fraction;
    // Only decimals asked for with "#" may be dropped: 1.5 under "0.0##" arrives with the fraction
    // "500" and keeps "5".
    while (fraction.size() > s.minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString out = s.prefix;
    if (minus)
        out += QLatin1Char('-');
    out += s.thousands ? grouped(integer) : integer;
    if (!fraction.isEmpty())
        out += QLatin1Char(',') + fraction;
    return out + s.suffix;
}

bool isZero(const Digits& d) {
    for (const QString* part : {&d.integer, &d.fraction})
        for (QChar c : *part)
            if (c != QLatin1Char('0'))
                return false;
    return true;
}

} // namespace

QString formatFloat(double value, const QString& format) {
    // An infinity or NaN has no digits for roundedDigits to take apart.
    if (!std::isfinite(value))
        return QString::number(value);
    const QStringList sections = format.split(QLatin1Char(';'));
    const Section positive = parseSection(sections[0]);
    const Section zero = sections.size() > 2 ? parseSection(sections[2]) : positive;
    if (value < 0 && sections.size() > 1) {
        const Section negative = parseSection(sections[1]);
        const Digits d = roundedDigits(value, negative.maxDecimals);
        // A value that rounds to nothing is shown as zero, never as "-0,00".
        if (isZero(d))
            return applySection(zero, roundedDigits(0, zero.maxDecimals), false);
        // The negative section brings its own sign in its prefix, so none is added: -1234.5 under
        // "#,0.00;-#,0.00" gives "-1.234,50".
        return applySection(negative, d, false);
    }
    const Section& section = value == 0 ? zero : positive;
    const Digits d = roundedDigits(value, section.maxDecimals);
    // With a single section the minus is added here, unless rounding leaves only zeros: -0.001
    // under "0.00" gives "0,00".
    return applySection(section, d, value < 0 && !isZero(d));
}

QString formatDateTime(const QDateTime& value, const QString& format) {
    if (!value.isValid())
        return {};
    const QDate day = value.date();
    const QTime time = value.time();
    QString out;
    bool afterHour = false; // "mm" right after an hour means minutes
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i].toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Quoted text is copied as it stands up to the same quote character; without a closing
            // one it runs to the end of the format.
            const qsizetype end = format.indexOf(format[i], i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            out += QStringView(format).mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // Equal letters count as one run whatever their case, and the run's length chooses padding
        // or, for years, two digits or the full number.
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run].toLower() == c)
            ++run;
        const auto number = [&](int n, bool pad) {
            out += pad ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n);
        };
        switch (c.unicode()) {
        case 'y':
            out += run <= 2 ? QStringLiteral("%1").arg(day.year() % 100, 2, 10, QLatin1Char('0'))
                            : QString::number(day.year());
            break;
        case 'd':
            number(day.day(), run >= 2);
            break;
        case 'm':
            number(afterHour ? time.minute() : day.month(), run >= 2);
            break;
        case 'h':
            number(time.hour(), run >= 2);
            break;
        case 'n':
            number(time.minute(), run >= 2);
            break;
        case 's':
            number(time.second(), run >= 2);
            break;
        case 'z':
            out += QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
            break;
        default:
            out += QStringView(format).mid(i, run);
            break;
        }
        // Only letters change the flag, so the colon in "hh:mm" keeps it and "mm" means minutes,
        // while in "dd/mm" it means the month.
        if (c.isLetter())
            afterHour = c == QLatin1Char('h');
        i += run;
    }
    return out;
}

QString plainText(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        return moment.time() == QTime(0, 0)
                   ? moment.toString(QStringLiteral("dd/MM/yyyy"))
                   : moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary residue: 0.1 + 0.2 is shown as "0,3".
        return QString::number(value.toDouble(), 'g', 15)
            .replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

// The stored word itself is the translation key; Qt returns it unchanged when the context has no
// translation for it.
QString shownWord(const QString& text, const char* context) {
    if (context == nullptr || text.isEmpty())
        return text;
    return QCoreApplication::translate(context, text.toUtf8().constData());
}

QString displayText(const QVariant& value, const QString& format) {
    if (value.isNull())
        return {};
    if (format.isEmpty())
        return plainText(value);
    switch (value.typeId()) {
    case QMetaType::QDate:
        // A day has no time of its own, so hour and minute codes in the format show zeros.
        return formatDateTime(QDateTime(value.toDate(), QTime(0, 0)), format);
    case QMetaType::QDateTime:
        return formatDateTime(value.toDateTime(), format);
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return formatFloat(value.toDouble(), format);
    default:
        return plainText(value);
    }
}

} // namespace db
