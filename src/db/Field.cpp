/*
 * Converts a field's stored QVariant on demand into text, number, day or date-time, and keeps its
 * old value and modified flag. The value itself stays as stored; asDate goes through asDateTime,
 * and asInteger through asFloat for types it does not handle itself. Text that is no number raises
 * a DatabaseError, whereas text that is no date gives an invalid one.
 */
#include "db/Field.h"

#include "db/DatabaseError.h"
#include "db/DisplayFormat.h"
#include "db/IsoDates.h"
#include "db/Mensagens.h"

#include <QLocale>

#include <cmath>

namespace db {
namespace {

// The platform's day zero for date-times read as numbers.
const QDate dayZero(1899, 12, 30);

double numberFromText(const QString& text) {
    bool ok = false;
    const QString trimmed = text.trimmed();
    double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok) {
        // The Brazilian form is only the second attempt: "1.234,56" becomes "1234.56" here, but
        // "1.234" has already been read with a decimal point.
        QString local = trimmed;
        local.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        value = QLocale::c().toDouble(local, &ok);
    }
    if (!ok)
        throw DatabaseError(Mensagens::valorNumericoInvalido(text));
    return value;
}

} // namespace

QString Field::asString() const {
    return plainText(m_value);
}

double Field::asFloat() const {
    if (m_value.isNull())
        return 0;
    switch (m_value.typeId()) {
    case QMetaType::QString:
        return numberFromText(m_value.toString());
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QDateTime moment = asDateTime();
        // Whole days plus the fraction of the day, in milliseconds: noon on 01/01/1900 gives 2.5.
        return double(dayZero.daysTo(moment.date())) +
               moment.time().msecsSinceStartOfDay() / 86400000.0;
    }
    default:
        return m_value.toDouble();
    }
}

qint64 Field::asInteger() const {
    if (m_value.isNull())
        return 0;
    switch (m_value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        // Read directly, since a double would lose digits of integers beyond 2^53.
        return m_value.toLongLong();
    case QMetaType::QString: {
        bool ok = false;
        // Text must be a whole number; "1,5" raises the error and is not rounded.
        const qint64 value = m_value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            throw DatabaseError(Mensagens::valorInteiroInvalido(m_value.toString()));
        return value;
    }
    default:
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
        return std::llround(asFloat());
    }
}

QDateTime Field::asDateTime() const {
    switch (m_value.typeId()) {
    case QMetaType::QDateTime:
        return m_value.toDateTime();
    case QMetaType::QDate:
        return QDateTime(m_value.toDate(), QTime(0, 0));
    case QMetaType::QString: {
        const QString text = m_value.toString();
        const QDateTime iso = isoDateTime(text);
        if (iso.isValid())
            return iso;
        const QDateTime local = QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        if (local.isValid())
            return local;
        // The last form tried; text that fits none gives an invalid date-time.
        return QDateTime(QDate::fromString(text, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    }
    default:
        return {};
    }
}

QDate Field::asDate() const {
    return asDateTime().date();
}

QString Field::displayText() const {
    // The qualifier is needed because the method's name hides the free function.
    return db::displayText(m_value, m_displayFormat);
}

void Field::load(const QVariant& value, const QVariant& oldValue) {
    m_value = value;
    m_oldValue = oldValue;
    m_modified = false;
}

// The old value stays as loaded, so the change can still be compared with it.
void Field::assign(const QVariant& value) {
    m_value = value;
    m_modified = true;
}

} // namespace db
