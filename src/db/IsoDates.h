#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringView>

namespace db {

// Fast readers of the text forms SQLite stores: "YYYY-MM-DD" and
// "YYYY-MM-DD HH:MM:SS" (a 'T' separator and fractions are accepted).
// They give an invalid value for anything else.
QDate isoDate(QStringView text);
QDateTime isoDateTime(QStringView text, Qt::TimeSpec spec = Qt::LocalTime);

QString isoDateText(QDate date);
QString isoDateTimeText(const QDateTime& dateTime);

} // namespace db
