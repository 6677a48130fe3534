/*
 * Provides two layers of top-level window: a frame with toolbar and client area, and a closable
 * window built on it. In the second, the button, the menu entry and Esc all converge on
 * B_SairClick(), so an override there covers every one of them. The window manager's own close
 * button does not pass through it.
 */
#include "framework/windows/C_Form5.h"

#include "framework/windows/EnterAsTab.h"
#include "framework/windows/ToolBarFrame.h"
#include "framework/windows/WindowPlacement.h"
#include "host/Guard.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace framework {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("<Inserir um Título>"));
    Panel_ToolBar = new ToolBarFrame(QSize(65, 26), this);
    Panel_Separator_1 = Panel_ToolBar->addSpacer(QStringLiteral("Panel_Separator_1"), 1);
    m_client = layOutUnderToolBar(*this, *Panel_ToolBar);
}

void TF_Global_Form5::showEvent(QShowEvent* event) {
    // Show events come again after each hide; the flag limits centring to the first, so a window
    // the user has moved stays where it was put.
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(*this);
    }
    QWidget::showEvent(event);
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    // Replaces the whole flag set, so Qt::Window has to be repeated; the maximize button is left
    // out.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    B_Sair = Panel_ToolBar->addButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"));
    connect(B_Sair, &QToolButton::clicked, this,
            [this] { host::runGuarded(this, [this] { B_SairClick(); }); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(tr("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(Qt::Key_Escape);
    // On the window too, so that its shortcut works anywhere in it.
    addAction(Sair1);
    connect(Sair1, &QAction::triggered, this,
            [this] { host::runGuarded(this, [this] { Sair1Click(); }); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal reports widget coordinates, while popup() expects screen ones.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(mapToGlobal(at)); });

    new EnterAsTab(*this, SingleFormEnter);
}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::Sair1Click() {
    // Goes through the button instead of calling B_SairClick(), so while B_Sair is disabled, Esc
    // and the menu entry do nothing either.
    B_Sair->click();
}

} // namespace framework
