#pragma once

#include "db/Query.h"

#include <QStringList>
#include <QVariantList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace db {
class Database;
}

namespace importcore {

// Rows written many to a statement, every value bound: one statement per
// row would pay a server round trip per row. Each column has an SQL
// expression over named parameters (":historico"); a row gives the values
// of `parameters` in that order.
class BatchInsert {
public:
    BatchInsert(db::Database& database, const QString& table, const QStringList& columns,
                const QStringList& expressions, const QStringList& parameters);
    ~BatchInsert();

    void add(QVariantList row); // writes when a batch is full
    void finish();              // writes what is left
    int written() const { return m_written; }

private:
    struct Statement {
        db::Query query;
        std::vector<std::pair<int, int>> bindings; // per parameter: row, value
    };
    Statement& statementFor(int rows);
    void flush();

    db::Database& m_database;
    QString m_head;                                  // insert into ... values
    std::vector<std::pair<QString, int>> m_template; // text before each parameter
    QString m_tail;                                  // text after the last parameter
    int m_parameterCount;
    int m_batchRows;
    std::vector<QVariantList> m_rows;
    std::map<int, std::unique_ptr<Statement>> m_statements;
    int m_written = 0;
};

} // namespace importcore
