/*
 * Drives the lookup dialog as a user would and checks the value Open returns. Most tests use
 * lookup(), where a fake modal runner calls a lambda in place of the event loop; what the lambda
 * needs to keep it copies out, because the query is closed once Open returns. The tests of
 * cancelling, Enter and row picking remove the fake and run the real modal loop, with a
 * ModalAnswer prepared beforehand to act on the open dialog. The tests only read the nine-row
 * table, so their order does not matter.
 */
#include "DatabaseFixture.h"
#include "FakeServices.h"
#include "GuiInput.h"
#include "ModalAnswer.h"

#include "db/Query.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/text/SqlMarkers.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using framework::TF_PesquisaGlobal5;

namespace {

// What the user does while the dialog runs; returns the dialog's result.
using UserAction = std::function<void(TF_PesquisaGlobal5&)>;

// The number passed to Open right after the statement picks the column returned, counted from 1: 1
// gives the id and 3 the name. Query and grid columns in this file are counted from 0.
const QString ContaSql =
    QStringLiteral("select id \"ID\", numero \"Número Conta\", nome \"NOME\" from conta");

// Lines are trimmed first, so an indented clause is counted too.
int linesStartingWith(const QStringList& sql, const QString& start) {
    int count = 0;
    for (const QString& line : sql)
        count += line.trimmed().startsWith(start) ? 1 : 0;
    return count;
}

} // namespace

class TstLookup : public QObject {
    Q_OBJECT

    DatabaseFixture m_db;

    // Runs Open with the fake modal runner standing in for the user.
    QVariant lookup(TF_PesquisaGlobal5& dialog, const UserAction& user,
                    const QString& sql = ContaSql, int defaultOperator = 3,
                    const framework::ParameterValues& values = {}) {
        // Must live until Open returns, since Open reaches the lambda through it.
        host::FakeServices fakes;
        fakes.modal.onExec = [&](QWidget&) {
            // Clears the result of an earlier run, as some tests open the same dialog twice. Only
            // what the user action does from here on can turn it into an acceptance.
            dialog.setResult(QDialog::Rejected);
            user(dialog);
            return dialog.result();
        };
        return dialog.Open(sql, 1, 3, defaultOperator, framework::pgWordSearch, QString(), values);
    }

    // Without an option the dialog keeps its current case setting. The search handler is called
    // directly, so the rows are there when this returns.
    static void search(TF_PesquisaGlobal5& dialog, const QString& text,
                       QRadioButton* option = nullptr) {
        if (option)
            option->setChecked(true);
        dialog.Word_Search->setText(text);
        dialog.B_LocalizaClick();
    }

    // Finds NOME by name and not by position, because the tests pass statements with different
    // columns.
    static QStringList names(db::Query& query) {
        QStringList result;
        for (int row = 0; row < query.recordCount(); ++row)
            result.append(query.value(row, query.fieldIndex(QStringLiteral("NOME"))).toString());
        return result;
    }

    // Sends the header's own signal, which needs no visible window or mouse position. The column
    // is a logical index from 0.
    static void clickTitle(QTableView& grid, int column) {
        QHeaderView* header = grid.horizontalHeader();
        Q_EMIT header->sectionClicked(column);
    }

private Q_SLOTS:
    void initTestCase() {
        ORVEX_OPEN_TEST_DB(m_db);
        QSqlQuery q = m_db.query();
        QVERIFY_SQL(q, q.exec(QStringLiteral("create table conta (id integer, numero varchar(20), "
                                             "nome varchar(80))")));
        // The names come in groups: 1 and 2 differ in the case of "banco", 4 to 6 hold quotes and
        // comment marks, and 7 to 9 try the wildcards. Rows 8 and 9 differ only in the middle
        // character, so an underscore used as a wildcard finds both.
        const QList<std::tuple<int, QString, QString>> rows{
            {1, "A-100", "Banco Alfa"},
            {2, "b-200", "banco beta"},
            {3, "C-300", "Caixa Gama"},
            {4, "D-400", "O'Brien"},
            {5, "E-500", "x'; delete from conta; --"},
            {6, "F-600", "/* nada */ -- fim"},
            {7, "G-700", "50% off"},
            {8, "H-800", "a_b"},
            {9, "I-900", "axb"},
        };
        QVERIFY(q.prepare(QStringLiteral("insert into conta (id, numero, nome) values (?, ?, ?)")));
        for (const auto& [id, numero, nome] : rows) {
            q.addBindValue(id);
            q.addBindValue(numero);
            q.addBindValue(nome);
            QVERIFY_SQL(q, q.exec());
        }
    }

    void cleanupTestCase() { m_db.close(); }

