/*
 * Runs one SQL statement through prepare, bind, step and finalize, with errors held in the object
 * so that calls can be chained and checked once. The first failure switches m_ok off, and from
 * then on bind() and next() leave SQLite alone. A false next() therefore means either the end of
 * the rows or an error, and ok() decides which. Columns may be read only after next() has returned
 * true.
 */
#include "hostdb/sqlite/Statement.h"

namespace hostdb::sqlite {

Statement::Statement(sqlite3* db, const char* sql) : m_db(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        fail();
}

Statement::~Statement() {
    // After a failed prepare m_stmt is null, which sqlite3_finalize accepts as a no-op.
    sqlite3_finalize(m_stmt);
}

void Statement::fail() {
    // The message is copied at once, since the next call on the connection may overwrite it.
    if (m_ok)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    m_ok = false;
}

Statement& Statement::bind(int index, sqlite3_value* value) {
    if (m_ok && sqlite3_bind_value(m_stmt, index, value) != SQLITE_OK)
        fail();
    return *this;
}

Statement& Statement::bind(int index, qint64 value) {
    if (m_ok && sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        fail();
    return *this;
}

Statement& Statement::bind(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // utf8 dies with this call, so SQLITE_TRANSIENT makes SQLite take its own copy.
    if (m_ok && sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()),
                                  SQLITE_TRANSIENT) != SQLITE_OK)
        fail();
    return *this;
}

bool Statement::next() {
    if (!m_ok)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        fail();
    return false;
}

bool Statement::execute() {
    while (next()) {
    }
    return m_ok;
}

sqlite3_value* Statement::value(int column) const {
    return sqlite3_column_value(m_stmt, column);
}

qint64 Statement::integer(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

QString Statement::text(int column) const {
    // The text is fetched before its byte count, because this call may convert the column to UTF-8
    // and change its length.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column)) : QString();
}

void resultError(sqlite3_context* context, const QString& message) {
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), int(utf8.size()));
}

} // namespace hostdb::sqlite
