/*
 * Builds the white strip at the top of a window and the layout that puts a client area under it.
 * The strip stacks a thin spacer, a row of controls and a sunken line. Buttons, dividers and
 * spacers are all created as children of the row and then pass through place(), which alone
 * decides their position. The row ends in a stretch that keeps them packed to the left.
 */
#include "framework/windows/ToolBarFrame.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace framework {

namespace {

// Spacer and line take 5 + 3 of the 37 pixels, which leaves 29 for the button row; buttons taller
// than that do not fit.
constexpr int FrameHeight = 37;
constexpr int TopSpacerHeight = 5;
constexpr int BevelHeight = 3;

void paintWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour by itself; without this the white would not
    // show.
    widget->setAutoFillBackground(true);
}

} // namespace

ToolBarFrame::ToolBarFrame(QSize buttonSize, QWidget* parent)
    : QFrame(parent), m_buttonSize(buttonSize) {
    setObjectName(QStringLiteral("Panel_ToolBar"));
    setFixedHeight(FrameHeight);
    setFrameShape(QFrame::NoFrame);
    paintWhite(this);

    Panel_TopToolBar = new QWidget(this);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(TopSpacerHeight);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    m_buttons = new QHBoxLayout(ToolBar1);
    m_buttons->setContentsMargins(0, 0, 0, 0);
    m_buttons->setSpacing(0);
    // Added before any control, and place() counts on it being the last item.
    m_buttons->addStretch();

    Bevel_Panel = new QFrame(this);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(BevelHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_TopToolBar);
    // The stretch factor gives the row whatever height the two fixed neighbours leave.
    layout->addWidget(ToolBar1, 1);
    layout->addWidget(Bevel_Panel);
}

QToolButton* ToolBarFrame::addButton(const QString& name, const QString& caption,
                                     const QString& hint, QWidget* before) {
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    // Like the speed buttons they stand for, they never take the focus, so a
    // click leaves the focused field and its exit handling alone.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The size is fixed whatever the caption's length; widenToCaption() is there for captions that
    // need more.
    button->setFixedSize(m_buttonSize);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    // Navy while usable; a disabled button keeps the style's greyed text.
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(0, 0, 0x80));
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(0, 0, 0x80));
    button->setPalette(palette);
    place(button, before);
    return button;
}

QFrame* ToolBarFrame::addDivider(const QString& name, QWidget* before) {
    auto* divider = new QFrame(ToolBar1);
    divider->setObjectName(name);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    // Without a fixed height the line would stretch over the whole row instead of matching the
    // buttons.
    divider->setFixedHeight(m_buttonSize.height());
    place(divider, before);
    return divider;
}

QWidget* ToolBarFrame::addSpacer(const QString& name, int width, QWidget* before) {
    auto* spacer = new QWidget(ToolBar1);
    spacer->setObjectName(name);
    spacer->setFixedWidth(width);
    place(spacer, before);
    return spacer;
}

void ToolBarFrame::place(QWidget* control, QWidget* before) {
    // A null before, or one that is not in this row, gives -1 and means append. With three
    // controls and the stretch, count() is 4 and the new control goes in at 3; with before at
    // index 1 it goes in at 1 and before moves to 2.
    const int at = before ? m_buttons->indexOf(before) : -1;
    // The stretch stays last, so appending goes just before it.
    m_buttons->insertWidget(at >= 0 ? at : m_buttons->count() - 1, control);
}

// Meant for a window without a layout, since Qt does not install a second one; call it once per
// window. The layout makes the frame a child of the window, and the client takes all remaining
// height. The client gets no layout of its own, so that is left to the caller.
QWidget* layOutUnderToolBar(QWidget& window, ToolBarFrame& frame) {
    auto* client = new QWidget(&window);
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&frame);
    layout->addWidget(client, 1);
    return client;
}

// Replaces the fixed width set by addButton() and keeps the height. With a minimum of 65, a hint
// of 80 gives 80 and a hint of 50 gives 65. The width is computed once, so call this again after
// changing the caption or font.
void widenToCaption(QToolButton& button, int minimumWidth) {
    button.setFixedWidth(std::max(minimumWidth, button.sizeHint().width()));
}

} // namespace framework
