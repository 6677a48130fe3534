#pragma once

#include <QDialog>

class QToolButton;

namespace framework {

class ToolBarFrame;

// Base of the modal parameter dialogs: "&OK" and "&Cancela" on the toolbar,
// Enter moves to the next control. The caller runs it modally and reads the
// result; closing it any other way counts as Cancel.
class TFilter5 : public QDialog {
    Q_OBJECT
public:
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    explicit TFilter5(QWidget* parent = nullptr);

    ToolBarFrame* Panel_ToolBar = nullptr;
    QToolButton* SpeedButton2 = nullptr; // "&OK"
    QToolButton* SpeedButton1 = nullptr; // "&Cancela"

    QWidget* clientArea() const { return m_client; }

    void reject() override;

protected:
    // Both take the focus away first: a field that rejects its value on
    // exit keeps the dialog open.
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

private:
    QWidget* m_client = nullptr;
};

} // namespace framework
