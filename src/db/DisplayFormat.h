#pragma once

#include "db/Field.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

// Text forms of values with Brazilian separators ("." thousands, ","
// decimals), following the display formats of the original platform:
// numbers "#,0.00;-#,0.00", "###,###,##0.00"; dates "dd/mm/yyyy",
// "DD/MM/YYYY HH:MM".

// The library's plain text of a value: dates "dd/mm/yyyy" plus the time
// when it is not midnight, numbers with a decimal comma, null as "".
QString plainText(const QVariant& value);

QString formatFloat(double value, const QString& format);
QString formatDateTime(const QDateTime& value, const QString& format);

// The display text of a value under a format; an empty format gives the
// plain text.
QString displayText(const QVariant& value, const QString& format);

// A word a query gives as stored ("Aberto", "IGUAL"), as it is shown: its
// translation in context, the word itself without a context.
QString shownWord(const QString& text, const char* context);

} // namespace db
