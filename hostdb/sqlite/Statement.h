#pragma once

#include <QString>

#include <sqlite3.h>

namespace hostdb::sqlite {

// One prepared statement on the connection a routine runs on. Errors are
// kept, not thrown: a routine hands them to sqlite3_result_error.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, sqlite3_value* value);
    Statement& bind(int index, qint64 value);
    Statement& bind(int index, const QString& value);

    bool next();    // true while a row is there
    bool execute(); // runs to the end; false on error
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

    sqlite3_value* value(int column) const;
    qint64 integer(int column) const;
    QString text(int column) const;

private:
    void fail();

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_ok = true;
    QString m_error;
};

// Reports a Statement's error as the routine's result.
void resultError(sqlite3_context* context, const QString& message);

} // namespace hostdb::sqlite
