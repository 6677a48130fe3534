/*
 * Shows a report in a modal window and steers the page viewer from a tool bar, a pop-up menu and
 * the keyboard. Execute stores the report and opens the window; showEvent then resets the zoom and
 * gives the page box the focus, and that focus, or a timer behind it, leads to render, which lays
 * the report out. Executed makes the second of these triggers do nothing. The page box is the
 * centre of control: its event filter turns keys into viewer movements, and the viewer's
 * pageChanged signal writes the current page back into it.
 */
#include "framework/printing/C_Preview.h"

#include "framework/controls/NumEdit.h"
#include "framework/printing/PageViewer.h"
#include "framework/windows/FocusExit.h"
#include "host/Guard.h"
#include "host/Services.h"
#include "report/Report.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace framework {

namespace {

constexpr int kToolBarHeight = 55;
constexpr int kButtonHeight = 50;
// Vertical steps for one Page Up or Page Down; an arrow key moves by one.
constexpr int kPageScrollSteps = 10;
constexpr double kScreenShare = 0.9; // of the screen's width and height, when not maximised

// The zoom list's entries in order; 0 stands for the named settings.
struct ZoomEntry {
    const char* caption;
    ZoomSetting setting;
    int percentage;
};

// The combo box is filled in this order and zoomChanged uses its index to look up the entry here,
// so a new entry must keep the two in step. Entry 0 is the zoom applied at each showing.
constexpr ZoomEntry kZoomEntries[] = {
    {QT_TRANSLATE_NOOP("framework::TF_Preview", "Largura da Página"), ZoomSetting::PageWidth, 0},
    {QT_TRANSLATE_NOOP("framework::TF_Preview", "Página Inteira"), ZoomSetting::WholePage, 0},
    {QT_TRANSLATE_NOOP("framework::TF_Preview", "Tamanho Normal"), ZoomSetting::Percentage, 100},
    {"10%", ZoomSetting::Percentage, 10},
    {"25%", ZoomSetting::Percentage, 25},
    {"50%", ZoomSetting::Percentage, 50},
    {"75%", ZoomSetting::Percentage, 75},
    {"100%", ZoomSetting::Percentage, 100},
    {"150%", ZoomSetting::Percentage, 150},
};

QToolButton* addButton(QWidget* parent, QLayout* layout, const char* name, const QString& caption,
                       const QString& hint, QSize size) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(hint);
    // Without a focus policy a click leaves the focus in the page box, so its keys go on steering
    // the viewer.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setFixedSize(size);
    layout->addWidget(button);
    return button;
}

QAction* addMenuAction(QWidget& window, QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // On the window too, so that the keys work anywhere in it.
    window.addAction(action);
    return action;
}

} // namespace

// The order of creation matters: connectControls comes last because it uses the viewer, the status
// label, the tool bar's controls and the menu's actions, which must all exist by then.
TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(tr("Visualização"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    ppViewer1 = new PageViewer(this);
    auto* statusPanel = new QWidget(this);
    statusPanel->setObjectName(QStringLiteral("Panel_Status"));
    L_Status = new QLabel(QStringLiteral("..."), statusPanel);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    QFont bold = L_Status->font();
    bold.setBold(true);
    L_Status->setFont(bold);
    auto* statusLayout = new QHBoxLayout(statusPanel);
    statusLayout->setContentsMargins(6, 2, 6, 2);
    statusLayout->addWidget(L_Status);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createToolBar());
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(statusPanel);

    createPopupMenu();
    connectControls();
}

TF_Preview::~TF_Preview() = default;

QWidget* TF_Preview::createToolBar() {
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(kToolBarHeight);
    auto* row = new QHBoxLayout(ToolBar1);
    row->setContentsMargins(2, 2, 2, 2);
    const QSize big(60, kButtonHeight);
    B_Sair = addButton(ToolBar1, row, "B_Sair", tr("&Sair"), tr("Fechar a janela"), big);
    B_Imprime =
        addButton(ToolBar1, row, "B_Imprime", tr("&Imprime"), tr("Imprimir o relatório"), big);

    auto* paging = new QGroupBox(tr("Paginação"), ToolBar1);
    paging->setObjectName(QStringLiteral("Panel_Paginacao"));
    auto* pagingRow = new QHBoxLayout(paging);
    pagingRow->setContentsMargins(4, 0, 4, 2);
    const QSize small(24, 22);
    SpeedButton3 = addButton(paging, pagingRow, "SpeedButton3", QStringLiteral("|<"),
                             tr("Primeira página"), small);
    SpeedButton4 = addButton(paging, pagingRow, "SpeedButton4", QStringLiteral("<"),
                             tr("Página anterior"), small);
    NumEdit1 = new TNumEdit(paging);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    NumEdit1->setAlignment(Qt::AlignHCenter);
    // Page numbers are whole, so the box takes no decimals.
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setValue(1);
    NumEdit1->setFixedWidth(60);
    pagingRow->addWidget(NumEdit1);
    SpeedButton5 = addButton(paging, pagingRow, "SpeedButton5", QStringLiteral(">"),
                             tr("Próxima página"), small);
    SpeedButton6 = addButton(paging, pagingRow, "SpeedButton6", QStringLiteral(">|"),
                             tr("Última página"), small);
    row->addWidget(paging);

    auto* zoom = new QGroupBox(tr("Zoom"), ToolBar1);
    zoom->setObjectName(QStringLiteral("Panel_Zoom"));
    auto* zoomRow = new QHBoxLayout(zoom);
    zoomRow->setContentsMargins(4, 0, 4, 2);
    AdrockComboBox1 = new QComboBox(zoom);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    // Filling the list selects entry 0 before the index signal is connected, so no zoom is set at
    // this point; showEvent applies it.
    for (const ZoomEntry& entry : kZoomEntries)
        AdrockComboBox1->addItem(tr(entry.caption));
    zoomRow->addWidget(AdrockComboBox1);
    row->addWidget(zoom);
    row->addStretch();

    setTabOrder(NumEdit1, AdrockComboBox1);
    return ToolBar1;
}

