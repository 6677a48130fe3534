/*
 * Supplies the string a text element prints in a band: a label its caption, a data element what
 * the context's row source gives, a system element the formatted print time. Page values give an
 * empty text and are announced through slot() instead, so a new SystemValue has to be placed in
 * one of the two switches.
 */
#include "report/TextElements.h"

#include "db/DisplayFormat.h"
#include "report/RowSource.h"

namespace report {

QString Label::text(const BandContext&) const {
    return m_caption;
}

// A band without a row gives an empty text.
QString DataText::text(const BandContext& context) const {
    return context.row ? db::shownWord(context.row->displayText(m_fieldName, m_displayFormat),
                                       m_valueContext)
                       : QString();
}

QString SystemField::text(const BandContext& context) const {
    const auto formatted = [&](const QString& defaultFormat) {
        return db::formatDateTime(context.printed,
                                  m_displayFormat.isEmpty() ? defaultFormat : m_displayFormat);
    };
    switch (m_value) {
    case SystemValue::PrintDate:
        return formatted(QStringLiteral("dd/mm/yyyy"));
    case SystemValue::PrintTime:
        return formatted(QStringLiteral("hh:nn:ss"));
    case SystemValue::PrintDateTime:
        return formatted(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    default:
        return {};
    }
}

PageSlot SystemField::slot() const {
    switch (m_value) {
    case SystemValue::PageNumber:
        return PageSlot::PageNumber;
    case SystemValue::PageCount:
        return PageSlot::PageCount;
    case SystemValue::PageOfPages:
        return PageSlot::PageOfPages;
    default:
        return PageSlot::None;
    }
}

} // namespace report
