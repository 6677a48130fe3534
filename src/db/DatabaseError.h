#pragma once

#include "db/FailureWording.h"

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

    // A failure the driver reported: its text as it came, its code (the
    // SQLSTATE, or SQLite's result code) and the system's own wording of
    // that kind of failure, empty where the kind tells the user nothing.
    static DatabaseError fromDriver(const QString& message, const QString& code,
                                    const QString& wording, const QString& statement = {}) {
        DatabaseError error(message, statement);
        error.m_code = code;
        error.m_wording = wording;
        error.m_driver = true;
        return error;
    }

    QString message() const { return m_message; }
    QString statement() const { return m_statement; }
    QString code() const { return m_code; }
    // What the clerk reads where the database words nothing better: of a
    // driver's text without a wording of the system, its first line, which
    // is the message itself (a routine's own error); what follows is
    // context for the technical details.
    QString wording() const {
        if (!m_wording.isEmpty() || !m_driver)
            return m_wording.isEmpty() ? m_message : m_wording;
        QString first = m_message.section(QLatin1Char('\n'), 0, 0).trimmed();
        for (const QLatin1String severity : {QLatin1String("ERROR:"), QLatin1String("FATAL:")})
            if (first.startsWith(severity))
                first = first.mid(severity.size()).trimmed();
        return first.isEmpty() ? m_message : first;
    }
    bool hasOwnWording() const { return !m_wording.isEmpty(); }
    bool readOnly() const { return isReadOnlyFailure(m_code); }
    // The driver's text with its code and statement, for whoever looks
    // into the failure.
    QString technical() const {
        QString text = m_message;
        if (!m_code.isEmpty())
            text += QStringLiteral("\n[%1]").arg(m_code);
        if (!m_statement.isEmpty())
            text += QLatin1Char('\n') + m_statement;
        return text;
    }

private:
    QString m_message;
    QString m_statement;
    QString m_code;
    QString m_wording;
    bool m_driver = false;
};

} // namespace db
