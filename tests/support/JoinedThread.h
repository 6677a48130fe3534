#pragma once

#include <QThread>

#include <functional>
#include <memory>

// A test's helper thread that ends with the scope, whichever way the test
// leaves it: a failed check returns early, and a thread left running would
// outlive the data it works on or keep the test waiting until the watchdog.
// On the way out `release` (when given) undoes what the thread may be
// blocked on, such as a lock the test holds; the thread then gets a while
// to finish and is terminated after that.
class JoinedThread {
public:
    explicit JoinedThread(QThread* thread, std::function<void()> release = {})
        : m_thread(thread), m_release(std::move(release)) {
        m_thread->start();
    }
    ~JoinedThread() {
        if (m_thread->isFinished())
            return;
        if (m_release)
            m_release();
        if (!m_thread->wait(20000)) {
            m_thread->terminate();
            m_thread->wait();
        }
    }
    JoinedThread(const JoinedThread&) = delete;
    JoinedThread& operator=(const JoinedThread&) = delete;

    QThread* operator->() const { return m_thread.get(); }

private:
    std::unique_ptr<QThread> m_thread;
    std::function<void()> m_release;
};
