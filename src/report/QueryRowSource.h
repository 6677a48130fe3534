#pragma once

#include "report/RowSource.h"

namespace db {
class Query;
}

namespace report {

// The rows of an open query; fields show their own display format unless
// the element gives one.
class QueryRowSource : public RowSource {
public:
    explicit QueryRowSource(db::Query& query) : m_query(query) {}

    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString& fieldName) const override;
    QString displayText(const QString& fieldName, const QString& format) const override;

private:
    db::Query& m_query;
};

} // namespace report
