/*
 * Checks the data-bound controls against a real query over a two-row table. Each test makes its
 * own query and data source, binds controls to the source by field name and opens the query; from
 * then on row moves reach the controls, and input in the controls goes back into the query's
 * current row. No test calls post(), so changes stay in the query's edit buffer and the tests can
 * share the rows inserted once at the start.
 */
#include "DatabaseFixture.h"
#include "FakeServices.h"
#include "GuiInput.h"

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/controls/BandedGridView.h"
#include "framework/controls/DBChoice.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DBGrid.h"
#include "host/DadosAlterados.h"
#include "host/Errors.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using db::DataSetState;

// Controls over a small table: one row with values, one mostly null.
class TstDataAware : public QObject {
    Q_OBJECT

    struct Data {
        // Declared before the source, so the query is still alive when the source that points to
        // it is destroyed.
        db::Query query;
        db::DataSource source;
        Data() {
            // The order is fixed because the tests rely on it: first the row 'um' with all its
            // values, then 'dois' with valor and dia null. The query stays closed here, so a test
            // can bind its controls before opening it.
            query.setSql(QStringLiteral("select id, nome, valor, dia, sit from t order by id"));
            source.setDataSet(&query);
        }
    };

private Q_SLOTS:
    void initTestCase() {
        ORVEX_OPEN_TEST_DB(m_db);
        QSqlQuery q = m_db.query();
        QVERIFY_SQL(q, q.exec(QStringLiteral("create table t (id integer, nome varchar(20), "
                                             "valor numeric(15,2), dia date, sit varchar(1))")));
        QVERIFY_SQL(q, q.exec(QStringLiteral("insert into t values (1, 'um', 10.5, '2026-01-02', "
                                             "'A'), (2, 'dois', null, null, 'C')")));
        // The lookup list for the sit column: the codes A and C with the texts a combo shows for
        // them.
        QVERIFY_SQL(q, q.exec(QStringLiteral("create table s (cod varchar(1), descricao "
                                             "varchar(20))")));
        QVERIFY_SQL(
            q, q.exec(QStringLiteral("insert into s values ('A', 'Aberto'), ('C', 'Conciliado')")));
    }

    void cleanupTestCase() { m_db.close(); }

    // No data set, a closed one and one that is only being browsed all count as unchanged. In edit
    // mode the values decide, not the mere fact that a field was set.
    void dadosAlteradosComparesOldAndNewText() {
        Data d;
        QVERIFY(!host::DadosAlterados(nullptr));
        QVERIFY(!host::DadosAlterados(&d.query));
        ORVEX_TRY(d.query.open());
        QVERIFY(!host::DadosAlterados(&d.query));

        d.query.edit();
        QVERIFY(!host::DadosAlterados(&d.query));
        d.query.setFieldValue(QStringLiteral("VALOR"), 11.0);
        QVERIFY(host::DadosAlterados(&d.query));
        // Back to the stored 10.5, so the row counts as unchanged again although VALOR was set
        // twice.
        d.query.setFieldValue(QStringLiteral("VALOR"), 10.5);
        QVERIFY(!host::DadosAlterados(&d.query));
        d.query.setFieldValue(QStringLiteral("NOME"), QString());
        QVERIFY(host::DadosAlterados(&d.query));
        d.query.cancel();

        // A new row counts as unchanged until a field gets a value, even though the data set is
        // already inserting.
        d.query.insert();
        QVERIFY(!host::DadosAlterados(&d.query));
        d.query.setFieldValue(QStringLiteral("SIT"), QStringLiteral("A"));
        QVERIFY(host::DadosAlterados(&d.query));
        d.query.cancel();
        QVERIFY(!host::DadosAlterados(&d.query));
    }

