#pragma once

#include <QWidget>

class QAction;
class QMenu;
class QToolButton;

namespace framework {

class ToolBarFrame;

// The toolbar frame of the single-window family: the white tool strip on
// top, the window's own controls in clientArea() below. Centred on the
// screen when first shown.
class TF_Global_Form5 : public QWidget {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    ToolBarFrame* Panel_ToolBar = nullptr;
    QWidget* Panel_Separator_1 = nullptr;

    QWidget* clientArea() const { return m_client; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_client = nullptr;
    bool m_placed = false;
};

// Base of the module's plain windows: "&Sair" on the toolbar, Esc anywhere
// closes (through Sair1 of the window's pop-up menu), Enter moves to the next
// control except in memos and grids. Run modally or not by its caller.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

protected:
    // Handlers a derived window may replace; it calls these first when it
    // wants the base behaviour too.
    virtual void B_SairClick();
    virtual void Sair1Click();
};

} // namespace framework
