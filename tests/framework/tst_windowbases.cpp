/*
 * Drives the window bases with real key presses and mouse clicks and checks where the focus goes,
 * how often a control's exit handling runs and how the window closes. Most tests build a Fixture
 * of the wanted kind, show it, wait for it to become active, give a control the focus and then
 * act. Failures thrown by exit handling are observed through the messages collected by
 * FakeServices. The last test checks the order of tool bar buttons without showing a window.
 */
#include "FakeServices.h"

#include "framework/windows/C_Consult_Form5.h"
#include "framework/windows/C_Filter5.h"
#include "framework/windows/C_Form5.h"
#include "framework/windows/FocusExit.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Errors.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using framework::TF_Consult_Form5;
using framework::TF_Single_Form5;
using framework::TFilter5;

namespace {

// A window of one of the bases with, in tab order: Edit_A, Memo, Edit_B,
// Grid (2 rows, 3 columns), Edit_C.
struct Fixture {
    // Owns the whole tree: the controls below are plain pointers into it and die with the window.
    std::unique_ptr<QWidget> window;
    QLineEdit* editA = nullptr;
    QPlainTextEdit* memo = nullptr;
    QTableView* grid = nullptr;
    int exits = 0; // runs of Edit_A's exit handling

    // A kind other than "filter" or "consult" gives the single form, so a misspelt kind does not
    // fail here.
    explicit Fixture(const QString& kind) {
        QWidget* client = nullptr;
        if (kind == QLatin1String("filter")) {
            auto* dialog = new TFilter5;
            client = dialog->clientArea();
            window.reset(dialog);
        } else {
            auto* form =
                kind == QLatin1String("consult") ? new TF_Consult_Form5 : new TF_Single_Form5;
            client = form->clientArea();
            window.reset(form);
        }
        auto* layout = new QVBoxLayout(client);
        editA = add<QLineEdit>(layout, "Edit_A");
        memo = add<QPlainTextEdit>(layout, "Memo");
        add<QLineEdit>(layout, "Edit_B");
        grid = add<QTableView>(layout, "Grid");
        // A view does not own its model; making the grid its parent frees it along with the grid.
        grid->setModel(new QStandardItemModel(2, 3, grid));
        add<QLineEdit>(layout, "Edit_C");
        // The handler captures this, so the fixture has to stay at the same address while the
        // window lives.
        framework::setOnExit(*editA, [this] { ++exits; });
    }

    // The layout already belongs to the client area, so adding the control also gives it its
    // parent. The object name is what control() and focused() work with.
    template <class W> W* add(QVBoxLayout* layout, const char* name) {
        auto* w = new W;
        w->setObjectName(QLatin1String(name));
        layout->addWidget(w);
        return w;
    }

    // Waiting for activation matters because an inactive window has no focus widget, and the focus
    // checks would then see an empty name.
    bool show() {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    QWidget* control(const QString& name) const { return window->findChild<QWidget*>(name); }

    // An empty result means that no control has the focus, or that the one which has it is
    // unnamed.
    QString focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    // Takes the place of the counting handler set in the constructor; if both ran, exits would
    // reach 2 instead of the 1 that exitHandling expects. It counts before it throws, so a refused
    // exit is counted too.
    void failOnExit() {
        framework::setOnExit(*editA, [this] {
            ++exits;
            throw host::Error(QStringLiteral("Valor inválido"));
        });
    }
};

// Sends its control a focus-out while the control is being destroyed.
class FocusOutOnDestroy : public QObject {
public:
    // Being a child of the control ties this object's end to the control's: QWidget's destructor
    // deletes its children, after the destructors of the derived classes have run.
    explicit FocusOutOnDestroy(QWidget& control) : QObject(&control), m_control(control) {}
    ~FocusOutOnDestroy() override {
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(&m_control, &out);
    }

private:
    QWidget& m_control;
};

// Counts passes through the exit button's handler and still calls the base, so that the window
// really closes.
class CountingForm : public TF_Single_Form5 {
public:
    int closes = 0;

protected:
    void B_SairClick() override {
        ++closes;
        TF_Single_Form5::B_SairClick();
    }
};

// Reads the layout rather than the child list, because children come in order of creation while
// the layout has the order on screen. Hidden buttons are listed as well; items without a widget,
// such as spacers, are skipped.
QStringList toolBarOrder(const QWidget& window) {
    QStringList names;
    const QLayout* row = window.findChild<QWidget*>(QStringLiteral("ToolBar1"))->layout();
    for (int i = 0; i < row->count(); ++i) {
        if (const QWidget* w = row->itemAt(i)->widget())
            names.append(w->objectName());
    }
    return names;
}

} // namespace

class TstWindowBases : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A column of -1 means that the grid is not set up or not checked. The lineBreak column tells
    // whether Enter reached the memo as text, which unchanged focus alone would not prove.
    void enterKey_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("start"); // empty: no control has the focus
        QTest::addColumn<int>("startColumn");
        QTest::addColumn<QString>("expectedFocus");
        QTest::addColumn<int>("expectedColumn");
        QTest::addColumn<bool>("lineBreak");

