/*
 * Takes one picture of a window from inside the event loop, in stages driven by timers. Polling
 * finds a visible window, an event filter then waits for its paint, and a delayed capture saves
 * the image and closes the window. Timeout, lost window and capture alike end in finish(), which
 * stores the outcome before emitting the signal.
 */
#include "Screenshot.h"

#include "Text.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QWidget>

namespace orvexhost {

namespace {

constexpr int pollInterval = 50;
constexpr int maxPolls = 600; // half a minute without a window is a failure
constexpr int settleDelay = 150;

// A modal widget wins over other windows. Otherwise the first visible top-level window counts,
// leaving out popups and tooltips.
QWidget* shownWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && window->windowType() != Qt::Popup &&
            window->windowType() != Qt::ToolTip)
            return window;
    }
    return nullptr;
}

} // namespace

Screenshot::Screenshot(const QString& path, QObject* parent) : QObject(parent), m_path(path) {
    m_poll.setInterval(pollInterval);
    connect(&m_poll, &QTimer::timeout, this, &Screenshot::poll);
}

void Screenshot::start() {
    m_poll.start();
}

void Screenshot::poll() {
    // At 50 ms a tick, 600 polls make 30 seconds; the 601st tick gives up.
    if (++m_polls > maxPolls) {
        report(tr("nenhuma janela foi exibida; a imagem não foi gravada."));
        finish(false);
        return;
    }
    QWidget* window = shownWindow();
    if (window == nullptr)
        return;
    m_poll.stop();
    m_window = window;
    // The first paint after show means layouts and fonts have settled; a
    // short delay lets queued updates land too.
    window->installEventFilter(this);
    window->update();
    // Fallback after 150 * 10 = 1500 ms. If the paint path has finished by then, m_done keeps this
    // from capturing twice.
    QTimer::singleShot(settleDelay * 10, this, [this] {
        if (!m_done)
            capture(); // no paint event came; grab renders the widget anyway
    });
}

bool Screenshot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Paint) {
        // Removed at the first paint, so that later paints, including the one grab() causes, don't
        // schedule further captures.
        m_window->removeEventFilter(this);
        QTimer::singleShot(settleDelay, this, [this] {
            if (!m_done)
                capture();
        });
    }
    return QObject::eventFilter(watched, event);
}

void Screenshot::capture() {
    // The QPointer turns null when the window is destroyed during the delay.
    if (m_window == nullptr) {
        report(tr("a janela fechou antes da captura da imagem."));
        finish(false);
        return;
    }
    const bool saved = m_window->grab().save(m_path, "PNG");
    if (!saved) {
        report(tr("não foi possível gravar a imagem em %1.").arg(m_path));
    }
    m_window->close();
    finish(saved);
}

void Screenshot::finish(bool succeeded) {
    m_poll.stop();
    m_done = true;
    m_succeeded = succeeded;
    Q_EMIT finished(succeeded);
}

} // namespace orvexhost
