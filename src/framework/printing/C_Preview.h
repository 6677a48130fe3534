#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QMenu;
class QAction;
class QToolButton;
class TNumEdit;

namespace report {
class Report;
}

namespace framework {

class PageViewer;

// The report preview: page navigation, zoom, printing. Created for one
// showing and released afterwards; the report is laid out once per showing,
// when the page box first takes the focus.
class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Binds the viewer to the report and shows the window modally through
    // the modal service. The report must outlive the call.
    void Execute(report::Report& report);

    PageViewer* ppViewer1 = nullptr;
    QWidget* ToolBar1 = nullptr;
    QToolButton* B_Sair = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* SpeedButton3 = nullptr; // first page
    QToolButton* SpeedButton4 = nullptr; // previous page
    QToolButton* SpeedButton5 = nullptr; // next page
    QToolButton* SpeedButton6 = nullptr; // last page
    TNumEdit* NumEdit1 = nullptr;
    QComboBox* AdrockComboBox1 = nullptr;
    QLabel* L_Status = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Irparapgina1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Sair1 = nullptr;
    bool Executed = false;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createToolBar();
    void fitToScreen();
    void createPopupMenu();
    void connectControls();
    // Lays the report out into the viewer, once per showing.
    void render();
    void goToTypedPage();
    void zoomChanged(int index);
    bool pageBoxKey(int key, Qt::KeyboardModifiers modifiers);

    report::Report* m_report = nullptr;
};

// Creates a preview, shows the report in it and releases it, also when the
// report fails.
void previewReport(report::Report& report, QWidget* parent = nullptr);

} // namespace framework
