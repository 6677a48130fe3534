#pragma once

#include <QString>

#include <stdexcept>

namespace db {

// Raised by the database layer; carries the driver's text so that the
// error window can ask the database for the user's wording. The statement
// is kept apart for the technical details; bound values never appear.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, const QString& statement = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_statement(statement) {}
    QString message() const { return m_message; }
    QString statement() const { return m_statement; }

private:
    QString m_message;
    QString m_statement;
};

} // namespace db