// Besides serving the menu, these actions are the list that eventFilter searches to decide which
// key presses the page box must give up.
void TF_Preview::createPopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = addMenuAction(*this, PopupMenu1, "Imprime1", tr("Imprime"),
                             QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = addMenuAction(*this, PopupMenu1, "Irparapgina1", tr("Ir para página ..."),
                                 QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 =
        addMenuAction(*this, PopupMenu1, "Zoom1", tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = addMenuAction(*this, PopupMenu1, "Sair1", tr("Sair"), QKeySequence(Qt::Key_Escape));
    // With this policy a right click arrives as a signal with a position relative to the window,
    // which popup needs in screen coordinates.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
}

void TF_Preview::connectControls() {
    // The generic parameter list lets one handler serve both the button's and the action's signal,
    // whatever arguments they carry.
    auto print = host::guarded(this, [this](auto&&...) { ppViewer1->print(); });
    connect(B_Imprime, &QToolButton::clicked, this, print);
    connect(Imprime1, &QAction::triggered, this, print);
    connect(B_Sair, &QToolButton::clicked, this, &QDialog::reject);
    connect(Sair1, &QAction::triggered, this, &QDialog::reject);
    connect(Irparapgina1, &QAction::triggered, this, [this] { NumEdit1->setFocus(); });
    connect(Zoom1, &QAction::triggered, this, [this] { AdrockComboBox1->setFocus(); });

    connect(SpeedButton3, &QToolButton::clicked, ppViewer1, &PageViewer::firstPage);
    connect(SpeedButton4, &QToolButton::clicked, ppViewer1, &PageViewer::priorPage);
    connect(SpeedButton5, &QToolButton::clicked, ppViewer1, &PageViewer::nextPage);
    connect(SpeedButton6, &QToolButton::clicked, ppViewer1, &PageViewer::lastPage);
    // Page changes made by the buttons or keys come back this way, so the box shows the page the
    // viewer is on.
    connect(ppViewer1, &PageViewer::pageChanged, NumEdit1,
            [this](int page) { NumEdit1->setValue(page); });
    connect(ppViewer1, &PageViewer::statusChanged, L_Status, &QLabel::setText);

    connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this,
            host::guarded(this, [this](int index) { zoomChanged(index); }));
    // Leaving the box commits the number typed, as Enter does in pageBoxKey.
    setOnExit(*NumEdit1, [this] { goToTypedPage(); });
    NumEdit1->installEventFilter(this);
}

// The report must be stored before the window opens, because render does nothing while m_report is
// null. The geometry is set ahead of the maximised state and so serves as the window's normal
// size.
void TF_Preview::Execute(report::Report& report) {
    m_report = &report;
    fitToScreen();
    setWindowState(windowState() | Qt::WindowMaximized);
    host::services().modal().exec(*this);
}

// The window asks to be maximised; where nothing maximises it (no window
// manager), it opens at most of the screen instead of at its minimum size.
void TF_Preview::fitToScreen() {
    // Using the parent's window opens the preview on the screen where the user is working, which
    // matters with several monitors.
    const QWidget* over = parentWidget() ? parentWidget()->window() : this;
    const QRect screen = over->screen()->availableGeometry();
    // An available area of 1920 by 1040 gives a window of 1728 by 936, centred on that area.
    QRect frame(QPoint(), screen.size() * kScreenShare);
    frame.moveCenter(screen.center());
    setGeometry(frame);
}

void TF_Preview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; page, zoom and layout are then kept.
    if (event->spontaneous())
        return;
    // Cleared before the focus is set below, since that focus may call render at once and render
    // returns early while the flag is set.
    Executed = false;
    // Setting an index that is already current emits no signal, so for entry 0 the zoom has to be
    // applied directly.
    if (AdrockComboBox1->currentIndex() == 0)
        zoomChanged(0);
    else
        AdrockComboBox1->setCurrentIndex(0);
    NumEdit1->setFocus();
    // Where the window is never activated the page box takes no focus;
    // the report is shown all the same.
    QTimer::singleShot(0, this, [this] { host::runGuarded(this, [this] { render(); }); });
}

