/*
 * Switches a panel of nested containers off and on through HabilitaControles and checks each kind
 * of control in it. Off makes the line edit read-only but leaves it enabled, disables the buttons,
 * the other editors and the grid, and leaves labels and containers alone; on undoes both. Each
 * test builds its own Fixture, so no state passes between them.
 */
#include "framework/windows/HabilitaControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// A panel holding a group box with a text field, a button beside the group
// box, and one of each other kind of control inside further containers.
class TstHabilitaControles : public QObject {
    Q_OBJECT

    struct Fixture {
        // Declared first because the group box and the button take its address as parent. Every
        // other control hangs below it and is deleted with it.
        QWidget panel;
        QGroupBox* group = new QGroupBox(QStringLiteral("Conta"), &panel);
        QLineEdit* edit = new QLineEdit(group);
        QPushButton* button = new QPushButton(QStringLiteral("OK"), &panel);
        QLabel* label = new QLabel(QStringLiteral("Conta"), group);
        QWidget* inner = new QWidget(group);
        QPlainTextEdit* memo = new QPlainTextEdit(inner);
        QCheckBox* check = new QCheckBox(inner);
        QRadioButton* radio = new QRadioButton(inner);
        QToolButton* tool = new QToolButton(inner);
        QDateEdit* date = new QDateEdit(inner);
        QComboBox* combo = new QComboBox(inner);
        QTableView* grid = new QTableView(inner);

        // Only an editable combo box has an inner line edit; otherwise lineEdit() would be null in
        // the check on it.
        Fixture() { combo->setEditable(true); }

        // Leaves out the line edit, the label and the two containers, which stay enabled when the
        // panel is off.
        QList<QWidget*> greyedOut() const {
            return {button, memo, check, radio, tool, date, combo, grid};
        }
    };

private Q_SLOTS:
    void offMakesTextReadOnlyAndGreysTheRest() {
        Fixture f;
        framework::HabilitaControles(f.panel, false);

        QVERIFY(f.edit->isEnabled());
        QVERIFY(f.edit->isReadOnly());
        for (const QWidget* w : f.greyedOut())
            QVERIFY2(!w->isEnabled(), w->metaObject()->className());
        QVERIFY(f.label->isEnabled());
        // Qt disables all children of a disabled widget, so disabling a container would take the
        // line edit with it.
        QVERIFY(f.group->isEnabled());
        QVERIFY(f.inner->isEnabled());
        // The inner editors of compound controls are theirs, not the window's.
        QVERIFY(!f.combo->lineEdit()->isReadOnly());
        QVERIFY(!f.date->findChild<QLineEdit*>()->isReadOnly());
    }

    // Switched off first: a control that was never disabled would pass these checks without being
    // given back.
    void onGivesEverythingBack() {
        Fixture f;
        framework::HabilitaControles(f.panel, false);
        framework::HabilitaControles(f.panel, true);

        QVERIFY(!f.edit->isReadOnly());
        for (const QWidget* w : f.greyedOut())
            QVERIFY2(w->isEnabled(), w->metaObject()->className());
    }
};

QTEST_MAIN(TstHabilitaControles)
#include "tst_habilitacontroles.moc"