        QTest::newRow("single: field moves on") << "single"
                                                << "Edit_A" << -1 << "Memo" << -1 << false;
        QTest::newRow("single: memo keeps Enter") << "single"
                                                  << "Memo" << -1 << "Memo" << -1 << true;
        QTest::newRow("single: grid keeps Enter") << "single"
                                                  << "Grid" << 1 << "Grid" << 1 << false;
        QTest::newRow("single: no focus moves to the first control")
            << "single"
            << "" << -1 << "Edit_A" << -1 << false;
        QTest::newRow("consult: memo keeps Enter") << "consult"
                                                   << "Memo" << -1 << "Memo" << -1 << true;
        QTest::newRow("filter: field moves on") << "filter"
                                                << "Edit_A" << -1 << "Memo" << -1 << false;
        // The filter treats Enter in a memo as a move to the next control, unlike the other two
        // bases, where it breaks the line.
        QTest::newRow("filter: memo moves on") << "filter"
                                               << "Memo" << -1 << "Edit_B" << -1 << false;
        QTest::newRow("filter: grid selects the next column")
            << "filter"
            << "Grid" << 1 << "Grid" << 2 << false;
        // The grid has columns 0 to 2, so the step from 2 leads back to 0, and enterKey checks
        // that the row stays the same.
        QTest::newRow("filter: last grid column wraps to the first")
            << "filter"
            << "Grid" << 2 << "Grid" << 0 << false;
        QTest::newRow("filter: no focus stays so") << "filter"
                                                   << "" << -1 << "" << -1 << false;
    }

    void enterKey() {
        QFETCH(QString, kind);
        QFETCH(QString, start);
        QFETCH(int, startColumn);
        QFETCH(QString, expectedFocus);
        QFETCH(int, expectedColumn);
        QFETCH(bool, lineBreak);

        Fixture f(kind);
        QVERIFY(f.show());
        // Row 1 is used rather than 0 so that a jump to the first row would be noticed.
        if (startColumn >= 0)
            f.grid->setCurrentIndex(f.grid->model()->index(1, startColumn));
        QWidget* target = f.window.get();
        // Showing a window may give a control the focus by itself. Setting and then clearing it on
        // Edit_A leaves none focused, and the key goes to the window itself.
        if (start.isEmpty()) {
            f.editA->setFocus();
            f.editA->clearFocus();
        } else {
            target = f.control(start);
            target->setFocus();
            QTRY_COMPARE(f.focused(), start);
        }
        QTest::keyClick(target, Qt::Key_Return);

        // Focus changes can arrive through the event loop, so this check retries instead of
        // comparing once.
        QTRY_COMPARE(f.focused(), expectedFocus);
        QCOMPARE(f.memo->toPlainText().contains(QLatin1Char('\n')), lineBreak);
        if (expectedColumn >= 0) {
            QCOMPARE(f.grid->currentIndex().column(), expectedColumn);
            QCOMPARE(f.grid->currentIndex().row(), 1);
        }
        // Enter must not close the window, not even the filter dialog.
        QVERIFY(f.window->isVisible());
    }

    // Enter, the user's own moves and the actions that take the focus away
    // all run Edit_A's exit handling exactly once; a failure there keeps the
    // focus on Edit_A and stops the action.
    void exitHandling_data() {
        // A refused action expects Edit_A focused and the window open. The result is 1 after OK, 2
        // after Cancel and 0 while the dialog has not ended.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("messages"); // error boxes shown
        QTest::addColumn<QString>("expectedFocus");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<int>("result"); // the dialog's, -1 when not a dialog

        QTest::newRow("single enter") << "single"
                                      << "enter" << false << 0 << "Memo" << true << -1;
        QTest::newRow("single enter, refused") << "single"
                                               << "enter" << true << 1 << "Edit_A" << true << -1;
        QTest::newRow("single tab") << "single"
                                    << "tab" << false << 0 << "Memo" << true << -1;
        QTest::newRow("single tab, refused") << "single"
                                             << "tab" << true << 1 << "Edit_A" << true << -1;
        QTest::newRow("consult search") << "consult"
                                        << "search" << false << 0 << "" << true << -1;
        QTest::newRow("consult search, refused") << "consult"
                                                 << "search" << true << 1 << "Edit_A" << true << -1;
        // The one refusal without a message: Enter in the filter keeps the focus on Edit_A but
        // shows no error box, while its buttons do show one.
        QTest::newRow("filter enter, refused silently")
            << "filter"
            << "enter" << true << 0 << "Edit_A" << true << 0;
        QTest::newRow("filter OK") << "filter"
                                   << "ok" << false << 0 << "" << false << 1;
        QTest::newRow("filter OK, refused") << "filter"
                                            << "ok" << true << 1 << "Edit_A" << true << 0;
        QTest::newRow("filter Cancel") << "filter"
                                       << "cancel" << false << 0 << "" << false << 2;
        QTest::newRow("filter Cancel, refused") << "filter"
                                                << "cancel" << true << 1 << "Edit_A" << true << 0;
    }

    void exitHandling() {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(bool, fails);
        QFETCH(int, messages);
        QFETCH(QString, expectedFocus);
        QFETCH(bool, staysOpen);
        QFETCH(int, result);

        // Declared before the fixture so that it outlives the window, which may still call on the
        // services while closing.
        host::FakeServices services;
        Fixture f(kind);
        // The failing handler is installed before the window is shown, so no earlier focus change
        // can meet the counting one.
        if (fails)
            f.failOnExit();
        QVERIFY(f.show());
        f.editA->setFocus();
        QTRY_COMPARE(f.focused(), QStringLiteral("Edit_A"));

        // Only the search row may reach the cast to the consult form, as that row builds one. What
        // remains is for the dialog: "ok" presses SpeedButton2 and any other action SpeedButton1.
        if (action == QLatin1String("enter"))
            QTest::keyClick(f.editA, Qt::Key_Return);
        else if (action == QLatin1String("tab"))
            QTest::keyClick(f.editA, Qt::Key_Tab);
        else if (action == QLatin1String("search"))
            QTest::mouseClick(static_cast<TF_Consult_Form5*>(f.window.get())->B_Localiza,
                              Qt::LeftButton);
        else
            QTest::mouseClick(f.window->findChild<QToolButton*>(
                                  action == QLatin1String("ok") ? QStringLiteral("SpeedButton2")
                                                                : QStringLiteral("SpeedButton1")),
                              Qt::LeftButton);

        // A closed window leaves no focus, so the expected name counts only while it stays open.
        QTRY_COMPARE(f.focused(), staysOpen ? expectedFocus : QString());
        // Both outcomes must give 1: a closing window losing its focus, or the focus returning to
        // Edit_A after a refusal, must not run the handling again.
        QCOMPARE(f.exits, 1);
        QCOMPARE(services.messages.shown.size(), messages);
        if (messages > 0)
            QCOMPARE(services.messages.shown.first().text, QStringLiteral("Valor inválido"));
        QCOMPARE(f.window->isVisible(), staysOpen);
        // The value -1 also guards the cast, which holds only for the filter.
        if (result >= 0)
            QCOMPARE(static_cast<TFilter5*>(f.window.get())->result(), result);
    }

    // Qt takes the focus from a control in QWidget's destructor, when the
    // control and the window around it are half destroyed: no exit then.
    void destroyingAControlIsNoExit() {
        auto* control = new QDateEdit;
        // Not stored, because the control owns it and deletes it during its own destruction.
        new FocusOutOnDestroy(*control);
        int exits = 0;
        framework::setOnExit(*control, [&exits] { ++exits; });
        // This focus-out, sent while the control is whole, shows that the handler answers such an
        // event. Without it, the unchanged count after the delete would prove nothing.
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(control, &out);
        QCOMPARE(exits, 1);
        // Sends the second focus-out through FocusOutOnDestroy; the count has to stay at 1.
        delete control;
        QCOMPARE(exits, 1);
    }

    void escapeClosesThroughTheExitButton_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("text field") << "Edit_A";
        QTest::newRow("memo") << "Memo";
        QTest::newRow("grid") << "Grid";
    }

    // Builds its own controls because Fixture creates the plain bases, which cannot count calls to
    // B_SairClick. The three starting points matter since a memo or a grid may handle keys itself
    // before the window sees them.
    void escapeClosesThroughTheExitButton() {
        QFETCH(QString, from);
        CountingForm form;
        auto* layout = new QVBoxLayout(form.clientArea());
        auto* edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("Edit_A"));
        auto* memo = new QPlainTextEdit;
        memo->setObjectName(QStringLiteral("Memo"));
        auto* grid = new QTableView;
        grid->setObjectName(QStringLiteral("Grid"));
        grid->setModel(new QStandardItemModel(2, 2, grid));
        layout->addWidget(edit);
        layout->addWidget(memo);
        layout->addWidget(grid);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* control = form.findChild<QWidget*>(from);
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());

        QTest::keyClick(control, Qt::Key_Escape);

        QTRY_VERIFY(!form.isVisible());
        // Closing the window directly would also hide it but leave this at 0; handling the key
        // twice would give 2.
        QCOMPARE(form.closes, 1);
    }

    // Esc or the window's close box end the dialog as its Cancel would, so
    // the caller never reads a result it does not know.
    void escapeCancelsTheDialog() {
        Fixture f(QStringLiteral("filter"));
        QVERIFY(f.show());
        f.editA->setFocus();
        QTRY_VERIFY(f.editA->hasFocus());

        QTest::keyClick(f.editA, Qt::Key_Escape);

        QTRY_VERIFY(!f.window->isVisible());
        // The dialog's result must be the named cancel value, not merely something other than OK.
        QCOMPARE(static_cast<TFilter5*>(f.window.get())->result(), TFilter5::mrCancel);
    }

    void derivedButtonsJoinTheToolBar() {
        TF_Consult_Form5 form;
        // The form is never shown, so isVisible would be false for every button; isHidden tells
        // whether this one was hidden explicitly.
        QVERIFY(form.b_grafico->isHidden());
        QCOMPARE(form.B_Sair->toolTip(), QStringLiteral("Fechar a janela"));
        framework::ToolBarFrame& bar = *form.Panel_ToolBar;
        // The last argument names the button to insert before, so b_novo lands between ToolButton1
        // and B_Localiza. Without it, as for b_fim, the button goes to the end, after the hidden
        // b_grafico.
        bar.addButton(QStringLiteral("b_novo"), QStringLiteral("&Novo"), QStringLiteral("Novo"),
                      form.B_Localiza);
        bar.addButton(QStringLiteral("b_fim"), QStringLiteral("&Fim"), QStringLiteral("Fim"));
        QCOMPARE(toolBarOrder(form),
                 (QStringList{"Panel_Separator_1", "B_Sair", "ToolButton1", "b_novo", "B_Localiza",
                              "b_detalhe", "b_imprime", "b_grafico", "b_fim"}));

        TFilter5 dialog;
        // OK comes first although its name has the higher number, so the names do not give the
        // order on screen.
        QCOMPARE(toolBarOrder(dialog), (QStringList{"SpeedButton2", "SpeedButton1"}));
        QCOMPARE(dialog.SpeedButton1->text(), QStringLiteral("&Cancela"));
    }
};

// Widgets and focus need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TstWindowBases)
#include "tst_windowbases.moc"
