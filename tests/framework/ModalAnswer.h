#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the next modal dialog with an action, as a user would. A dialog
// that does not appear in time, or stays open after the action, is rejected,
// so a test fails instead of hanging.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QDialog&)> action, int timeoutMs = 5000)
        : m_action(std::move(action)), m_deadline(timeoutMs) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    bool answered() const { return m_answered; }
    bool timedOut() const { return m_timedOut; }

private:
    void poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && !m_answered) {
            m_answered = true;
            m_action(*dialog);
            return;
        }
        if (!m_deadline.hasExpired())
            return;
        m_timer.stop();
        if (dialog) {
            m_timedOut = true;
            dialog->reject();
        } else if (!m_answered) {
            m_timedOut = true;
        }
    }

    std::function<void(QDialog&)> m_action;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
    bool m_answered = false;
    bool m_timedOut = false;
};
