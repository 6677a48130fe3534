/*
 * Drives the window that keeps a bank's history rules with simulated key and mouse events, then
 * checks both what the window shows and what importcore::historyRules reads back from the
 * database. A test runs OPEN_FIXTURE before Fixture::open, so that the database is bound by the
 * time the window is built; the helpers type and click then act on the window's widgets. Message
 * boxes and file choices are played by the fake services: a test puts the answer in before the
 * click that needs it. The messages shown pile up over a test, so a count checked late includes
 * those from earlier clicks.
 */
#include "FakeServices.h"
#include "GuiInput.h"
#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "framework/controls/KeyLookupComboBox.h"
#include "import/core/HistoryRules.h"
#include "rules/U_RegrasHistorico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <optional>

using importcore::HistoryRule;

// The rules window as the clerk uses it: a bank's rules kept by clicking
// and typing, the user's rights, and a trial on a file, on both backends.
class tst_RegrasHistorico : public QObject {
    Q_OBJECT

private slots:
    void addChangeDeactivate();
    void bankOfItsOwnHistoryColumnsSaysSo();
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row it added.
    void refusedTypingStays_data();
    void refusedTypingStays();
    void rights_data();
    void rights();
    void testar();
};

namespace {

// Members are destroyed in reverse order of declaration: the window goes first, then the database,
// then the host and the services. Keep the window last, so that it never outlives what it works
// on.
struct Fixture {
    host::FakeServices services;
    TestHostDatabase host{TestHostDatabase::Content::Demo};
    std::unique_ptr<db::Database> database;
    std::unique_ptr<rules::TF_RegrasHistorico> window;

    // The window opened on `banco`, as the statement list opens it.
    bool open(qint64 banco) {
        // The bank is set before the window is shown. The wait matters because keyboard focus
        // needs an active window; without it the typed keys could miss their field. False means
        // the window did not become active in time.
        window = std::make_unique<rules::TF_RegrasHistorico>();
        window->setBanco(banco);
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    // Reads the rules from the database instead of the grid, so a test sees what was really
    // written. The form is part of the search because a text alone need not name one rule. The
    // bank is fixed at 237, so it finds nothing saved under another bank; no match gives nullopt.
    std::optional<HistoryRule> stored(const QString& text, HistoryRule::Form form) {
        for (const HistoryRule& r : importcore::historyRules(*database, 237)) {
            if (r.texto == text && r.forma == form)
                return r;
        }
        return std::nullopt;
    }

    // Compares column 0 exactly, upper and lower case included, and returns a zero-based row or
    // -1. Ask again after a save or a deactivation instead of keeping an old row number, as the
    // grid may have been filled anew.
    int rowOf(const QString& text) {
        for (int row = 0; row < window->grd_Regras->rowCount(); ++row) {
            if (window->grd_Regras->item(row, 0)->text() == text)
                return row;
        }
        return -1;
    }

    // The row must exist and the cell must hold an item: a -1 from rowOf may not be passed on.
    QString cell(int row, int column) { return window->grd_Regras->item(row, column)->text(); }
};

// A macro and not a function, so that f is declared in the test's own scope and lives until the
// test ends. The database is bound only after it has been created. The last semicolon is left to
// the caller.
#define OPEN_FIXTURE(f)                                                                            \
    Fixture f;                                                                                     \
    ORVEX_CREATE_HOST_DB(f.host);                                                                  \
    f.database = f.host.bindDataBase()

// Replaces the content of a field the way a user does, key by key, so that the handlers tied to
// typing and to leaving the field run, which setText would not bring about in full.
void type(QLineEdit& edit, const QString& text) {
    edit.setFocus();
    edit.selectAll();
    // Emptying the field is a step of its own because an empty text sends no keys: without the
    // Delete the old content would stay.
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
    // Tab moves the focus on, which ends the editing; the tests look at what depends on it, such
    // as the description beside a history code, only after this.
    QTest::keyClick(&edit, Qt::Key_Tab);
}

// Sends a mouse press and release to the widget instead of calling its handler, so a disabled
// button does not react, just as for the user.
void click(QToolButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton);
}

const auto Exact = HistoryRule::Form::Exact;
// In cb_Forma this form has index 1, so on a new rule one press of Down selects it.
const auto Prefix = HistoryRule::Form::Prefix;

} // namespace

