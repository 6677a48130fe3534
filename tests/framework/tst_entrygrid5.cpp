/*
 * Shows a small list window built on the framework's entry grid, against a test database and fake
 * host services, and checks its commands: enabling, printing by shortcut, ordering by title and
 * filtering. The database is created once, and its item and rights tables are emptied before each
 * test and each data row, so a test inserts what it needs before it shows or refreshes the list.
 * FakeServices is constructed before the window in each test, which also means the window is
 * destroyed first.
 */
#include "EditorFixture.h"
#include "FakeServices.h"
#include "PreviewTexts.h"

#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "framework/controls/DBGrid.h"
#include "framework/windows/C_EntryGrid5.h"
#include "host/Errors.h"

#include <QAction>
#include <QDialog>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The base window brings the query, the update object and the data source; a concrete list adds
// only its SQL and a grid. The grid is parented to the client area, which deletes it.
class List : public framework::TF_EntryGrid5 {
public:
    List() {
        MainTable->setSql(QStringLiteral("select id, nome from item order by id"));
        UPD_MainTable->setDeleteSQL({QStringLiteral("delete from item where id = :OLD_ID")});
        Grid = new framework::DBGrid(clientArea());
        Grid->setDataSource(DS_MainTable);
        (new QVBoxLayout(clientArea()))->addWidget(Grid);
    }
};

// The filter builder's part: its own criteria query, and a run that adds
// one criterion and ends with OK or Cancel, or fails.
class FakeFilter : public host::FilterDialog {
public:
    // Shared by reference between a test and each FakeFilter it causes to be made. The test writes
    // campo, ok and fail before the click; the filter writes rowsOffered and released, which stay
    // readable after the filter itself is destroyed.
    struct Script {
        QString campo;
        bool ok = true;
        bool fail = false;
        // -1 means Filtro has not run, which keeps it apart from 0, a run that was offered no
        // criteria.
        int rowsOffered = -1;
        int released = 0;
    };

    explicit FakeFilter(Script& script) : m_script(script) {
        // The condition 1 = 0 yields the two columns with their types and widths but no row, so a
        // row counted on entry to Filtro was put there by the window.
        m_criteria.setSql(QStringLiteral("select cast(' ' as varchar(2)) conector, "
                                         "cast(' ' as varchar(30)) campo from dual where 1 = 0"));
        // A statement that is only an SQL comment: the criteria have no table behind them, so the
        // posted rows live in the query's cached updates.
        m_update.setInsertSQL({QStringLiteral("/* inserido para permitir inserir */")});
        m_criteria.setCachedUpdates(true);
        m_criteria.setUpdateObject(&m_update);
    }
    ~FakeFilter() override { ++m_script.released; }

    db::Query& criteria() override { return m_criteria; }
    // Rows are counted before the append, so rowsOffered holds only what the window handed over. A
    // failing run throws before it appends. A cancelled run has already posted its row when it
    // returns false, so it is up to the window not to take that row over.
    bool Filtro(db::Query&) override {
        m_script.rowsOffered = m_criteria.recordCount();
        if (m_script.fail)
            throw host::Error(QStringLiteral("filtro falhou"));
        m_criteria.append();
        m_criteria.setFieldValue(QStringLiteral("CAMPO"), m_script.campo);
        m_criteria.post();
        return m_script.ok;
    }

private:
    Script& m_script;
    db::Query m_criteria;
    db::UpdateSQL m_update;
};

// Walks the query's own cursor and leaves it past the last row.
QStringList campos(db::Query& criteria) {
    QStringList result;
    for (criteria.first(); !criteria.eof(); criteria.next())
        result.append(criteria.fieldByName(QStringLiteral("CAMPO")).asString());
    return result;
}

} // namespace

