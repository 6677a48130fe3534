#pragma once

#include "report/RowSource.h"

namespace db {
class Query;
}

namespace report {

// The rows of an open query; fields show their own display format unless
// the element gives one. The query is a window's list: after the walk its
// current row is the one the clerk had chosen, since the window acts on it.
class QueryRowSource : public RowSource {
public:
    explicit QueryRowSource(db::Query& query) : m_query(query) {}

    void first() override;
    void next() override;
    void finish() override;
    bool eof() const override;
    QVariant value(const QString& fieldName) const override;
    QString displayText(const QString& fieldName, const QString& format) const override;

private:
    db::Query& m_query;
    int m_startRow = 0; // 1-based; 0 while no walk runs
};

} // namespace report
