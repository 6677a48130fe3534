#include "report/QueryRowSource.h"

#include "db/DisplayFormat.h"
#include "db/Query.h"

namespace report {

void QueryRowSource::first() {
    m_query.first();
}

void QueryRowSource::next() {
    m_query.next();
}

bool QueryRowSource::eof() const {
    return m_query.eof();
}

QVariant QueryRowSource::value(const QString& fieldName) const {
    const db::Field* field = m_query.findField(fieldName);
    return field && !m_query.isEmpty() ? field->value() : QVariant();
}

QString QueryRowSource::displayText(const QString& fieldName, const QString& format) const {
    const db::Field* field = m_query.findField(fieldName);
    if (!field || m_query.isEmpty())
        return {};
    return format.isEmpty() ? field->displayText() : db::displayText(field->value(), format);
}

} // namespace report
