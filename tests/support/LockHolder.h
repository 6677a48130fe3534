#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A second process holding an SQLite file's exclusive lock for as long as
// this lives, or, given `commitAfterMs`, its write lock, as a writer in the
// middle of a transaction does, until it commits that long after taking
// it; ended on the way out, whatever the test came to. The test target
// names the helper's path as ORVEX_LOCKHOLDER.
class LockHolder {
public:
    explicit LockHolder(const QString& file, int commitAfterMs = -1) {
        QStringList arguments{file};
        if (commitAfterMs >= 0)
            arguments << QString::number(commitAfterMs);
        m_process.start(QStringLiteral(ORVEX_LOCKHOLDER), arguments);
    }
    ~LockHolder() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Whether the lock is taken.
    bool held() {
        while (!m_buffer.contains('\n') && m_process.waitForReadyRead(10000))
            m_buffer += m_process.readAllStandardOutput();
        return m_buffer.startsWith("held");
    }

private:
    QProcess m_process;
    QByteArray m_buffer;
};