// Itau's files carry the history from column 177: the window says so, so
// that its rules are written on the texts as the import reads them.
void tst_RegrasHistorico::bankOfItsOwnHistoryColumnsSaysSo() {
    // One Down from bank 237 must land on 341. The key is compared before the label is looked at,
    // so a different order of banks in the list fails there and not as a missing text.
    OPEN_FIXTURE(f);
    ORVEX_TRY({
        QVERIFY(f.open(237));
        rules::TF_RegrasHistorico& w = *f.window;
        QVERIFY(!w.lbl_Perfil->isVisible());
        w.cb_Banco->setFocus();
        QTest::keyClick(w.cb_Banco, Qt::Key_Down);
        QCOMPARE(w.cb_Banco->keyValue().toLongLong(), 341);
        QVERIFY(w.lbl_Perfil->isVisible());
        QVERIFY2(w.lbl_Perfil->text().contains(QStringLiteral("colunas 177 a 201")),
                 qPrintable(w.lbl_Perfil->text()));
    });
}

// Takes one rule through its whole life: inserted, given a debit history, deactivated, put back in
// use. The grid must hold before + 1 rows from the insert to the deactivation, which shows that a
// change does not add a second rule and that deactivating keeps the row.
void tst_RegrasHistorico::addChangeDeactivate() {
    // The text is typed as "pix recebido" and looked up as "PIX RECEBIDO", so the save has to turn
    // it into capitals. After the insert credito is 105 and debito is null; the change adds debito
    // 101 and must leave the 105 alone. In the grid, column 1 holds the form, column 3 the
    // description of the credit history and column 6 whether the rule is in use.
    OPEN_FIXTURE(f);
    // Each click on B_Desativa asks one question, and its answer is set just before. The first
    // gets No and the rule must stay active, the second gets Yes. That makes exactly two messages,
    // a count that holds only because the saves before them showed none. Once the rule is inactive
    // its row leaves B_Desativa disabled, and ticking chk_EmUso followed by a save is the way
    // back.
    ORVEX_TRY({
        QVERIFY(f.open(237));
        rules::TF_RegrasHistorico& w = *f.window;
        const int before = int(importcore::historyRules(*f.database, 237).size());
        QCOMPARE(w.grd_Regras->rowCount(), before);

        // Another bank chosen from the list shows its own rules, and back.
        w.cb_Banco->setFocus();
        QTest::keyClick(w.cb_Banco, Qt::Key_Down);
        QVERIFY(w.cb_Banco->keyValue().toLongLong() != 237);
        QCOMPARE(
            w.grd_Regras->rowCount(),
            int(importcore::historyRules(*f.database, w.cb_Banco->keyValue().toLongLong()).size()));
        QTest::keyClick(w.cb_Banco, Qt::Key_Up);
        QCOMPARE(w.cb_Banco->keyValue().toLongLong(), 237);
        QCOMPARE(w.grd_Regras->rowCount(), before);

        // A new prefix rule, typed.
        click(*w.B_Novo);
        type(*w.edt_Texto, QStringLiteral("pix recebido"));
        w.cb_Forma->setFocus();
        QTest::keyClick(w.cb_Forma, Qt::Key_Down);
        type(*w.edt_HistoricoCredito, QStringLiteral("105"));
        QCOMPARE(w.lbl_DescricaoCredito->text(), QStringLiteral("Transferência recebida"));
        click(*w.B_Grava);
        QVERIFY2(f.services.messages.shown.isEmpty(),
                 qPrintable(f.services.messages.shown.value(0).text));
        std::optional<HistoryRule> rule = f.stored(QStringLiteral("PIX RECEBIDO"), Prefix);
        QVERIFY(rule);
        QCOMPARE(rule->credito.toLongLong(), 105);
        QVERIFY(rule->debito.isNull());
        QVERIFY(rule->ativa);
        QCOMPARE(w.grd_Regras->rowCount(), before + 1);
        int row = f.rowOf(QStringLiteral("PIX RECEBIDO"));
        QCOMPARE(f.cell(row, 1), QStringLiteral("prefixo"));
        QCOMPARE(f.cell(row, 3), QStringLiteral("Transferência recebida"));
        QCOMPARE(f.cell(row, 6), QStringLiteral("Sim"));

        // Changed: the row clicked, a debit history typed.
        click(*w.B_Novo);
        gui::clickRow(*w.grd_Regras, row);
        QCOMPARE(w.edt_Texto->text(), QStringLiteral("PIX RECEBIDO"));
        QCOMPARE(w.cb_Forma->currentIndex(), 1);
        type(*w.edt_HistoricoDebito, QStringLiteral("101"));
        click(*w.B_Grava);
        QVERIFY(f.services.messages.shown.isEmpty());
        rule = f.stored(QStringLiteral("PIX RECEBIDO"), Prefix);
        QCOMPARE(rule->debito.toLongLong(), 101);
        QCOMPARE(rule->credito.toLongLong(), 105);
        QCOMPARE(w.grd_Regras->rowCount(), before + 1);

        // Deactivated after the clerk says yes: listed still, no longer in use.
        row = f.rowOf(QStringLiteral("PIX RECEBIDO"));
        gui::clickRow(*w.grd_Regras, row);
        f.services.messages.answers = {host::Button::No};
        click(*w.B_Desativa);
        QVERIFY(f.stored(QStringLiteral("PIX RECEBIDO"), Prefix)->ativa);
        f.services.messages.answers = {host::Button::Yes};
        click(*w.B_Desativa);
        QCOMPARE(f.services.messages.shown.size(), 2);
        QVERIFY(f.services.messages.shown.last().text.contains(QStringLiteral("PIX RECEBIDO")));
        QVERIFY(!f.stored(QStringLiteral("PIX RECEBIDO"), Prefix)->ativa);
        QCOMPARE(w.grd_Regras->rowCount(), before + 1);
        row = f.rowOf(QStringLiteral("PIX RECEBIDO"));
        QCOMPARE(f.cell(row, 6), QStringLiteral("Não"));
        gui::clickRow(*w.grd_Regras, row);
        QVERIFY(!w.B_Desativa->isEnabled());

        // Put back in use by ticking "Em uso".
        QVERIFY(w.chk_EmUso->isEnabled());
        w.chk_EmUso->setFocus();
        QTest::keyClick(w.chk_EmUso, Qt::Key_Space);
        click(*w.B_Grava);
        QVERIFY(f.stored(QStringLiteral("PIX RECEBIDO"), Prefix)->ativa);
    });
}

