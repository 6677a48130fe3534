#pragma once

#include <QString>

#include <stdexcept>

namespace orvexcli {

// A usage, file or connection error: the run stops with exit status 2 and
// the message, already in the user's language.
class CliError : public std::runtime_error {
public:
    explicit CliError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// What the user may not do: the run stops with exit status 1 (a clerk with
// the right is needed), the message and a stable code for scripts.
class Refusal : public CliError {
public:
    Refusal(const QString& message, const QString& code) : CliError(message), m_code(code) {}
    QString code() const { return m_code; }

private:
    QString m_code;
};

// Exit statuses: everything done; some file or day needs a clerk; the run
// could not do its work (usage, file or database).
enum ExitStatus { Done = 0, NeedsAttention = 1, Failed = 2 };

inline int worst(int a, int b) {
    return a > b ? a : b;
}

} // namespace orvexcli
