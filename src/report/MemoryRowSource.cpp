/*
 * Serves rows from a vector through a cursor that stops one past the last row.
 */
#include "report/MemoryRowSource.h"

namespace report {

MemoryRowSource::MemoryRowSource(const QStringList& fieldNames) : m_names(fieldNames) {}

void MemoryRowSource::addRow(const QVariantList& values) {
    m_rows.push_back(values);
}

void MemoryRowSource::next() {
    if (!eof())
        ++m_row;
}

// The first name that matches wins, whatever its case; an unknown field, a row too short for the
// column or the end of rows gives an invalid QVariant.
QVariant MemoryRowSource::value(const QString& fieldName) const {
    if (eof())
        return {};
    const QVariantList& row = m_rows[size_t(m_row)];
    for (qsizetype column = 0; column < m_names.size() && column < row.size(); ++column) {
        if (m_names[column].compare(fieldName, Qt::CaseInsensitive) == 0)
            return row[column];
    }
    return {};
}

} // namespace report
