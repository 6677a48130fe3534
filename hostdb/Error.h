#pragma once

#include <QString>

#include <stdexcept>

namespace hostdb {

// A failure to reach or prepare the host database, worded for the user.
// Never carries a password.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace hostdb