    void twoSearchesLeaveOneWhereLineAndKeepTheOrdering() {
        TF_PesquisaGlobal5 dialog;
        QStringList seen;
        QStringList sql;
        const QVariant result = lookup(dialog, [&](TF_PesquisaGlobal5& d) {
            // Ordering is chosen first, so both searches have to rebuild the statement without
            // losing it.
            clickTitle(*d.DBGrid1, 2); // NOME, before any search
            search(d, QStringLiteral("a"));
            // The second condition must replace the first. Both words match the two banks, so the
            // rows alone would not reveal a leftover line; the counts below do.
            search(d, QStringLiteral("banco"));
            seen = names(*d.Query);
            sql = d.Query->sql();
        });
        QVERIFY(result.isNull()); // two matches: the dialog stayed open
        QCOMPARE(seen, (QStringList{"Banco Alfa", "banco beta"}));
        QCOMPARE(sql.count(framework::WhereMarker), 1);
        QCOMPARE(linesStartingWith(sql, QStringLiteral("WHERE ")), 1);
        QCOMPARE(linesStartingWith(sql, QStringLiteral("ORDER BY \"NOME\"")), 1);
        // Open has closed the query by now, which is why names and SQL were copied inside the
        // action.
        QVERIFY(!dialog.Query->isActive());
    }

    // One hit is enough: the search itself accepts the dialog and no button is pressed. The id
    // must come back in the field's own type, not as text.
    void singleMatchIsAcceptedWithItsType() {
        TF_PesquisaGlobal5 dialog;
        const QVariant result =
            lookup(dialog, [](TF_PesquisaGlobal5& d) { search(d, QStringLiteral("gama")); });
        QCOMPARE(result.toInt(), 3);
        QVERIFY(result.typeId() != QMetaType::QString);
    }

    void noMatchLeavesTheEmptyGridOpen() {
        TF_PesquisaGlobal5 dialog;
        // Starts at a value no row count can have, so the later check for 0 also proves that the
        // action ran.
        int rows = -1;
        const QVariant result = lookup(dialog, [&](TF_PesquisaGlobal5& d) {
            search(d, QStringLiteral("nenhum"));
            rows = d.Query->recordCount();
            d.B_OK->click(); // accepting an empty grid still gives null
        });
        QCOMPARE(rows, 0);
        QVERIFY(result.isNull());
    }

