#pragma once

#include "report/RowSource.h"

#include <QStringList>

#include <vector>

namespace report {

// Rows held in memory: field names once, then one list of values per row.
class MemoryRowSource : public RowSource {
public:
    explicit MemoryRowSource(const QStringList& fieldNames);

    void addRow(const QVariantList& values);
    int rowCount() const { return int(m_rows.size()); }

    void first() override { m_row = 0; }
    void next() override;
    bool eof() const override { return m_row >= rowCount(); }
    QVariant value(const QString& fieldName) const override;

private:
    QStringList m_names;
    std::vector<QVariantList> m_rows;
    int m_row = 0;
};

} // namespace report
