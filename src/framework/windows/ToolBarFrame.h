#pragma once

#include <QFrame>
#include <QSize>

class QHBoxLayout;
class QToolButton;

namespace framework {

// The white toolbar strip at the top of every window of the module: a
// spacer line, the tool bar and a bevel underneath. Windows put their flat
// buttons into ToolBar1, derived windows between or after the base's own.
class ToolBarFrame : public QFrame {
    Q_OBJECT
public:
    // buttonSize is the size of every flat button the frame creates.
    ToolBarFrame(QSize buttonSize, QWidget* parent);

    QWidget* Panel_TopToolBar = nullptr;
    QWidget* ToolBar1 = nullptr;
    QFrame* Bevel_Panel = nullptr;

    // A flat button with its caption under the glyph, the hint on hover.
    // Placed before `before` when given, else after the last control.
    QToolButton* addButton(const QString& name, const QString& caption, const QString& hint,
                           QWidget* before = nullptr);
    // A visible vertical line between groups of buttons.
    QFrame* addDivider(const QString& name, QWidget* before = nullptr);
    // Blank space of the given width.
    QWidget* addSpacer(const QString& name, int width, QWidget* before = nullptr);

private:
    void place(QWidget* control, QWidget* before);

    QSize m_buttonSize;
    QHBoxLayout* m_buttons = nullptr;
};

// Lays the window out as the frame on top of a client area that takes the
// rest of the window; returns the client area, where the window's own
// controls go.
QWidget* layOutUnderToolBar(QWidget& window, ToolBarFrame& frame);

// A toolbar button at least minimumWidth wide, wider when its caption (in
// the session's language) needs it.
void widenToCaption(QToolButton& button, int minimumWidth);

} // namespace framework
