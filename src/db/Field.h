#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

enum class FieldType { Unknown, String, Float, Integer, Date, DateTime, Blob, Boolean };

// A column of the current row: new and old value, type, display format.
class Field {
public:
    Field() = default;
    Field(const QString& name, FieldType type) : m_name(name), m_type(type) {}

    QString fieldName() const { return m_name; }
    FieldType dataType() const { return m_type; }
    bool isBlob() const { return m_type == FieldType::Blob; }

    QVariant value() const { return m_value; }
    QVariant oldValue() const { return m_oldValue; }
    bool isNull() const { return m_value.isNull(); }

    QString asString() const;     // library text form; dates "dd/mm/yyyy"
    double asFloat() const;       // null gives 0; dates count days from 30/12/1899
    qint64 asInteger() const;     // null gives 0; numbers are rounded
    QDateTime asDateTime() const; // null gives an invalid date-time
    QDate asDate() const;

    // Display formats such as "#,0.00;-#,0.00", "###,###,##0.00",
    // "dd/mm/yyyy" and "DD/MM/YYYY HH:MM".
    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& format) { m_displayFormat = format; }
    QString displayText() const;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }
    QString displayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void setDisplayLabel(const QString& label) { m_displayLabel = label; }
    bool isModified() const { return m_modified; } // blobs: set by writes

    // Used by the dataset; windows write through Query::setFieldValue.
    void load(const QVariant& value, const QVariant& oldValue);
    void assign(const QVariant& value);
    void setDataType(FieldType type) { m_type = type; }

private:
    QString m_name;
    FieldType m_type = FieldType::Unknown;
    QVariant m_value;
    QVariant m_oldValue;
    QString m_displayFormat;
    QString m_displayLabel;
    bool m_readOnly = false;
    bool m_modified = false;
};

} // namespace db
