/*
 * Builds a modal dialog whose every way out ends in done() with one of two result codes. The
 * toolbar buttons run their virtual handlers through the host guard, so a derived class's override
 * is the one called.
 */
#include "framework/windows/C_Filter5.h"

#include "framework/windows/EnterAsTab.h"
#include "framework/windows/FocusExit.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Guard.h"

#include <QToolButton>

namespace framework {

TFilter5::TFilter5(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Filter5"));
    Panel_ToolBar = new ToolBarFrame(QSize(76, 25), this);
    SpeedButton2 = Panel_ToolBar->addButton(QStringLiteral("SpeedButton2"), tr("&OK"), QString());
    SpeedButton1 =
        Panel_ToolBar->addButton(QStringLiteral("SpeedButton1"), tr("&Cancela"), QString());
    m_client = layOutUnderToolBar(*this, *Panel_ToolBar);

    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { host::runGuarded(this, [this] { SpeedButton2Click(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { host::runGuarded(this, [this] { SpeedButton1Click(); }); });
    new EnterAsTab(*this, FilterEnter);
}

// QDialog sends Esc and the window's close button here. The stock version would end with 0, while
// callers are promised mrCancel, which is 2.
void TFilter5::reject() {
    done(mrCancel);
}

void TFilter5::SpeedButton2Click() {
    // Throws when the focused field's exit handler fails, which skips done() and leaves the dialog
    // open.
    takeFocusAway(*this);
    done(mrOk);
}

void TFilter5::SpeedButton1Click() {
    takeFocusAway(*this);
    done(mrCancel);
}

} // namespace framework