void tst_RegrasHistorico::refusedTypingStays_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("credito");
    QTest::addColumn<QString>("message"); // a part of the message shown
    // Typed in small letters, yet it must clash with the stored rule in capitals, so the
    // comparison cannot depend on case.
    QTest::newRow("repeats an active rule")
        << QStringLiteral("tarifa bancaria") << QStringLiteral("105")
        << QStringLiteral("TARIFA BANCARIA");
    // The middle character is the letter O, not a zero, so the code is no number; the message
    // quotes it as typed.
    QTest::newRow("code not a number") << QStringLiteral("TARIFA NOVA") << QStringLiteral("1O5")
                                       << QStringLiteral("Histórico p/ crédito inválido: \"1O5\".");
    // A proper number this time, but of a history that does not exist: it passes the number check
    // and fails the lookup.
    QTest::newRow("unknown history")
        << QStringLiteral("TARIFA NOVA") << QStringLiteral("99999") << QStringLiteral("99999");
    // The test never types a debit history, so with no credit history the rule would have neither.
    QTest::newRow("no history") << QStringLiteral("TARIFA NOVA") << QString() << QString();
    QTest::newRow("no text") << QString() << QStringLiteral("105") << QString();
}

// Bad typing gets the system's message, writes nothing and stays on screen.
void tst_RegrasHistorico::refusedTypingStays() {
    // QFETCH declares a local variable named after the column and fills it from the current row;
    // name and type must match the addColumn call.
    QFETCH(QString, texto);
    QFETCH(QString, credito);
    QFETCH(QString, message);
    OPEN_FIXTURE(f);
    // Exactly one error message is expected for each row, so the save has to stop at the first
    // fault it meets. The fields are compared with the typed text itself: "tarifa bancaria" must
    // still stand in small letters, which means the capitals used for the check may not be written
    // back. The last line makes sure that a refused save leaves no transaction open.
    ORVEX_TRY({
        QVERIFY(f.open(237));
        rules::TF_RegrasHistorico& w = *f.window;
        const QList<HistoryRule> before = importcore::historyRules(*f.database, 237);
        click(*w.B_Novo);
        type(*w.edt_Texto, texto);
        type(*w.edt_HistoricoCredito, credito);
        click(*w.B_Grava);
        QCOMPARE(f.services.messages.shown.size(), 1);
        QCOMPARE(f.services.messages.shown.constFirst().icon, host::Icon::Error);
        QVERIFY2(f.services.messages.shown.constFirst().text.contains(message),
                 qPrintable(f.services.messages.shown.constFirst().text));
        QCOMPARE(importcore::historyRules(*f.database, 237).size(), before.size());
        QCOMPARE(w.edt_Texto->text(), texto);
        QCOMPARE(w.edt_HistoricoCredito->text(), credito);
        QVERIFY(!f.database->inTransaction());
    });
}

