#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace orvexhost {

// Waits for the module's window to be shown and painted, saves a PNG of it
// and closes it, which ends a modal run; finished() tells a modeless run to
// end. Works on the offscreen platform.
class Screenshot : public QObject {
    Q_OBJECT
public:
    explicit Screenshot(const QString& path, QObject* parent = nullptr);

    void start();
    bool isDone() const { return m_done; }
    bool succeeded() const { return m_succeeded; }

Q_SIGNALS:
    void finished(bool succeeded);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();
    void capture();
    void finish(bool succeeded);

    QString m_path;
    QTimer m_poll;
    QPointer<QWidget> m_window;
    int m_polls = 0;
    bool m_done = false;
    bool m_succeeded = false;
};

} // namespace orvexhost