    void caseOptions_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("upper finds every spelling")
            << "RadioMaiuscula"
            << "banco" << QStringList{"Banco Alfa", "banco beta"};
        QTest::newRow("lower finds every spelling")
            << "RadioMinuscula"
            << "BANCO" << QStringList{"Banco Alfa", "banco beta"};
        QTest::newRow("identical finds only the spelling typed")
            << "RadioIdentico"
            << "Banco" << QStringList{"Banco Alfa"};
    }
    void caseOptions() {
        QFETCH(QString, option);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        TF_PesquisaGlobal5 dialog;
        QStringList seen;
        lookup(dialog, [&](TF_PesquisaGlobal5& d) {
            // The data rows name the radio button by its object name, which findChild resolves
            // inside this dialog.
            search(d, text, d.findChild<QRadioButton*>(option));
            seen = names(*d.Query);
        });
        // Sorting frees the comparison from the row order. The expected lists are therefore
        // written sorted, capitals before small letters.
        seen.sort();
        QCOMPARE(seen, found);
    }

    // Typed text is a bound value: it is matched literally and never
    // changes the statement; the user's own % and _ stay wildcards.
    void hostileTextIsOnlyAValue_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("quote") << "="
                               << "O'Brien" << QStringList{"O'Brien"};
        QTest::newRow("semicolon and comment")
            << "="
            << "x'; delete from conta; --" << QStringList{"x'; delete from conta; --"};
        QTest::newRow("block comment") << "Contendo"
                                       << "/* nada */" << QStringList{"/* nada */ -- fim"};
        // Pasted into the statement, this text would make the condition true for each row. As a
        // value it matches no name.
        QTest::newRow("quote breaking out") << "Contendo"
                                            << "' or '1'='1" << QStringList{};
        QTest::newRow("percent is a wildcard") << "Iniciado"
                                               << "50%" << QStringList{"50% off"};
        // The underscore stands for the "x" of "axb" as well as for itself, so two rows are found
        // and the dialog stays open.
        QTest::newRow("underscore is a wildcard") << "Iniciado"
                                                  << "a_b" << QStringList{"a_b", "axb"};
        QTest::newRow("brackets, star and question mark are literal") << "Contendo"
                                                                      << "[a*]?" << QStringList{};
        QTest::newRow("very long text")
            << "Contendo" << QString(5000, QLatin1Char('z')) << QStringList{};
    }
    void hostileTextIsOnlyAValue() {
        QFETCH(QString, op);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        TF_PesquisaGlobal5 dialog;
        QStringList seen;
        QVariant accepted;
        const QVariant result = lookup(dialog, [&](TF_PesquisaGlobal5& d) {
            d.ComboBox2->setCurrentText(op);
            // The identical option keeps the case of the typed text, so the match is on the exact
            // characters.
            search(d, text, d.RadioIdentico);
            seen = names(*d.Query);
            // Guards the field read for the cases that find nothing. Field 2 is NOME, counted from
            // 0.
            if (!d.Query->isEmpty())
                accepted = d.Query->field(2).value();
        });
        // A single hit closes the dialog with a result, so the row it stood on is compared. With
        // none or several, the list of names is compared instead.
        if (found.size() == 1) { // accepted at once
            QVERIFY(!result.isNull());
            QCOMPARE(accepted.toString(), found.first());
        } else {
            seen.sort();
            QCOMPARE(seen, found);
        }
        // Counted through a separate query after the dialog is done: had the typed delete been
        // run, fewer than nine rows would be left.
        QSqlQuery count(m_db.connection->database());
        QVERIFY_SQL(count, count.exec(QStringLiteral("select count(*) from conta")));
        QVERIFY(count.next());
        QCOMPARE(count.value(0).toInt(), 9);
    }

    void rowIdIsNeitherShownNorSearchable() {
        TF_PesquisaGlobal5 dialog;
        QStringList fields;
        bool hidden = false;
        lookup(
            dialog,
            [&](TF_PesquisaGlobal5& d) {
                // Three of the tests' names alone contain an "a" in the first rows, so several
                // hits keep the dialog open while the grid and field list are inspected.
                search(d, QStringLiteral("a"));
                hidden = d.DBGrid1->isColumnHidden(0);
                for (int i = 0; i < d.ComboBox1->count(); ++i)
                    fields.append(d.ComboBox1->itemText(i));
            },
            QStringLiteral("select id \"ROWID\", nome \"NOME\" from conta"));
        QVERIFY(hidden);
        QCOMPARE(fields, QStringList{"NOME"});
    }

    void aliasWithBlanksAndAccentsCanBeSearchedAndOrdered() {
        TF_PesquisaGlobal5 dialog;
        QStringList numbers;
        const QVariant result = lookup(dialog, [&](TF_PesquisaGlobal5& d) {
            d.ComboBox1->setCurrentText(QStringLiteral("Número Conta"));
            // The hyphen is in all nine numbers. Several hits keep the dialog open, so the title
            // can still be clicked and OK pressed.
            search(d, QStringLiteral("-"));
            // Column 1 is the number. Ordered by it, A-100 comes first, and OK on that row returns
            // its id, 1.
            clickTitle(*d.DBGrid1, 1);
            d.Query->first();
            numbers.append(d.Query->field(1).asString());
            d.B_OK->click();
        });
        QCOMPARE(numbers, QStringList{"A-100"});
        QCOMPARE(result.toInt(), 1);
    }

    // A second click on a title turns the order and the arrow; the next
    // lookup starts without an arrow.
    void secondTitleClickTurnsTheOrder() {
        TF_PesquisaGlobal5 dialog;
        QList<int> firstIds;
        QList<Qt::SortOrder> arrows;
        lookup(dialog, [&](TF_PesquisaGlobal5& d) {
            // Ordered by id, the first row is 1 after one click and 9 after two, with the arrow
            // read each time to show that it turns along with the rows.
            for (int click = 0; click < 2; ++click) {
                clickTitle(*d.DBGrid1, 0);
                d.Query->first();
                firstIds.append(int(d.Query->field(0).asInteger()));
                arrows.append(d.DBGrid1->horizontalHeader()->sortIndicatorOrder());
            }
        });
        QCOMPARE(firstIds, (QList<int>{1, 9}));
        QCOMPARE(arrows, (QList<Qt::SortOrder>{Qt::AscendingOrder, Qt::DescendingOrder}));
        // Starts as true, the wrong answer, so the test also fails if the second lookup never runs
        // its action.
        bool arrowShown = true;
        lookup(dialog, [&](TF_PesquisaGlobal5& d) {
            arrowShown = d.DBGrid1->horizontalHeader()->isSortIndicatorShown();
        });
        QVERIFY(!arrowShown);
    }

    void callerParametersStayBoundAcrossSearches() {
        TF_PesquisaGlobal5 dialog;
        QStringList seen;
        // The statement brings its own where clause, to which the search must add its condition.
        // Rows 8 and 9 pass id > 7 and contain an "a"; "Banco Alfa" contains one too and would
        // appear if the caller's condition were lost.
        lookup(dialog,
               [&](TF_PesquisaGlobal5& d) {
                   search(d, QStringLiteral("a"));
                   seen = names(*d.Query);
               },
               ContaSql + QStringLiteral(" where id > :ID_MINIMO"), 3,
               {{QStringLiteral("ID_MINIMO"), 7}});
        seen.sort();
        QCOMPARE(seen, (QStringList{"a_b", "axb"}));
    }

    // The real modal loop: every way out but OK returns null.
    void cancelReturnsNull_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancela") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("closing the window") << 2;
    }
    void cancelReturnsNull() {
        QFETCH(int, way);
        host::FakeServices fakes;
        // Takes the fake runner away again, so Open blocks in a real modal loop. The other fakes
        // stay in place.
        host::services().setModal(nullptr);
        TF_PesquisaGlobal5 dialog;
        // Has to exist before Open is called, because Open does not return until the dialog is
        // closed.
        ModalAnswer answer([&](QDialog&) {
            if (way == 0)
                dialog.B_Cancela->click();
            else if (way == 1)
                QTest::keyClick(dialog.DBGrid1, Qt::Key_Escape);
            else
                dialog.close();
        });
        const QVariant result = dialog.Open(ContaSql, 1, 3, 3, framework::pgWordSearch);
        // Checks that the dialog ended through the chosen action and not through the helper's time
        // limit, which could also yield null.
        QVERIFY(answer.answered() && !answer.timedOut());
        QVERIFY(result.isNull());
    }

    void enterInTheGridAccepts() {
        host::FakeServices fakes;
        host::services().setModal(nullptr);
        TF_PesquisaGlobal5 dialog;
        ModalAnswer answer([&](QDialog&) { QTest::keyClick(dialog.DBGrid1, Qt::Key_Return); });
        // Asks for column 3, so a name is returned and not an id. In this mode the rows are there
        // without a search, and Enter takes the one the grid starts on.
        const QVariant result = dialog.Open(ContaSql, 3, 3, 3, framework::pgSingle, " ID ");
        QVERIFY(answer.answered() && !answer.timedOut());
        QCOMPARE(result.toString(), QStringLiteral("Banco Alfa"));
        QVERIFY(dialog.Panel1->isHidden());
    }

    // The row a person picks is the row returned, however it is picked.
    void pickedRowIsReturned_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("row");
        // Rows are counted from 0. Row 0 is left out because the grid starts there: a pick that
        // was ignored would return its name and pass unnoticed.
        for (int row : {1, 2}) {
            const QByteArray at = " row " + QByteArray::number(row);
            QTest::newRow(("click, OK" + at).constData()) << "ok" << row;
            QTest::newRow(("click, Enter" + at).constData()) << "enter" << row;
            QTest::newRow(("double click" + at).constData()) << "double" << row;
            QTest::newRow(("arrow keys, Enter" + at).constData()) << "arrows" << row;
        }
    }
    void pickedRowIsReturned() {
        QFETCH(QString, way);
        QFETCH(int, row);
        host::FakeServices fakes;
        host::services().setModal(nullptr);
        TF_PesquisaGlobal5 dialog;
        QString expected;
        ModalAnswer answer([&](QDialog&) {
            // Mouse clicks need rows that are laid out on screen, so the window must be exposed
            // first. On failure this leaves only the lambda, with expected still empty.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTableView& grid = *dialog.DBGrid1;
            // Read before the pick, since accepting ends the dialog and closes its query.
            expected = dialog.Query->value(row, 2).toString();
            if (way == QLatin1String("arrows")) {
                grid.setFocus();
                // From row 0, one press of Down for each step reaches the wanted row: two presses
                // for row 2.
                for (int i = 0; i < row; ++i)
                    QTest::keyClick(&grid, Qt::Key_Down);
                QTest::keyClick(&grid, Qt::Key_Return);
            } else if (way == QLatin1String("double")) {
                gui::doubleClickRow(grid, row);
            } else {
                gui::clickRow(grid, row);
                if (way == QLatin1String("ok"))
                    dialog.B_OK->click();
                else
                    QTest::keyClick(&grid, Qt::Key_Return);
            }
        });
        const QVariant result = dialog.Open(ContaSql, 3, 3, 3, framework::pgSingle, " ID ");
        QVERIFY(answer.answered() && !answer.timedOut());
        QVERIFY(!expected.isEmpty());
        QCOMPARE(result.toString(), expected);
    }
};

QTEST_MAIN(TstLookup)
#include "tst_lookup.moc"
