#include "framework/windows/EnterAsTab.h"

#include "framework/windows/FocusExit.h"
#include "host/Guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace framework {

namespace {

bool isEnter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers ignored = Qt::ShiftModifier | Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~ignored) == Qt::NoModifier;
}

bool isMemo(const QWidget* control) {
    return qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control);
}

// The item view a control belongs to: the view itself or a cell editor in it.
QAbstractItemView* viewOf(QWidget* control, const QWidget& window) {
    for (QWidget* w = control; w && w != &window; w = w->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            return view;
    }
    return nullptr;
}

void selectNextColumn(QTableView& grid) {
    const QAbstractItemModel* model = grid.model();
    if (!model || model->rowCount() == 0 || model->columnCount() == 0)
        return;
    const QModelIndex current = grid.currentIndex();
    const int columns = model->columnCount();
    int column = current.isValid() ? current.column() : -1;
    for (int step = 0; step < columns; ++step) {
        column = (column + 1) % columns;
        if (!grid.isColumnHidden(column))
            break;
    }
    grid.setCurrentIndex(model->index(current.isValid() ? current.row() : 0, column));
}

} // namespace

EnterAsTab::EnterAsTab(QWidget& window, EnterRule rule)
    : QObject(&window), m_window(window), m_rule(rule) {
    // Key preview: the window sees the key before the control does.
    qApp->installEventFilter(this);
}

bool EnterAsTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isEnter(*static_cast<QKeyEvent*>(event)))
        return false;
    QWidget* focused = m_window.focusWidget();
    // Only the first delivery, to this window's focused control (or to the
    // window when none has the focus); not again while the key propagates
    // to the parents.
    if (watched != (focused ? focused : &m_window))
        return false;
    return handleEnter(focused);
}

bool EnterAsTab::handleEnter(QWidget* focused) {
    if (focused && leftToControl(*focused))
        return false;
    if (focused || m_rule.movesWithoutFocus)
        moveOn();
    return true;
}

bool EnterAsTab::leftToControl(QWidget& focused) {
    if (isMemo(&focused))
        return m_rule.memosKeepEnter;
    QAbstractItemView* view = viewOf(&focused, m_window);
    if (!view)
        return false;
    // A cell editor takes Enter as the end of its edit.
    if (m_rule.gridsKeepEnter || view != &focused)
        return true;
    if (auto* grid = qobject_cast<QTableView*>(view)) {
        selectNextColumn(*grid);
        return true;
    }
    return false;
}

void EnterAsTab::moveOn() {
    if (!m_rule.swallowsErrors) {
        host::runGuarded(&m_window, [this] { focusNextControl(m_window); });
        return;
    }
    try {
        focusNextControl(m_window);
    } catch (...) {
        // The dialog's rule: a field that refuses to be left just keeps the focus.
    }
}

} // namespace framework
