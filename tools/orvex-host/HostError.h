#pragma once

#include <QString>

#include <stdexcept>

namespace orvexhost {

// A failure the host reports to the user and ends on; the text is already
// the user's message.
class HostError : public std::runtime_error {
public:
    explicit HostError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace orvexhost