// Handles three events of the page box: a key that may be a shortcut, the arrival of the focus,
// which starts the layout, and a key press, which may move the viewer. Returning true keeps the
// event from the box; the focus event is passed on so that the box still takes the focus.
bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
    if (watched != NumEdit1)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // The edit would keep Ctrl+Z (undo) and the like for itself; the
        // pop-up menu's keys win.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : PopupMenu1->actions()) {
            if (action->shortcut() == pressed) {
                // Left ignored, the key goes on to Qt's shortcut handling. Returning true keeps
                // the box from seeing the event and accepting it for its own editing.
                event->ignore();
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn) {
        host::runGuarded(this, [this] { render(); });
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Stays false unless pageBoxKey finishes and reports the key as used; otherwise the box
        // receives the key.
        bool handled = false;
        host::runGuarded(this, [&] { handled = pageBoxKey(key->key(), key->modifiers()); });
        return handled;
    }
    return false;
}

void TF_Preview::render() {
    // Both the focus event and the timer arrive here, so the second call of a showing ends at
    // once. The visibility test covers a timer that fires after the window has been closed.
    if (Executed || !m_report || !isVisible())
        return;
    // Set first: a report that fails is not laid out again at every focus.
    Executed = true;
    L_Status->setText(tr("Gerando o relatório..."));
    try {
        ppViewer1->setDocument(report::layoutDocument(*m_report));
    } catch (...) {
        // Takes back the progress text, then passes the exception on to the runGuarded call around
        // render. Executed stays true, so another attempt needs a new showing.
        L_Status->setText(QStringLiteral("..."));
        throw;
    }
}

// Any fraction is cut off before the jump. The box is then filled from the viewer, so it shows the
// page actually reached rather than the number typed.
void TF_Preview::goToTypedPage() {
    ppViewer1->gotoPage(int(NumEdit1->Value()));
    NumEdit1->setValue(ppViewer1->absolutePageNo());
}

void TF_Preview::zoomChanged(int index) {
    // A combo box reports -1 when nothing is selected. Index 1 selects the whole-page setting,
    // while index 3 sets 10 per cent.
    if (index < 0 || index >= int(std::size(kZoomEntries)))
        return;
    const ZoomEntry& entry = kZoomEntries[index];
    if (entry.setting == ZoomSetting::Percentage)
        ppViewer1->setZoomPercentage(entry.percentage);
    else
        ppViewer1->setZoomSetting(entry.setting);
    // Returns the keyboard to the page box after a choice in the list, so that the arrow and page
    // keys move the report again instead of the zoom.
    NumEdit1->setFocus();
}

// The page box steers the viewer; returns whether the key was used.
bool TF_Preview::pageBoxKey(int key, Qt::KeyboardModifiers modifiers) {
    // Keys on the numeric keypad carry an extra modifier, which is masked out so that Ctrl+Home
    // works there too. Ctrl+Shift+Home does not count as Ctrl alone.
    const bool ctrlAlone = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    PageViewer& v = *ppViewer1;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        goToTypedPage();
        // With the number selected, the next digits typed replace it.
        NumEdit1->selectAll();
        return true;
    case Qt::Key_PageUp:
        // Scrolls within the page first and changes page at its edge: from the top of page 3 it
        // goes to the bottom of page 2, so reading continues backwards. At the top of page 1
        // nothing moves, yet the key still counts as used.
        if (!v.atTop()) {
            v.scrollVertically(-kPageScrollSteps);
        } else if (v.absolutePageNo() > 1) {
            v.priorPage();
            v.scrollToBottom();
        }
        return true;
    case Qt::Key_PageDown:
        // The mirror of Page Up: at the bottom of a page it continues at the top of the next, and
        // on the last page it stays put.
        if (!v.atBottom()) {
            v.scrollVertically(kPageScrollSteps);
        } else if (v.absolutePageNo() < v.pageCount()) {
            v.nextPage();
            v.scrollToTop();
        }
        return true;
    case Qt::Key_Home:
        // Plain Home stays on the current page; with Ctrl it goes to the first one. End works the
        // same way towards the last page.
        ctrlAlone ? v.firstPage() : v.scrollToTop();
        return true;
    case Qt::Key_End:
        ctrlAlone ? v.lastPage() : v.scrollToBottom();
        return true;
    case Qt::Key_Up:
        v.scrollVertically(-1);
        return true;
    case Qt::Key_Down:
        v.scrollVertically(1);
        return true;
    case Qt::Key_Left:
        v.scrollHorizontally(-1);
        return true;
    case Qt::Key_Right:
        v.scrollHorizontally(1);
        return true;
    // Digits and editing keys fall through to the page box.
    default:
        return false;
    }
}

// The local owner destroys the window on return or when an exception passes through. Left to its
// parent alone, each preview would remain until the parent itself was destroyed.
void previewReport(report::Report& report, QWidget* parent) {
    auto preview = std::make_unique<TF_Preview>(parent);
    preview->Execute(report);
}

} // namespace framework