void tst_RegrasHistorico::rights_data() {
    QTest::addColumn<QList<int>>("rights");   // no_insert, no_update, no_delete
    QTest::addColumn<QList<bool>>("enabled"); // Novo, Grava on a rule, Desativa, Grava when new
    // In rights a 1 takes the right away and a 0 leaves it, the reverse of enabled, where true
    // means the control can be used.
    QTest::newRow("all") << QList<int>{0, 0, 0} << QList<bool>{true, true, true, true};
    // Grava depends on what is being edited: without insert it still works on a stored rule but
    // not on a new one.
    QTest::newRow("no insert") << QList<int>{1, 0, 0} << QList<bool>{false, true, true, false};
    // The mirror case: a stored rule can be read but not saved, while a new one can still be
    // entered.
    QTest::newRow("no update") << QList<int>{0, 1, 0} << QList<bool>{true, false, true, true};
    QTest::newRow("no delete") << QList<int>{0, 0, 1} << QList<bool>{true, true, false, true};
}

void tst_RegrasHistorico::rights() {
    QFETCH(QList<int>, rights);
    QFETCH(QList<bool>, enabled);
    OPEN_FIXTURE(f);
    // The rights row is written before the window is opened, so that it is there whenever the
    // window reads it. With {1, 0, 0} and a rule clicked, Novo is off while Grava and Desativa are
    // on. Calling setBanco again then drops the clicked rule and brings back the state for a new
    // one, where Grava must be off. The text field follows Grava, and B_Testar stays on in every
    // row because the trial needs none of the three rights.
    ORVEX_TRY({
        QSqlQuery grant(f.host.database());
        QVERIFY(grant.exec(QStringLiteral("insert into orvex.direito_usuario (usuario, no_insert, "
                                          "no_update, no_delete) values (usuario(), %1, %2, %3)")
                               .arg(rights[0])
                               .arg(rights[1])
                               .arg(rights[2])));
        QVERIFY(f.open(237));
        rules::TF_RegrasHistorico& w = *f.window;
        const int row = f.rowOf(QStringLiteral("TARIFA BANCARIA"));
        QVERIFY(row >= 0);
        gui::clickRow(*w.grd_Regras, row);
        QCOMPARE(w.edt_Texto->text(), QStringLiteral("TARIFA BANCARIA"));
        QCOMPARE(w.B_Novo->isEnabled(), enabled[0]);
        QCOMPARE(w.B_Grava->isEnabled(), enabled[1]);
        QCOMPARE(w.edt_Texto->isEnabled(), enabled[1]);
        QCOMPARE(w.B_Desativa->isEnabled(), enabled[2]);
        // Without the right to insert, the fields of a new rule stay shut.
        w.setBanco(237);
        QCOMPARE(w.B_Grava->isEnabled(), enabled[3]);
        QVERIFY(w.B_Testar->isEnabled());
    });
}

