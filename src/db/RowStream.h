#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSqlError>
#include <QString>

#include <vector>

struct sqlite3_stmt;

namespace db {

class Database;

// A select's rows read straight from the database's client library, each
// value as its text: for the many rows of a file, where a dataset's cost
// per value would outweigh the query. Numbers come as the database writes
// them (SQLite: 237, 12.5; PostgreSQL: 237, 12.50), or as a number.
class RowStream {
public:
    RowStream(Database& database, const QString& sql);
    ~RowStream();
    RowStream(const RowStream&) = delete;
    RowStream& operator=(const RowStream&) = delete;

    bool next(); // to the first row, then the following ones; false after the last
    bool isNull(int column) const;
    QByteArrayView text(int column) const; // valid until next()
    double number(int column) const;       // 0 for null

private:
    struct Cell;
    void fail(const QSqlError& error) const;
    Cell& cell(int column) const;

    Database& m_database;
    QString m_sql;
    sqlite3_stmt* m_statement = nullptr;
    void* m_result = nullptr; // libpq's PGresult
    int m_rows = 0;
    int m_row = -1;
    // Each value is asked of the library once per row.
    struct Cell {
        QByteArrayView text;
        int textRow = -1;
        int nullRow = -1;
        bool null = false;
    };
    mutable std::vector<Cell> m_cells;
    int m_serial = -1; // of the current row
    struct LastNumber {
        QByteArray text;
        double number = 0;
        bool valid = false;
    };
    mutable std::vector<LastNumber> m_lastNumbers;
};

} // namespace db
