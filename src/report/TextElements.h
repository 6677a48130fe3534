#pragma once

#include "report/Element.h"

namespace report {

// Fixed text.
class Label : public TextElement {
public:
    Label(const QRectF& rect, const QString& caption) : TextElement(rect), m_caption(caption) {}

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }

protected:
    QString text(const BandContext& context) const override;

private:
    QString m_caption;
};

// A field of the current row under a display format ("#,0.00;-#,0.00",
// "dd/mm/yyyy"); an empty format uses the source's own.
class DataText : public TextElement {
public:
    DataText(const QRectF& rect, const QString& fieldName, const QString& displayFormat = {})
        : TextElement(rect), m_fieldName(fieldName), m_displayFormat(displayFormat) {}

    QString fieldName() const { return m_fieldName; }
    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& format) { m_displayFormat = format; }
    // Words the query gives as stored ("Aberto"), printed in the session's
    // language through this translation context.
    void setValueContext(const char* context) { m_valueContext = context; }

protected:
    QString text(const BandContext& context) const override;

private:
    QString m_fieldName;
    QString m_displayFormat;
    const char* m_valueContext = nullptr;
};

enum class SystemValue { PrintDate, PrintTime, PrintDateTime, PageNumber, PageCount, PageOfPages };

// Print date and time (under a date format such as "DD/MM/YYYY HH:MM"),
// page number, page count, or "Página n de m".
class SystemField : public TextElement {
public:
    SystemField(const QRectF& rect, SystemValue value, const QString& displayFormat = {})
        : TextElement(rect), m_value(value), m_displayFormat(displayFormat) {}

    SystemValue value() const { return m_value; }

protected:
    QString text(const BandContext& context) const override;
    PageSlot slot() const override;

private:
    SystemValue m_value;
    QString m_displayFormat;
};

} // namespace report
