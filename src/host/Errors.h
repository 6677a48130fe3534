#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace host {

// The silent abort: a handler that has already told the user what is wrong
// ends with it, and the event guard swallows it without a message.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// A plain error of the module with its own message text.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The message text of any exception of the module or the database layer.
QString messageOf(const std::exception& e);
// The same as the clerk should read it where the database's wording cannot
// be had: a driver's failure in the system's words.
QString wordingOf(const std::exception& e);

} // namespace host
