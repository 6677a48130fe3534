/*
 * Walks a query that belongs to someone else, moving its current row and putting it back in
 * finish().
 */
#include "report/QueryRowSource.h"

#include "db/DisplayFormat.h"
#include "db/Query.h"

#include <algorithm>

namespace report {

void QueryRowSource::first() {
    // Only the first call of a walk records the row; the minimum of 1 keeps 0 free to mean no
    // walk.
    if (m_startRow == 0)
        m_startRow = std::max(m_query.recNo(), 1);
    m_query.first();
}

void QueryRowSource::finish() {
    const int row = m_startRow;
    // Cleared before the early return, so the next walk records its start afresh.
    m_startRow = 0;
    if (row == 0 || !m_query.isActive() || m_query.isEmpty())
        return;
    // From the first row, so that the end-of-rows mark of the walk goes too.
    m_query.first();
    // If row 12 was current but 9 remain, row 9 is chosen.
    m_query.setRecNo(std::min(row, m_query.recordCount()));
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
