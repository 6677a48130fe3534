/*
 * Thin helpers between SQLite's function interface and Qt. define() attaches the session to a
 * function as its user data, sessionOf() gets it back during a call, and the text helpers convert
 * between UTF-8 values and QString.
 */
#pragma once

#include "hostdb/sqlite/Session.h"

#include <sqlite3.h>

namespace hostdb::sqlite {

using Routine = void (*)(sqlite3_context*, int, sqlite3_value**);

// Registers one SQL function of the connection; the session is its user data.
inline void define(sqlite3* db, const char* name, int arguments, Session* session, Routine routine,
                   bool deterministic = false) {
    // No destructor is given, so SQLite never frees the session: it must outlive the functions
    // registered with it. Only a routine whose result depends on its arguments alone may be marked
    // deterministic, as SQLite may then reuse a result.
    sqlite3_create_function_v2(db, name, arguments,
                               SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0), session,
                               routine, nullptr, nullptr, nullptr);
}

inline Session* sessionOf(sqlite3_context* context) {
    return static_cast<Session*>(sqlite3_user_data(context));
}

inline bool isNull(sqlite3_value* value) {
    return sqlite3_value_type(value) == SQLITE_NULL;
}

// The text is asked for before its size, because the first call may convert the value and the byte
// count must be that of the converted text. SQL NULL gives a null QString.
inline QString textOf(sqlite3_value* value) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return data ? QString::fromUtf8(data, sqlite3_value_bytes(value)) : QString();
}

inline void resultText(sqlite3_context* context, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone when this function returns.
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

} // namespace hostdb::sqlite
