/*
 * Converts between a field's value and the text typed for it. valueFromText settles blank text
 * first, then picks the conversion by field type, with number and moment parsing the harder forms
 * and throwing when the text does not fit.
 */
#include "framework/controls/FieldText.h"

#include "db/Mensagens.h"
#include "host/Errors.h"

#include <QDate>
#include <QDateTime>

namespace framework {

namespace {

// "1.234,56" loses its dot and becomes 1234.56, while "1.5" has no comma and stays 1.5.
double number(const QString& text) {
    QString plain = text;
    // Grouping dots go only when a decimal comma says what they are.
    if (plain.contains(QLatin1Char(',')))
        plain.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        throw host::Error(db::Mensagens::valorNumericoInvalido(text));
    return value;
}

QDateTime moment(const QString& text) {
    for (const QString& format :
         {QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy HH:mm"),
          QStringLiteral("dd/MM/yyyy")}) {
        // A format has to match the whole text, so a date alone falls through to the last one and
        // gets midnight as its time.
        const QDateTime value = QDateTime::fromString(text, format);
        if (value.isValid())
            return value;
    }
    throw host::Error(db::Mensagens::dataInvalida(text));
}

} // namespace

QString editText(const db::Field& field) {
    return field.asString();
}

QVariant valueFromText(const QString& text, db::FieldType type) {
    const QString trimmed = text.trimmed();
    // Blank text in a string field gives a null that still carries the string type; other types
    // get an invalid variant.
    if (trimmed.isEmpty())
        return type == db::FieldType::String ? QVariant(QMetaType(QMetaType::QString)) : QVariant();
    switch (type) {
    case db::FieldType::Float:
        return number(trimmed);
    case db::FieldType::Integer: {
        bool ok = false;
        const qint64 value = trimmed.toLongLong(&ok);
        if (!ok)
            throw host::Error(db::Mensagens::valorInteiroInvalido(text));
        return value;
    }
    case db::FieldType::Date:
        // A time typed into a date field is accepted and then cut off.
        return moment(trimmed).date();
    case db::FieldType::DateTime:
        return moment(trimmed);
    default:
        // Strings keep their outer spaces; trimming only decides whether the text is blank.
        return text;
    }
}

} // namespace framework