    void editBoxFollowsTheRowAndWritesWhatWasTyped() {
        host::FakeServices services;
        Data d;
        framework::DBEdit nome, valor;
        nome.bind(&d.source, QStringLiteral("NOME"));
        valor.bind(&d.source, QStringLiteral("VALOR"));
        // Bound to a closed query, the box is empty; opening the query fills it without another
        // call.
        QCOMPARE(nome.text(), QString());
        ORVEX_TRY(d.query.open());
        QCOMPARE(nome.text(), QStringLiteral("um"));
        // Numbers are shown with a decimal comma, and the null of the second row as an empty text.
        QCOMPARE(valor.text(), QStringLiteral("10,5"));
        d.query.next();
        QCOMPARE(nome.text(), QStringLiteral("dois"));
        QCOMPARE(valor.text(), QString());

        // Typing alone does not edit the row; leaving the box does.
        nome.selectAll();
        QTest::keyClicks(&nome, QStringLiteral("tres"));
        QCOMPARE(d.query.state(), DataSetState::Browse);
        // Called directly in place of a focus change. It puts the query into edit mode and stores
        // the text.
        nome.updateRecord();
        QCOMPARE(d.query.state(), DataSetState::Edit);
        QCOMPARE(d.query.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("tres"));

        // The box is empty here because VALOR is null in this row, so nothing has to be selected
        // first. The dot is read as the thousands separator and the comma as the decimal one:
        // 1.234,5 becomes 1234.5.
        QTest::keyClicks(&valor, QStringLiteral("1.234,5"));
        valor.updateRecord();
        QCOMPARE(d.query.fieldByName(QStringLiteral("VALOR")).asFloat(), 1234.5);

        // A text that is no number stops the write and stays in the box.
        valor.clear();
        QTest::keyClicks(&valor, QStringLiteral("abc"));
        // The error is raised before the field is touched, so the field keeps 1234.5 while the box
        // keeps the text for the user to correct.
        QVERIFY_THROWS_EXCEPTION(host::Error, valor.updateRecord());
        QCOMPARE(d.query.fieldByName(QStringLiteral("VALOR")).asFloat(), 1234.5);
        QCOMPARE(valor.text(), QStringLiteral("abc"));

        // Cancelling drops the edit, and the box goes back to the stored name by itself.
        d.query.cancel();
        QCOMPARE(nome.text(), QStringLiteral("dois"));
    }

    void dateBoxShowsNullAsEmptyAndWritesTheDay() {
        Data d;
        framework::DBDateEdit dia;
        dia.bind(&d.source, QStringLiteral("DIA"));
        ORVEX_TRY(d.query.open());
        QCOMPARE(dia.value(), QDate(2026, 1, 2));
        d.query.next();
        // Null arrives as an invalid QDate, not as some default day.
        QVERIFY(!dia.value().isValid());
        dia.setDate(QDate(2026, 3, 4));
        dia.updateRecord();
        QCOMPARE(d.query.state(), DataSetState::Edit);
        QCOMPARE(d.query.fieldByName(QStringLiteral("DIA")).asDate(), QDate(2026, 3, 4));
    }

    // Both controls are bound to the same field, so each one's input must show up in the other
    // through the query. The combo takes its texts from a second query over table s, which has its
    // own data source.
    void radioGroupAndLookupComboWriteTheirValue() {
        host::FakeServices services;
        Data d;
        db::Query list;
        list.setSql(QStringLiteral("select cod, descricao from s order by cod"));
        db::DataSource listSource;
        listSource.setDataSet(&list);
        framework::DBRadioGroup sit;
        // Labels and stored values pair up by position: A selects item 0 and C item 1.
        sit.setItems({QStringLiteral("Aberto"), QStringLiteral("Conciliado")},
                     {QStringLiteral("A"), QStringLiteral("C")});
        sit.bind(&d.source, QStringLiteral("SIT"));
        framework::DBLookupComboBox combo;
        combo.bind(&d.source, QStringLiteral("SIT"));
        combo.setListSource(&listSource, QStringLiteral("COD"), QStringLiteral("DESCRICAO"));
        // The combo was given its list while both queries were closed; it has to fill itself when
        // they open.
        ORVEX_TRY(list.open());
        ORVEX_TRY(d.query.open());

        QCOMPARE(sit.itemIndex(), 0);
        QCOMPARE(combo.currentText(), QStringLiteral("Aberto"));
        d.query.next();
        QCOMPARE(sit.itemIndex(), 1);
        QCOMPARE(combo.currentText(), QStringLiteral("Conciliado"));

        // A value that is no item checks nothing and shows nothing.
        d.query.edit();
        d.query.setFieldValue(QStringLiteral("SIT"), QStringLiteral("X"));
        QCOMPARE(sit.itemIndex(), -1);
        QCOMPARE(combo.currentIndex(), -1);

        // A click writes its value at once, with no updateRecord() as the edit boxes need, and the
        // combo follows.
        sit.findChildren<QAbstractButton*>().at(0)->click();
        QCOMPARE(d.query.fieldByName(QStringLiteral("SIT")).asString(), QStringLiteral("A"));
        QCOMPARE(combo.currentText(), QStringLiteral("Aberto"));
        // Qt emits activated only for a choice made by the user, so the test emits it itself.
        // Index 1 is Conciliado in the list ordered by cod, hence the value C.
        emit combo.activated(1);
        QCOMPARE(d.query.fieldByName(QStringLiteral("SIT")).asString(), QStringLiteral("C"));
        QCOMPARE(sit.itemIndex(), 1);
        QVERIFY(services.messages.shown.isEmpty());
    }

