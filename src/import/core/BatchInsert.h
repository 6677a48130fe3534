#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QVariantList>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {
class Database;
}

namespace importcore {

// Rows written the way each database takes many rows fastest: SQLite, in
// process, steps one prepared insert per row; PostgreSQL receives them by
// COPY into the connection's own table under the view (`<table>_sessao`,
// whose session column defaults to the connection). A row gives one value
// per column, already as it is to be stored: null, a number, a date or a
// text (the staging tables' numbers go as exact decimal texts).
class BatchInsert {
public:
    BatchInsert(db::Database& database, const QString& table, const QStringList& columns);
    ~BatchInsert();
    BatchInsert(const BatchInsert&) = delete;
    BatchInsert& operator=(const BatchInsert&) = delete;

    void add(const QVariantList& row); // writes when a batch is full
    void finish();                     // writes what is left
    int written() const { return m_written; }

private:
    void step(const QVariantList& row);
    void flush();
    const QByteArray& dateText(const QVariant& value);

    sqlite3* m_sqlite = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    void* m_postgres = nullptr; // libpq's PGconn
    QString m_sql;
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    std::vector<QByteArray> m_texts; // one per column, alive until the row is stepped
    QByteArray m_copy;               // rows in COPY's text form, not yet sent
    QDate m_lastDate;
    QByteArray m_lastDateText;
    int m_pending = 0;
    int m_written = 0;
};

} // namespace importcore
