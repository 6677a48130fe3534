/*
 * Drives a modal editor over a table with cached updates and checks what is left in the window,
 * the rows and the database after saving, discarding, failing and deleting. Setup connects the
 * query, its update statements and an Editor. The user's actions are stored by whileShown and run
 * once AlteraRegistro or NovoRegistro shows the editor, so they have to be stored before that
 * call. Questions and errors go to a fake message service that takes its answers in advance and
 * records what was shown. The tests share one database, which init sets back to a single row.
 */
#include "EditorFixture.h"
#include "FakeServices.h"

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DBGrid.h"
#include "framework/windows/C_DetailGrid5.h"
#include "framework/windows/FocusExit.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Errors.h"

#include <QAction>
#include <QToolButton>
#include <QVBoxLayout>

using db::DataSetState;
using host::Button;

// Lets a Button be stored in a test column, which holds its values as QVariant.
Q_DECLARE_METATYPE(host::Button)

namespace {

// A derived editor: its show handler numbers a new row, as the real ones do.
class Editor : public framework::TF_DetailGrid5 {
public:
    Editor() {
        Edit_Nome = new framework::DBEdit(clientArea());
        Edit_Nome->setObjectName(QStringLiteral("Edit_Nome"));
        Grid = new framework::DBGrid(clientArea());
        B_Extra = Panel_ToolBar->addButton(QStringLiteral("B_Extra"), QStringLiteral("E&xtra"),
                                           QString(), B_Sair);
        // Starts disabled, so a test can tell whether leaving the read-only mode restores the
        // earlier state or just enables everything.
        B_Extra->setEnabled(false);
        auto* layout = new QVBoxLayout(clientArea());
        layout->addWidget(Edit_Nome);
        layout->addWidget(Grid);
        FirstTabField = Edit_Nome;
    }

    framework::DBEdit* Edit_Nome;
    framework::DBGrid* Grid;
    QToolButton* B_Extra;
    // Counts the runs of the show handler; the tests compare differences, not totals.
    int shows = 0;
    // The stored row has ID 1, so numbers from 10 on do not collide with it. The first new row
    // gets 10, the next 11.
    int nextId = 10;

protected:
    // Only a row in Insert is numbered, so an existing row keeps its ID. Writing the field also
    // counts as a change to the new row, which is why closing it asks even when the user typed
    // nothing.
    void FormShow(QObject* sender) override {
        TF_DetailGrid5::FormShow(sender);
        ++shows;
        if (MainTable && MainTable->state() == DataSetState::Insert)
            MainTable->setFieldValue(QStringLiteral("ID"), nextId++);
    }
};

// The list's query with its update object, and an editor bound to it.
struct Setup {
    // The order of these members matters: they are destroyed from the last to the first, so the
    // editor and then the source go while the table they refer to still exists.
    db::Query table;
    db::UpdateSQL update;
    db::DataSource source;
    Editor editor;

    Setup() {
        table.setSql(QStringLiteral("select id, nome from item order by id"));
        update.setInsertSQL({QStringLiteral("insert into item (id, nome) values (:ID, :NOME)")});
        update.setModifySQL({QStringLiteral("update item set nome = :NOME where id = :OLD_ID")});
        update.setDeleteSQL({QStringLiteral("delete from item where id = :OLD_ID")});
        // Posted changes stay in memory until they are applied through the update object's
        // statements, so a refused row can be dropped without touching the database.
        table.setCachedUpdates(true);
        table.setUpdateObject(&update);
        source.setDataSet(&table);
        editor.Edit_Nome->bind(&source, QStringLiteral("NOME"));
        editor.Grid->setDataSource(&source);
    }

    // The user's part while the editor is modal.
    void whileShown(host::FakeServices& services, std::function<void()> act) {
        // Only stores the action; it runs when the editor is executed modally, and a later call
        // replaces it. The lambda holds this and whatever act captured by reference, so both must
        // live until then. A failed QCOMPARE inside act leaves act alone, and the test goes on
        // behind it.
        services.modal.onExec = [this, act](QWidget&) {
            editor.show();
            editor.activateWindow();
            // Typing and the focus checks need an active window. A warning is used because QVERIFY
            // leaves with a bare return, which a lambda returning int does not allow.
            if (!QTest::qWaitForWindowActive(&editor))
                qWarning("editor not active");
            act();
            editor.hide();
            return 0;
        };
    }