    void gridFollowsTheRowAndEditsOnlyWhereAllowed() {
        host::FakeServices services;
        Data d;
        framework::DBGrid grid;
        framework::GridViewColumn valor = framework::viewColumn(
            QStringLiteral("c_valor"), QStringLiteral("VALOR"), QStringLiteral("Valor"), 80);
        // With this format 10.5 is shown as 10,50.
        valor.displayFormat = QStringLiteral("#,0.00;-#,0.00");
        valor.readOnly = true;
        grid.setColumns({framework::viewColumn(QStringLiteral("c_nome"), QStringLiteral("NOME"),
                                               QStringLiteral("Nome")),
                         valor});
        grid.setDataSource(&d.source);
        ORVEX_TRY(d.query.open());
        QAbstractItemModel& model = grid.gridModel();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Valor"));
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("10,50"));
        QCOMPARE(grid.horizontalHeader()->sectionSize(1), 80);

        // The row position is kept in step both ways: moving the query moves the grid, and
        // choosing a grid row moves the query. Grid rows count from 0 and recNo() from 1, so row 0
        // is record 1.
        d.query.next();
        QCOMPARE(grid.currentIndex().row(), 1);
        grid.setCurrentIndex(model.index(0, 0));
        QCOMPARE(d.query.recNo(), 1);

