#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Database;

// Rows written the way each database takes many rows fastest: SQLite, in
// process, steps one prepared insert per row; PostgreSQL receives them by
// COPY, for a session view into the connection's own table under it
// (`<table>_sessao`, whose session column defaults to the connection). A
// row gives one value per column, already as it is to be stored: null, a
// number, a date or a text (the staging tables' numbers go as exact
// decimal texts).
class BatchInsert {
public:
    enum class Target { SessionView, Table };
    BatchInsert(Database& database, const QString& table, const QStringList& columns,
                Target target = Target::SessionView);
    ~BatchInsert();
    BatchInsert(const BatchInsert&) = delete;
    BatchInsert& operator=(const BatchInsert&) = delete;

    void add(const QVariantList& row); // sends when a batch is full
    void add(std::initializer_list<QVariant> row);
    void finish(); // writes what is left
    int written() const { return m_written; }

    // A row value by value, in the columns' order, then endRow(); a text
    // must stay valid until endRow().
    void value(const QVariant& value); // null, number, date or text as add() takes them
    void null();
    void integer(qint64 value);
    void real(double value);
    void text(QByteArrayView utf8);
    void text(QStringView text);  // encoded into the column's own buffer
    void date(const QDate& date); // as add() takes a date
    void textOrNull(std::optional<QStringView> text);
    void endRow();

private:
    void separate(); // before a value of the COPY text
    void send();     // the rows formed so far, into the COPY
    const QByteArray& dateText(int column, const QDate& date);
    const QByteArray& utf8(int column, QStringView text);

    Database& m_database;
    sqlite3* m_sqlite = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    void* m_postgres = nullptr; // libpq's PGconn
    QString m_sql;
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    // One per column, alive until the row is written; a date's text is
    // kept while the column's dates repeat.
    struct Buffer {
        QByteArray text;
        QDate date;
    };
    std::vector<Buffer> m_texts;
    QByteArray m_copy; // rows in COPY's text form, not yet sent
    int m_column = 0;  // of the row being added
    int m_pending = 0; // rows sent or formed, not yet confirmed
    bool m_copying = false;
    int m_written = 0;
};

} // namespace db
