#pragma once

#include "db/Query.h"

#include <QStringList>
#include <QVariantList>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {
class Database;
}

namespace importcore {

// Rows written without a server round trip each: on PostgreSQL thousands
// go to a statement as one bound parameter, a JSON array of rows, which the
// server unpacks (one parameter per value would make planning the cost);
// SQLite, in process, steps one prepared statement per row. Each column has an SQL
// expression over named parameters (":historico"); a row gives the values
// of `parameters` in that order. A parameter that is a column's whole
// expression takes that column's type (the staging tables' columns are
// known); any other is text.
class BatchInsert {
public:
    BatchInsert(db::Database& database, const QString& table, const QStringList& columns,
                const QStringList& expressions, const QStringList& parameters);
    ~BatchInsert();
    BatchInsert(const BatchInsert&) = delete;
    BatchInsert& operator=(const BatchInsert&) = delete;

    void add(const QVariantList& row); // writes when a batch is full
    void finish();                     // writes what is left
    int written() const { return m_written; }

private:
    void flush();
    void step(const QVariantList& row);

    db::Query m_query;
    sqlite3* m_sqlite = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QString m_sql;
    QString m_rows; // the batch as JSON, without its closing bracket
    int m_pending = 0;
    int m_written = 0;
};

} // namespace importcore