        // The column is read-only, so the model itself refuses the value, not just the cell
        // editor.
        QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("3")));
        // The query stands on record 1 while the value is meant for row 1 of the grid. The model
        // must first move the query to record 2 and then edit, or the name would land in the wrong
        // row.
        QVERIFY(model.setData(model.index(1, 0), QStringLiteral("novo")));
        QCOMPARE(d.query.recNo(), 2);
        QCOMPARE(d.query.state(), DataSetState::Edit);
        QCOMPARE(d.query.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("novo"));
        d.query.cancel();

        // The whole grid is now closed to input: even NOME loses its editable flag, and the
        // refused write must not leave the query in edit mode.
        grid.setReadOnly(true);
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x")));
        QCOMPARE(d.query.state(), DataSetState::Browse);
    }

    void bandedViewDrawsBandsOverTheirColumnsAndReportsLinks() {
        host::FakeServices services;
        Data d;
        framework::BandedGridView view;
        const QColor light(0xFD, 0xFF, 0xE6);
        // The last colour of a band is the background of the cells below it. The second band gives
        // none, so its cells report an invalid colour.
        view.setBands({{QStringLiteral("Extrato"), QColor(0xFA, 0xFD, 0xBB), light},
                       {QStringLiteral("Movimento"), Qt::white, {}}});
        framework::GridViewColumn nome = framework::viewColumn(
            QStringLiteral("c_nome"), QStringLiteral("NOME"), QStringLiteral("Nome"), 95);
        nome.hyperlink = true;
        // Columns name their band by its index in the list given to setBands().
        nome.band = 0;
        framework::GridViewColumn valor = framework::viewColumn(
            QStringLiteral("c_valor"), QStringLiteral("VALOR"), QStringLiteral("Valor"), 120);
        valor.band = 0;
        framework::GridViewColumn sit = framework::viewColumn(
            QStringLiteral("c_sit"), QStringLiteral("SIT"), QStringLiteral("Sit"), 60);
        sit.band = 1;
        view.setColumns({nome, valor, sit});
        view.grid().setDataSource(&d.source);
        ORVEX_TRY(d.query.open());
        view.resize(400, 200);
        view.show();
        // Column positions and mouse clicks need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // A band is as wide as its columns together: 95 + 120 = 215 for the first, 60 for the
        // second.
        QCOMPARE(view.bandRect(0).width(), 95 + 120);
        QCOMPARE(view.bandRect(1).width(), 60);
        // QRect::right() is the last pixel inside the rectangle, so the next band begins one
        // further, without gap or overlap.
        QCOMPARE(view.bandRect(1).left(), view.bandRect(0).right() + 1);

        QCOMPARE(view.grid().cellStyle(0, 1).background, light);
        QVERIFY(!view.grid().cellStyle(0, 2).background.isValid());
        // The callback can change a single cell and a single property: SIT in row 1 gets red text,
        // while the VALOR cell beside it keeps the background of its band.
        view.grid().setDrawCell(
            [](int row, const framework::GridViewColumn& column, framework::CellStyle& style) {
                if (row == 1 && column.field == QLatin1String("SIT"))
                    style.text = Qt::red;
            });
        QCOMPARE(view.grid().cellStyle(1, 2).text, QColor(Qt::red));
        QCOMPARE(view.grid().cellStyle(1, 1).background, light);

        QSignalSpy links(&view.grid(), &framework::DBGrid::hyperlinkClicked);
        const QRect cell = view.grid().visualRect(view.grid().gridModel().index(1, 0));
        // A click on a link cell also makes its row current, so the query is on record 2 when the
        // signal has been handled. The signal carries the grid row and the field name.
        QTest::mouseClick(view.grid().viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(links.size(), 1);
        QCOMPARE(links.at(0).at(0).toInt(), 1);
        QCOMPARE(links.at(0).at(1).toString(), QStringLiteral("NOME"));
        QCOMPARE(d.query.recNo(), 2);
        // VALOR is not a link column, so the number of signals stays at 1.
        QTest::mouseClick(view.grid().viewport(), Qt::LeftButton, {},
                          view.grid().visualRect(view.grid().gridModel().index(0, 1)).center());
        QCOMPARE(links.size(), 1);
    }

    // Follows one running count of lookup requests: it may rise only when the focused column has a
    // lookup button and can be edited. The columns are ID at 0, NOME at 1 and SIT at 2.
    void gridAsksLookupsOfEditableLookupColumnsAndReportsColumnMoves() {
        host::FakeServices services;
        Data d;
        framework::DBGrid grid;
        framework::GridViewColumn nome = framework::viewColumn(
            QStringLiteral("c_nome"), QStringLiteral("NOME"), QStringLiteral("Nome"), 120);
        nome.lookupButton = true;
        framework::GridViewColumn sit = framework::viewColumn(
            QStringLiteral("c_sit"), QStringLiteral("SIT"), QStringLiteral("Sit"), 60);
        sit.lookupButton = true;
        grid.setColumns({framework::viewColumn(QStringLiteral("c_id"), QStringLiteral("ID"),
                                               QStringLiteral("Id"), 40),
                         nome, sit});
        grid.setDataSource(&d.source);
        grid.setAlternateRowColor(QColor(0xF4, 0xF4, 0xF4));
        ORVEX_TRY(d.query.open());
        grid.resize(400, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy lookups(&grid, &framework::DBGrid::lookupRequested);
        QSignalSpy moves(&grid, &framework::DBGrid::focusedColumnChanged);

        // Every other row is shaded.
        const QImage shot = grid.viewport()->grab().toImage();
        // Reads the colour two pixels inside the cell's top left corner. The picture is of the
        // viewport because visualRect() gives viewport coordinates.
        const auto shade = [&](int row) {
            const QRect cell = grid.visualRect(grid.gridModel().index(row, 0));
            return QColor(shot.pixel(cell.left() + 2, cell.top() + 2));
        };
        QVERIFY(grid.alternatingRowColors());
        QCOMPARE(shade(1), QColor(0xF4, 0xF4, 0xF4));
        QVERIFY(shade(0) != shade(1));

        // A click on another column is a column move; F3 asks the focused
        // column's lookup, and only of a lookup column that can be typed in.
        gui::clickRow(grid, 0, 1);
        QCOMPARE(grid.focusedColumn(), 1);
        QVERIFY(!moves.isEmpty());
        QCOMPARE(moves.last().at(1).toInt(), 1);
        QTest::keyClick(&grid, Qt::Key_F3);
        QCOMPARE(lookups.size(), 1);
        QCOMPARE(lookups.at(0).at(0).toInt(), 1);
        gui::clickRow(grid, 0, 0);
        // The signal gives the column left first and the column entered second, here 1 and 0.
        QCOMPARE(moves.last().at(0).toInt(), 1);
        QCOMPARE(moves.last().at(1).toInt(), 0);
        // ID has no lookup button, so F3 asks for nothing and the count stays at 1.
        QTest::keyClick(&grid, Qt::Key_F3);
        QCOMPARE(lookups.size(), 1);
        // Read-only, SIT ignores F3 although it has a lookup button. Once it can be edited again,
        // the same key raises the count to 2.
        grid.setColumnReadOnly(2, true);
        grid.focusColumn(2);
        QTest::keyClick(&grid, Qt::Key_F3);
        QCOMPARE(lookups.size(), 1);
        QVERIFY(!(grid.gridModel().flags(grid.gridModel().index(0, 2)) & Qt::ItemIsEditable));
        grid.setColumnReadOnly(2, false);
        QTest::keyClick(&grid, Qt::Key_F3);
        QCOMPARE(lookups.size(), 2);

        // The cell editor's button and F3 inside it take what was typed
        // into the row first.
        grid.focusColumn(1);
        grid.edit(grid.currentIndex());
        // The cell editor is a child of the viewport and is looked up there, since edit() does not
        // hand it out.
        auto* box = grid.viewport()->findChild<QLineEdit*>();
        QVERIFY(box);
        box->setText(QStringLiteral("digitado"));
        // The typed text must already be in the row when the lookup is asked, as whoever answers
        // it may read the field.
        QTest::keyClick(box, Qt::Key_F3);
        QCOMPARE(lookups.size(), 3);
        QCOMPARE(d.query.fieldByName(QStringLiteral("NOME")).asString(),
                 QStringLiteral("digitado"));
        QCOMPARE(d.query.state(), DataSetState::Edit);
        // The closed editor is only marked for deletion. Running the deferred deletes now removes
        // it, so the next search cannot find the old box instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!grid.viewport()->findChild<QLineEdit*>());
        grid.edit(grid.currentIndex());
        box = grid.viewport()->findChild<QLineEdit*>();
        QVERIFY(box);
        auto* button = box->findChild<QToolButton*>();
        QVERIFY(button);
        box->setText(QStringLiteral("outro"));
        // The button inside the editor takes the same path as F3: the text is stored first, then
        // request number four goes out for column 1.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(lookups.size(), 4);
        QCOMPARE(lookups.at(3).at(0).toInt(), 1);
        QCOMPARE(d.query.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("outro"));
        d.query.cancel();

        grid.setColumnCaption(2, QStringLiteral("Situação"));
        QCOMPARE(grid.gridModel().headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Situação"));
        QVERIFY(services.messages.shown.isEmpty());
    }

private:
    // Opened once for the whole class and closed in cleanupTestCase(), so the tables outlive the
    // single tests.
    DatabaseFixture m_db;
};

// Widgets need a QApplication, which this main provides; the guiless one would not do.
QTEST_MAIN(TstDataAware)
#include "tst_dataaware.moc"
