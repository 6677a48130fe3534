#include "framework/windows/FocusExit.h"

#include "host/Guard.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace framework {

namespace {

// Holds a control's handler and runs it when the user moves the focus.
// Q_OBJECT lets findChild tell it from the control's other children.
class ExitWatcher : public QObject {
    Q_OBJECT
public:
    explicit ExitWatcher(QWidget& control)
        : QObject(&control), m_control(&control), m_type(control.metaObject()) {
        control.installEventFilter(this);
    }

    ExitHandler handler;
    bool quiet = false; // the window moves the focus itself and runs the handler

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_control && event->type() == QEvent::FocusOut && !quiet && handler &&
            !beingDestroyed())
            userLeft(static_cast<QFocusEvent*>(event)->reason());
        return false;
    }

private:
    void userLeft(Qt::FocusReason reason) {
        // Switching windows or opening a menu is no exit from the control.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return;
        bool failed = false;
        const ExitHandler run = handler;
        host::runGuarded(m_control, [&] {
            try {
                run();
            } catch (...) {
                failed = true;
                throw;
            }
        });
        if (failed) {
            // Not from inside the focus change that is still under way.
            QTimer::singleShot(0, m_control, [control = m_control] {
                if (control->isEnabled() && control->isVisible())
                    control->setFocus(Qt::OtherFocusReason);
            });
        }
    }

    // A focused control gives the focus up from QWidget's destructor, when
    // its own class is already gone: no exit, and the window whose handler
    // would run may be half destroyed.
    bool beingDestroyed() const { return m_control->metaObject() != m_type; }

    QWidget* m_control;
    const QMetaObject* m_type;
};

ExitWatcher* watcherOf(const QWidget& control) {
    return control.findChild<ExitWatcher*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void setOnExit(QWidget& control, ExitHandler handler) {
    ExitWatcher* watcher = watcherOf(control);
    if (!watcher)
        watcher = new ExitWatcher(control);
    watcher->handler = std::move(handler);
}

ExitHandler onExit(const QWidget& control) {
    const ExitWatcher* watcher = watcherOf(control);
    return watcher ? watcher->handler : ExitHandler();
}

void leaveControl(QWidget& control, const std::function<void()>& move) {
    QPointer<ExitWatcher> watcher = watcherOf(control);
    if (!watcher || !watcher->handler) {
        move();
        return;
    }
    const ExitHandler handler = watcher->handler;
    // The handler runs below, once; the focus-out must not run it again.
    watcher->quiet = true;
    try {
        move();
    } catch (...) {
        if (watcher)
            watcher->quiet = false;
        throw;
    }
    if (watcher)
        watcher->quiet = false;
    QPointer<QWidget> left(&control);
    try {
        handler();
    } catch (...) {
        if (left && left->isEnabled() && left->isVisible())
            left->setFocus(Qt::OtherFocusReason);
        throw;
    }
}

void takeFocusAway(QWidget& window) {
    QWidget* focused = window.focusWidget();
    if (!focused)
        return;
    leaveControl(*focused, [focused] { focused->clearFocus(); });
}

void focusNextControl(QWidget& window) {
    // Qt's own tab-order walk, with its rules for focus proxies and hidden
    // or disabled controls, runs when the window itself gets a Tab.
    const auto tab = [&window] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &key);
    };
    if (QWidget* focused = window.focusWidget())
        leaveControl(*focused, tab);
    else
        tab();
}

} // namespace framework

#include "FocusExit.moc"