// The trial shows the rule each distinct text takes, or none, and writes
// nothing; a cancelled choice or an unreadable file changes nothing.
void tst_RegrasHistorico::testar() {
    OPEN_FIXTURE(f);
    // The first click finds no file answer waiting, which counts as a cancelled choice and must
    // leave the grid empty. Each later click gets its own answer. Column 1 of the trial grid holds
    // the text and column 2 the rule it takes. The file that does not exist must give the only
    // message of the test and leave the rows of the trial before it in place.
    ORVEX_TRY({
        QVERIFY(f.open(237));
        rules::TF_RegrasHistorico& w = *f.window;
        const QString sample = qEnvironmentVariable("ORVEX_SOURCE_DIR") +
                               QStringLiteral("/samples/febraban/bradesco_237_inconsistencias.ret");
        click(*w.B_Testar); // cancelled
        QCOMPARE(w.grd_Teste->rowCount(), 0);

        f.services.files.answers = {sample};
        click(*w.B_Testar);
        QVERIFY(f.services.messages.shown.isEmpty());
        QHash<QString, QString> taken;
        for (int row = 0; row < w.grd_Teste->rowCount(); ++row)
            taken.insert(w.grd_Teste->item(row, 1)->text(), w.grd_Teste->item(row, 2)->text());
        QCOMPARE(taken.value(QStringLiteral("HISTORICO SEM REGRA")), QStringLiteral("sem regra"));
        QVERIFY(taken.size() > 1);
        QVERIFY(std::any_of(taken.cbegin(), taken.cend(), [](const QString& rule) {
            // Going through a QHash this way yields its values, so each string here is the rule
            // taken, not the text. One differing from "sem regra" is enough to show that stored
            // rules are applied.
            return rule != QLatin1String("sem regra");
        }));

        // A rule typed for the text: the same file takes it at once.
        click(*w.B_Novo);
        type(*w.edt_Texto, QStringLiteral("HISTORICO SEM"));
        w.cb_Forma->setFocus();
        QTest::keyClick(w.cb_Forma, Qt::Key_Down);
        type(*w.edt_HistoricoCredito, QStringLiteral("105"));
        type(*w.edt_HistoricoDebito, QStringLiteral("101"));
        click(*w.B_Grava);
        f.services.files.answers = {sample};
        click(*w.B_Testar);
        bool found = false;
        for (int row = 0; row < w.grd_Teste->rowCount(); ++row) {
            if (w.grd_Teste->item(row, 1)->text() == QLatin1String("HISTORICO SEM REGRA")) {
                // "HISTORICO SEM REGRA" begins with "HISTORICO SEM", so the new prefix rule
                // applies, and the cell shows the rule's text with its form in brackets.
                QCOMPARE(w.grd_Teste->item(row, 2)->text(),
                         QStringLiteral("HISTORICO SEM (prefixo)"));
                // Without this flag the loop would pass without comparing anything if the text
                // were missing from the grid.
                found = true;
            }
        }
        QVERIFY(found);

        const int rows = w.grd_Teste->rowCount();
        f.services.files.answers = {qEnvironmentVariable("ORVEX_SOURCE_DIR") +
                                    QStringLiteral("/samples/nao-existe.ret")};
        click(*w.B_Testar);
        QCOMPARE(f.services.messages.shown.size(), 1);
        QCOMPARE(f.services.messages.shown.constFirst().icon, host::Icon::Error);
        QCOMPARE(w.grd_Teste->rowCount(), rows);
    });
}

// The Q_OBJECT class is declared in a .cpp, so the code moc generates for it has to be included
// here, after the class.
QTEST_MAIN(tst_RegrasHistorico)
#include "tst_regrashistorico.moc"