    // Everything is selected first, so the text replaces the content: over "um", typing "dois"
    // gives "dois" and not a mix of both.
    void type(const QString& text) {
        editor.Edit_Nome->setFocus();
        editor.Edit_Nome->selectAll();
        QTest::keyClicks(editor.Edit_Nome, text);
    }
};

} // namespace

class TstDetailGrid5 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once for the whole class, while init runs again before each test and each data row.
    void initTestCase() { ORVEX_CREATE_EDITOR_DB(m_db); }

    void init() {
        QVERIFY(m_db.exec(QStringLiteral("delete from item")));
        QVERIFY(m_db.exec(QStringLiteral("insert into item values (1, 'um')")));
        // Rights stored by one test would otherwise still restrict the editor in the next.
        QVERIFY(m_db.exec(QStringLiteral("delete from orvex.direito_usuario")));
    }

    void closingAnUntouchedRowAsksNothing() {
        host::FakeServices services;
        Setup s;
        ORVEX_TRY(s.table.open());
        s.whileShown(services, [&] { s.editor.B_Sair->click(); });
        // The click stored above happens inside this call, which returns when the editor is done.
        s.editor.AlteraRegistro(s.table);
        QVERIFY(services.messages.shown.isEmpty());
        QCOMPARE(s.table.state(), DataSetState::Browse);
        QCOMPARE(s.table.recordCount(), 1);
        QCOMPARE(m_db.names(), QStringList{QStringLiteral("um")});
    }

    void unsavedChangesQuestion_data() {
        QTest::addColumn<Button>("answer");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("yes saves") << Button::Yes << QStringList{"um", "dois"};
        QTest::newRow("no discards") << Button::No << QStringList{"um"};
        // Cancel only keeps the window open. The test then closes it with No, so the stored names
        // are the same as in the row before.
        QTest::newRow("cancel stays") << Button::Cancel << QStringList{"um"};
    }
    void unsavedChangesQuestion() {
        QFETCH(Button, answer);
        QFETCH(QStringList, stored);
        host::FakeServices services;
        Setup s;
        ORVEX_TRY(s.table.open());
        // Both values are taken while the editor is shown, because whileShown hides it before
        // NovoRegistro returns.
        bool stayed = false;
        QString kept;
        s.whileShown(services, [&] {
            s.type(QStringLiteral("dois"));
            // The answer must be in place before the click, since the question is asked and
            // answered within it.
            services.messages.answers = {answer};
            s.editor.B_Sair->click();
            stayed = s.editor.isVisible();
            kept = s.editor.Edit_Nome->text();
            // Reached only after Cancel: the row must still be in Insert, and a second attempt
            // answered with No ends the editing.
            if (stayed) {
                QCOMPARE(s.table.state(), DataSetState::Insert);
                services.messages.answers = {Button::No};
                s.editor.B_Sair->click();
            }
        });
        s.editor.NovoRegistro(s.table);
        // The first message is read because the Cancel row is asked twice.
        QCOMPARE(services.messages.shown.first().text,
                 QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        QCOMPARE(services.messages.shown.first().buttons,
                 host::Buttons(Button::Yes | Button::No | Button::Cancel));
        QCOMPARE(stayed, answer == Button::Cancel);
        if (stayed)
            QCOMPARE(kept, QStringLiteral("dois"));
        QCOMPARE(m_db.names(), stored);
        // Saved or discarded, the row must leave neither an open edit nor a cached change behind.
        QCOMPARE(s.table.state(), DataSetState::Browse);
        QVERIFY(!s.table.updatesPending());
    }

    // The save fails after its insert ran: the transaction is undone, the
    // row stays in edit with its values and the window stays open.
    void failingSaveKeepsTheRowAndChangesNothing() {
        host::FakeServices services;
        Setup s;
        ORVEX_TRY(s.table.open());
        // Throwing here makes the save fail at a late point, when there is already something to
        // undo.
        s.editor.OnCommit = [](bool) { throw host::Error(QStringLiteral("recusado")); };
        bool stayed = false;
        s.whileShown(services, [&] {
            s.type(QStringLiteral("dois"));
            s.editor.B_Grava->click();
            stayed = s.editor.isVisible();
            // The row began in Insert and is in Edit after the failed attempt, with the typed
            // value kept.
            QCOMPARE(s.table.state(), DataSetState::Edit);
            QCOMPARE(s.table.fieldByName(QStringLiteral("NOME")).asString(),
                     QStringLiteral("dois"));
            QCOMPARE(m_db.names(), QStringList{QStringLiteral("um")});
            QVERIFY(!m_db.dataBase().inTransaction());
            // With a callback that does nothing, a second click saves the same row without new
            // typing. The names then hold "dois" once, so the first attempt left no copy.
            s.editor.OnCommit = [](bool) {};
            s.editor.B_Grava->click();
        });
        s.editor.NovoRegistro(s.table);
        QVERIFY(stayed);
        // Two clicks but one message: the second save went through silently.
        QCOMPARE(services.messages.shown.size(), 1);
        QCOMPARE(services.messages.shown.first().text, QStringLiteral("recusado"));
        QCOMPARE(m_db.names(), (QStringList{"um", "dois"}));
    }

    // The field's own validation stops the save with the focus back on it.
    void exitValidationStopsTheSave() {
        host::FakeServices services;
        Setup s;
        ORVEX_TRY(s.table.open());
        // The check refuses only "x", so the same handler lets "dois" pass on the second try.
        framework::setOnExit(*s.editor.Edit_Nome, [&] {
            if (s.table.fieldByName(QStringLiteral("NOME")).asString() == QLatin1String("x"))
                throw host::Error(QStringLiteral("Nome inválido"));
        });
        bool stayed = false;
        bool focusBack = false;
        s.whileShown(services, [&] {
            s.type(QStringLiteral("x"));
            // click() does not move the focus, so the field is not left by the click itself; the
            // save has to bring the exit check about.
            s.editor.B_Grava->click();
            stayed = s.editor.isVisible();
            focusBack = s.editor.focusWidget() == s.editor.Edit_Nome;
            s.type(QStringLiteral("dois"));
            s.editor.B_Grava->click();
        });
        s.editor.NovoRegistro(s.table);
        QVERIFY(stayed);
        QVERIFY(focusBack);
        QCOMPARE(services.messages.shown.size(), 1);
        QCOMPARE(services.messages.shown.first().text, QStringLiteral("Nome inválido"));
        QCOMPARE(m_db.names(), (QStringList{"um", "dois"}));
    }

    // A save inside the caller's transaction neither commits nor ends it.
    void saveLeavesTheCallersTransactionOpen() {
        host::FakeServices services;
        Setup s;
        ORVEX_TRY(s.table.open());
        // Started before the editor is opened, so the save finds a transaction that is not its
        // own.
        m_db.dataBase().startTransaction();
        s.whileShown(services, [&] {
            s.type(QStringLiteral("outro"));
            s.editor.B_Grava->click();
        });
        s.editor.AlteraRegistro(s.table);
        QVERIFY(m_db.dataBase().inTransaction());
        QCOMPARE(m_db.names(), QStringList{QStringLiteral("outro")});
        // The new name was visible inside the open transaction. That the rollback brings "um" back
        // shows that the save had not committed it.
        m_db.dataBase().rollback();
        QCOMPARE(m_db.names(), QStringList{QStringLiteral("um")});
    }

    void readOnlyModeUndoneByANewRecord() {
        host::FakeServices services;
        QVERIFY(m_db.setRights(0, 1, 0));
        Setup s;
        ORVEX_TRY(s.table.open());
        // Looks for a tool button first and then for a menu action, so a name passed in has to
        // belong to one of the two.
        const auto enabled = [&](const char* name) {
            if (auto* button = s.editor.findChild<QToolButton*>(QLatin1String(name)))
                return button->isEnabled();
            return s.editor.findChild<QAction*>(QLatin1String(name))->isEnabled();
        };
        s.whileShown(services, [&] {
            for (const char* name : {"B_Novo", "B_Grava", "B_Extra", "Novo1", "Grava1", "Adiciona1",
                                     "Modifica1", "Exclui1"})
                QVERIFY2(!enabled(name), name);
            QVERIFY(enabled("B_Sair"));
            QVERIFY(enabled("Sair1"));
            QVERIFY(s.editor.Grid->isReadOnly());
            // Typing is possible, keeping it is not: closing asks nothing.
            s.type(QStringLiteral("mudado"));
            s.editor.B_Sair->click();
            QVERIFY(!s.editor.isVisible());
        });
        const int showsBefore = s.editor.shows;
        s.editor.AlteraRegistro(s.table);
        QVERIFY(services.messages.shown.isEmpty());
        // The show handler ran once, before the window turned read-only.
        QCOMPARE(s.editor.shows, showsBefore + 1);
        QVERIFY(!s.editor.OnShow);
        // The typed "mudado" was dropped on closing, in the row as well as in the database.
        QCOMPARE(s.table.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("um"));
        QCOMPARE(m_db.names(), QStringList{QStringLiteral("um")});

        // The same editor is used again, so the changed rights have to take effect at its next
        // opening.
        QVERIFY(m_db.setRights(0, 0, 0));
        s.whileShown(services, [&] {
            for (const char* name : {"B_Novo", "B_Grava", "Novo1", "Grava1", "Adiciona1"})
                QVERIFY2(enabled(name), name);
            QVERIFY(!enabled("B_Extra")); // back to its own earlier state
            QVERIFY(!s.editor.Grid->isReadOnly());
            // The new row was numbered on show, so closing it asks and needs an answer.
            services.messages.answers = {Button::No};
            s.editor.B_Sair->click();
        });
        s.editor.NovoRegistro(s.table);
        // One run for the read-only opening and one for the new record.
        QCOMPARE(s.editor.shows, showsBefore + 2);
        QCOMPARE(s.editor.SavedObjectsCount, 0);
    }

    void novoSavesAndStartsAnotherRow() {
        host::FakeServices services;
        Setup s;
        ORVEX_TRY(s.table.open());
        int showsAfterNovo = 0;
        s.whileShown(services, [&] {
            s.type(QStringLiteral("dois"));
            // Counted from here, since opening the editor has already run the show handler once.
            const int shows = s.editor.shows;
            s.editor.B_Novo->click();
            showsAfterNovo = s.editor.shows - shows;
            QCOMPARE(s.table.state(), DataSetState::Insert);
            // The row opened by NovoRegistro took 10, so 11 proves that the current row is another
            // one.
            QCOMPARE(s.table.fieldByName(QStringLiteral("ID")).asInteger(), 11);
            // The show handler numbered the new row: closing asks.
            services.messages.answers = {Button::No};
            s.editor.B_Sair->click();
        });
        s.editor.NovoRegistro(s.table);
        QCOMPARE(showsAfterNovo, 1);
        // Only the closing asked; B_Novo saved the first row without a question. Row 10 is stored
        // and row 11 discarded.
        QCOMPARE(services.messages.shown.size(), 1);
        QCOMPARE(m_db.names(), (QStringList{"um", "dois"}));
    }

    void deletingAsksAndRestoresTheRowOnFailure() {
        host::FakeServices services;
        Setup s;
        ORVEX_TRY(s.table.open());

        // Deleting takes place without the editor being shown, so no action is stored, only the
        // answer to the question.
        services.messages.answers = {Button::No};
        s.editor.ExcluiRegistro(s.table, true);
        QCOMPARE(services.messages.shown.last().text, QStringLiteral("Deseja excluir registro?"));
        QCOMPARE(s.table.recordCount(), 1);

        // The statement now names a table the database is expected not to know, so the delete
        // fails when it is applied.
        s.update.setDeleteSQL({QStringLiteral("delete from sem_tabela where id = :OLD_ID")});
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, s.editor.ExcluiRegistro(s.table, false, 6));
        // After the failure the row has to be back with its values, with no deletion left in the
        // cache and no transaction left open.
        QCOMPARE(s.table.recordCount(), 1);
        QCOMPARE(s.table.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("um"));
        QVERIFY(!s.table.updatesPending());
        QVERIFY(!m_db.dataBase().inTransaction());

        // With the working statement back, the restored row can be deleted as usual, which shows
        // that the failed attempt did not spoil it.
        s.update.setDeleteSQL({QStringLiteral("delete from item where id = :OLD_ID")});
        services.messages.answers = {Button::Yes};
        s.editor.ExcluiRegistro(s.table, true);
        QVERIFY(s.table.isEmpty());
        QVERIFY(m_db.names().isEmpty());
    }

private:
    EditorDatabase m_db;
};

QTEST_MAIN(TstDetailGrid5)
#include "tst_detailgrid5.moc"
