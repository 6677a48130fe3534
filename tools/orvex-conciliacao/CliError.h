#pragma once

#include <QString>

#include <stdexcept>

namespace orvexcli {

// Exit statuses: everything done; some file or day needs a clerk; the run
// could not do its work (usage, file or database).
enum ExitStatus { Done = 0, NeedsAttention = 1, Failed = 2 };

// A usage, file or connection error: the run stops with exit status 2 and
// the message, already in the user's language; a refusal a clerk must see
// to stops the same way with status 1.
class CliError : public std::runtime_error {
public:
    explicit CliError(const QString& message, ExitStatus status = Failed)
        : std::runtime_error(message.toStdString()), m_message(message), m_status(status) {}
    QString message() const { return m_message; }
    ExitStatus status() const { return m_status; }

private:
    QString m_message;
    ExitStatus m_status;
};

inline int worst(int a, int b) {
    return a > b ? a : b;
}

} // namespace orvexcli