class TstEntryGrid5 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ORVEX_CREATE_EDITOR_DB(m_db); }

    void init() {
        QVERIFY(m_db.exec(QStringLiteral("delete from item")));
        QVERIFY(m_db.exec(QStringLiteral("delete from orvex.direito_usuario")));
    }

    // Novo depends on no_insert alone, Altera and Imprime on there being a row, Exclui on a row
    // and on no_delete. no_update disables nothing: with a row and all three flags at 1, Altera is
    // still enabled.
    void enablingRule_data() {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<QList<int>>("rights");   // no_insert, no_update, no_delete
        QTest::addColumn<QList<bool>>("enabled"); // Novo, Altera, Exclui, Imprime
        QTest::newRow("empty list")
            << false << QList<int>{0, 0, 0} << QList<bool>{true, false, false, false};
        QTest::newRow("empty list, no insert")
            << false << QList<int>{1, 0, 0} << QList<bool>{false, false, false, false};
        QTest::newRow("rows") << true << QList<int>{0, 0, 0} << QList<bool>{true, true, true, true};
        QTest::newRow("rows, no delete")
            << true << QList<int>{0, 0, 1} << QList<bool>{true, true, false, true};
        QTest::newRow("rows, no update")
            << true << QList<int>{0, 1, 0} << QList<bool>{true, true, true, true};
        QTest::newRow("rows, no rights")
            << true << QList<int>{1, 1, 1} << QList<bool>{false, true, false, true};
    }
    void enablingRule() {
        QFETCH(bool, rows);
        QFETCH(QList<int>, rights);
        QFETCH(QList<bool>, enabled);
        host::FakeServices services;
        // Row and rights are in place before the window is built, so the states compared are the
        // ones it starts with.
        if (rows)
            QVERIFY(m_db.exec(QStringLiteral("insert into item values (1, 'um')")));
        QVERIFY(m_db.setRights(rights[0], rights[1], rights[2]));
        List list;
        list.show();
        QVERIFY(services.messages.shown.isEmpty());
        // Buttons and menu items are listed in the order of the "enabled" column, because one
        // index serves all three lists.
        const QList<QToolButton*> buttons{list.B_Novo, list.B_Altera, list.B_Exclui, list.B_Print};
        const QList<QAction*> items{list.Novo1, list.Altera1, list.Exclui1, list.Imprime1};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->isEnabled(), enabled[i]);
            QCOMPARE(items[i]->isEnabled(), enabled[i]);
        }
        // isHidden() is true only for a widget hidden explicitly, not for one whose parent is
        // merely not shown.
        QVERIFY(list.B_Pesquisa_Principal->isHidden());
    }

    void deletingTheLastRowDisablesRowCommands() {
        host::FakeServices services;
        QVERIFY(m_db.exec(QStringLiteral("insert into item values (1, 'um')")));
        List list;
        list.show();
        QVERIFY(list.B_Exclui->isEnabled());
        // Deletes through the query and not through B_Exclui, so the buttons have to follow the
        // data and not a click.
        list.MainTable->deleteRecord();
        for (QToolButton* button : {list.B_Altera, list.B_Exclui, list.B_Print})
            QVERIFY(!button->isEnabled());
        QVERIFY(!list.Exclui1->isEnabled());
        QVERIFY(list.B_Novo->isEnabled());
    }

    void printShortcutFollowsTheButton() {
        host::FakeServices services;
        QStringList titles;
        // Stands in for the preview window: collects its texts that contain "Listagem" and closes
        // it at once. An empty list therefore means that no listing was previewed.
        services.modal.onExec = [&](QWidget& window) {
            titles += previewPage(window).texts.filter(QStringLiteral("Listagem"));
            return 0;
        };
        List list;
        list.setWindowTitle(QStringLiteral("Extratos"));
        list.show();
        // A shortcut reaches only an active window. Without this wait the first key press could be
        // lost, and the check that nothing was printed would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&list));
        QTest::keyClick(&list, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(titles.isEmpty());

        QVERIFY(m_db.exec(QStringLiteral("insert into item values (1, 'um')")));
        // The row was inserted outside the list's query, so the list learns of it, and enables
        // printing, only by this refresh.
        list.MainTable->refresh();
        QTest::keyClick(&list, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(titles, QStringList{QStringLiteral("Listagem Extratos")});
    }

    // Each click on the same title turns the order; another title starts
    // ascending.
    void viewTitleClicksTurnTheOrder() {
        host::FakeServices services;
        QVERIFY(m_db.exec(QStringLiteral("insert into item values (1, 'b'), (2, 'a'), (3, 'c')")));
        List list;
        // Quoted aliases fix the column names in upper case, so that the quoted names in the ORDER
        // BY lines expected below match them exactly.
        list.MainTable->setSql(
            QStringLiteral("select * from (select id \"ID\", nome \"NOME\" from item) x"));
        list.show();
        const auto names = [&] {
            QStringList result;
            for (list.MainTable->first(); !list.MainTable->eof(); list.MainTable->next())
                result.append(list.MainTable->fieldByName(QStringLiteral("NOME")).asString());
            return result;
        };
        // Column 1 is NOME and column 0 is ID. The names were inserted as b, a, c, so neither a,
        // b, c nor c, b, a can come from the order of insertion.
        list.CliqueTituloCxGrid(*list.Grid, 1);
        QCOMPARE(list.MainTable->sql().last(), QStringLiteral("ORDER BY \"NOME\" ASC"));
        QCOMPARE(names(), (QStringList{"a", "b", "c"}));
        list.CliqueTituloCxGrid(*list.Grid, 1);
        QCOMPARE(names(), (QStringList{"c", "b", "a"}));
        list.CliqueTituloCxGrid(*list.Grid, 0);
        QCOMPARE(list.MainTable->sql().last(), QStringLiteral("ORDER BY \"ID\" ASC"));
        // Three clicks leave a single ordering line: each click replaces the previous one instead
        // of adding to it.
        QCOMPARE(list.MainTable->sql().filter(QStringLiteral("ORDER BY \"")).size(), 1);
        QVERIFY(services.messages.shown.isEmpty());
    }

    void filterCriteriaLastForTheWindowsLife() {
        host::FakeServices services;
        FakeFilter::Script script;
        // Every click gets a new FakeFilter with empty criteria, so whatever a later run is
        // offered must have been kept by the window in Q_Criterio_Filtro2.
        services.filters.onCreate = [&](QWidget&) { return std::make_unique<FakeFilter>(script); };
        List list;
        list.show();
        const auto run = [&](const QString& campo, bool ok) {
            script.campo = campo;
            script.ok = ok;
            list.B_Filtro->click();
        };

        run(QStringLiteral("A"), true);
        QCOMPARE(script.rowsOffered, 0);
        QCOMPARE(campos(*list.Q_Criterio_Filtro2), QStringList{QStringLiteral("A")});
        // The cancelled run is offered A and posts B beside it, yet the window keeps only A.
        run(QStringLiteral("B"), false);
        QCOMPARE(script.rowsOffered, 1);
        QCOMPARE(campos(*list.Q_Criterio_Filtro2), QStringList{QStringLiteral("A")});
        run(QStringLiteral("C"), true);
        QCOMPARE(campos(*list.Q_Criterio_Filtro2), (QStringList{"A", "C"}));

        // A run that throws shows one message and changes no criteria. The count of 4 covers runs
        // A to D, so the failed filter was destroyed as well.
        script.fail = true;
        run(QStringLiteral("D"), true);
        QCOMPARE(services.messages.shown.size(), 1);
        QCOMPARE(campos(*list.Q_Criterio_Filtro2), (QStringList{"A", "C"}));
        QCOMPARE(script.released, 4);

        script.fail = false;
        // Closing ends the life of the criteria: the same window object, shown again, offers 0
        // rows, and E stands alone.
        list.close();
        list.show();
        run(QStringLiteral("E"), true);
        QCOMPARE(script.rowsOffered, 0);
        QCOMPARE(campos(*list.Q_Criterio_Filtro2), QStringList{QStringLiteral("E")});
    }

    // Unless the services replace it, the list filters through the filter
    // builder.
    void filterIsTheBuilderUnlessReplaced() {
        host::FakeServices services;
        // onCreate is left unset here, so the window makes its own filter dialog; rejecting it at
        // once is enough to record which class was shown.
        services.modal.onExec = [](QWidget&) { return int(QDialog::Rejected); };
        List list;
        list.show();
        list.B_Filtro->click();
        QCOMPARE(services.modal.shown, QStringList{QStringLiteral("framework::TF_FiltroGlobal2")});
        QVERIFY(services.messages.shown.isEmpty());
    }

private:
    EditorDatabase m_db;
};

QTEST_MAIN(TstEntryGrid5)
#include "tst_entrygrid5.moc"
