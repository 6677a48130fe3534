#pragma once

#include "db/Query.h"

#include <QStringList>
#include <QVariantList>

#include <vector>

namespace db {
class Database;
}

namespace importcore {

// Rows written thousands to a statement: a statement per row would pay a
// server round trip per row, and one parameter per value makes the
// statement itself the cost. A batch goes as one bound parameter, a JSON
// array of rows, which the database unpacks. Each column has an SQL
// expression over named parameters (":historico"); a row gives the values
// of `parameters` in that order. A parameter that is a column's whole
// expression takes that column's type (the staging tables' columns are
// known); any other is text.
class BatchInsert {
public:
    BatchInsert(db::Database& database, const QString& table, const QStringList& columns,
                const QStringList& expressions, const QStringList& parameters);

    void add(const QVariantList& row); // writes when a batch is full
    void finish();                     // writes what is left
    int written() const { return m_written; }

private:
    void flush();

    db::Query m_query;
    QString m_rows; // the batch as JSON, without its closing bracket
    int m_pending = 0;
    int m_written = 0;
};

} // namespace importcore
