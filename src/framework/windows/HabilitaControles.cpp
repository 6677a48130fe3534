#include "framework/windows/HabilitaControles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace framework {

namespace {

// Controls whose inner widgets (their line edit, viewport, scroll bars) are
// part of them and not controls of the window.
bool isGreyedOut(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

} // namespace

void HabilitaControles(QWidget& container, bool flag) {
    const QObjectList children = container.children();
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setReadOnly(!flag);
        else if (isGreyedOut(w))
            w->setEnabled(flag);
        else
            HabilitaControles(*w, flag);
    }
}

} // namespace framework
