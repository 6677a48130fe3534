/*
 * Reads and writes dates as fixed-width text, picking digits by position instead of parsing a
 * format. isoDateTime builds on isoDate for the first ten characters and then reads the time from
 * the ninth after them at most, plus a fraction. Both readers check length before indexing and
 * return an invalid value on a mismatch.
 */
#include "db/IsoDates.h"

namespace db {
namespace {

// Reads count digits at pos; -1 when any is not a digit.
int digits(QStringView text, qsizetype pos, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[pos + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

QDate isoDate(QStringView text) {
    // The length test comes first because the separators are then indexed directly. Text after the
    // tenth character is ignored here, which lets isoDateTime pass its whole input.
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    const int y = digits(text, 0, 4), m = digits(text, 5, 2), d = digits(text, 8, 2);
    if (y < 0 || m < 0 || d < 0)
        return {};
    return QDate(y, m, d);
}

QDateTime isoDateTime(QStringView text, Qt::TimeSpec spec) {
    const QDate day = isoDate(text);
    if (!day.isValid())
        return {};
    if (text.size() == 10)
        return QDateTime(day, QTime(0, 0), spec);
    if (text.size() < 19 || (text[10] != u' ' && text[10] != u'T') || text[13] != u':' ||
        text[16] != u':')
        return {};
    const int h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
    if (h < 0 || mi < 0 || s < 0)
        return {};
    int ms = 0;
    if (text.size() > 20 && text[19] == u'.') {
        // Milliseconds from the first three fraction digits.
        int scale = 100;
        // For ".25" this adds 200, then 50, giving 250 ms.
        for (qsizetype i = 20; i < text.size() && i < 23 && text[i].isDigit(); ++i, scale /= 10)
            ms += (text[i].unicode() - u'0') * scale;
    }
    const QTime time(h, mi, s, ms);
    return time.isValid() ? QDateTime(day, time, spec) : QDateTime();
}

QString isoDateText(QDate date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString isoDateTimeText(const QDateTime& dateTime) {
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace db
