/*
 * Runs the bank statement list as a clerk would and checks the window, its messages and the
 * database rows behind it. Each test gets its database from init(), opens the window through the
 * shared fixture f, lists an account for a number of days back, then clicks, types or sorts and
 * compares. Message boxes and modal windows go to fakes: answers are queued before the click that
 * asks, and a hook stands in for a modal window's run. Most expectations rest on account 1's three
 * demo statements, 70, 5 and 1 days old. Some tests also drive the reconciliation window, whose
 * results the list must be able to undo.
 */
#include "StatementWindowFixture.h"
#include "WindowTexts.h"

#include "db/Database.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "import/core/HistoryRules.h"
#include "reconciliation/U_ConciliacaoBancaria.h"
#include "rules/U_RegrasHistorico.h"
#include "statements/U_ExtratoBancarioDetalhe.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <optional>

using statements::TF_ExtratoBancario;

namespace {

// The green is spelled out because Qt::green is the brighter 00ff00, and a comparison with it
// would fail against the darker 008000 of reconciled rows.
const QColor blue(Qt::blue), red(Qt::red), green(0x00, 0x80, 0x00);

} // namespace

// Qt Test calls the private slots as tests, and a slot ending in _data feeds the test of the same
// name. The helpers above the slots section are plain methods, so they are not run by themselves.
// The fixture is a member and outlives a single test, which is why init() and cleanup() must set
// it up and take it down around each one.
class TstExtratoBancario : public QObject {
    Q_OBJECT

    StatementWindowFixture f;

    // The movements' reconciliation marks and the day's balances of account
    // 1, to compare before and after.
    QStringList movementState() {
        // One text per movement, as key/situacao/date. The order by the key makes two snapshots
        // comparable entry by entry, and a movement without a reconciliation date ends in a bare
        // slash, so a date left behind by an undo shows up as a difference.
        QStringList state;
        QSqlQuery q(f.host->database());
        q.exec(QStringLiteral("select sequencial_movimento_bancario, situacao, data_conciliacao"
                              " from orvex_fin.movimento_bancario"
                              " where sequencial_conta_corrente = 1"
                              " order by sequencial_movimento_bancario"));
        while (q.next())
            state << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() +
                         QLatin1Char('/') + q.value(2).toString();
        return state;
    }

    // Reads a field of any listed row without making that row current. The row counts from 0, as
    // f.rowOf() gives it, while recNo() counts from 1. It goes through f.window, so f.open() must
    // have run first.
    QVariant cell(int row, const char* field) {
        db::Query& t = *f.window->MainTable;
        return t.value(row, t.fieldIndex(QLatin1String(field)));
    }

    // The questions that act on one statement name its day.
    QString desfazConciliacao(int daysAgo) const {
        // Must match the window's question letter for letter, line break included. With today at
        // 10/03/2024, daysAgo 5 gives the second line "Extrato do dia 05/03/2024".
        return QStringLiteral("Deseja desfazer a conciliação?\nExtrato do dia ") +
               f.today().addDays(-daysAgo).toString(QStringLiteral("dd/MM/yyyy"));
    }

private Q_SLOTS:
    // Runs before each test and again before each data row, so a row never sees what the previous
    // one changed. If a check fails here, Qt Test skips the test itself.
    void init() {
        ORVEX_OPEN_STATEMENT_DB(f);
        QVERIFY(f.withoutTheMonth());
    }
    // Called after a failed test as well: a failing QVERIFY or QCOMPARE returns from the test
    // early, so tidying up can't be left to the end of a test's body.
    void cleanup() { f.tearDown(); }

    // The period starts out as yesterday to today. With no account typed yet there is nothing to
    // insert into, import for or undo, so those buttons and the menu entry are off, and opening
    // alone must not raise a message.
    void freshWindowListsNothing() {
        TF_ExtratoBancario& w = f.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Lançamento de Extrato Bancário"));
        QCOMPARE(w.AdrockDateTimeEdit1->date(), f.today().addDays(-1));
        QCOMPARE(w.AdrockDateTimeEdit2->date(), f.today());
        QCOMPARE(w.DBGrid1->model()->rowCount(), 0);
        QVERIFY(!w.B_Novo->isEnabled());
        QVERIFY(!w.Novo1->isEnabled());
        QVERIFY(!w.B_Importar->isEnabled());
        QVERIFY(!w.B_DesfazerConciliacao->isEnabled());
        QCOMPARE(w.DBLookupComboBox1->keyValue().toInt(), 1);
        QVERIFY(f.messages().isEmpty());
    }

    // Every status in its colour, with counts and totals; the buttons follow
    // the first row, current after the search.
    void listsTheAccountsStatementsInTheirColours() {
        TF_ExtratoBancario& w = f.open();
        // Eighty days back are enough to reach the oldest statement, the one of 70 days ago, so
        // all three are listed.
        f.list(QStringLiteral("12345"), 80);
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 1);
        QCOMPARE(w.MainTable->recordCount(), 3);
        QVERIFY(w.B_Novo->isEnabled());
        // The search leaves the first record current. That is the imported statement of 70 days
        // ago, which is why the import button already reads as an undo on the next line without a
        // click.
        QCOMPARE(w.MainTable->recNo(), 1);
        QCOMPARE(w.B_Importar->text(), QStringLiteral("Desfazer I&mportar"));
        QVERIFY(w.B_Importar->isEnabled());
        // Expected values by the statement's age, not by its row, so the table doesn't depend on
        // the list's order. The texts are plain char pointers with accents and therefore go
        // through fromUtf8 when compared.
        const struct {
            int daysAgo;
            QColor colour;
            const char* situacao;
            const char* origem;
            int lancamentos;
        } expected[] = {
            {70, red, "Divergente", "Automático", 1},
            {5, green, "Conciliado", "Manual", 2},
            {1, blue, "Aberto", "Manual", 4},
        };
        for (const auto& e : expected) {
            const int row = f.rowOf(e.daysAgo);
            // Checked before the row is used as an index; the age is printed so that a failure
            // tells which statement was missing from the list.
            QVERIFY2(row >= 0, qPrintable(QString::number(e.daysAgo)));
            QCOMPARE(w.DBGrid1->cellStyle(row, 0).text, e.colour);
            QCOMPARE(cell(row, "DESCRICAO_SITUACAO").toString(), QString::fromUtf8(e.situacao));
            QCOMPARE(cell(row, "DESC_ORIGEM").toString(), QString::fromUtf8(e.origem));
            QCOMPARE(cell(row, "LANCAMENTO").toInt(), e.lancamentos);
        }
        // Yesterday: 12.50 and 980.40 out, 1,500.00 in, a cheque of 350.00
        // out.
        // Dates as dates on both backends, also under an empty first row.
        for (const char* field : {"DATA_MOVIMENTO", "DATA_CRIACAO", "DATA_CONCILIACAO"})
            QVERIFY2(w.MainTable->fieldByName(QLatin1String(field)).dataType() ==
                             db::FieldType::Date ||
                         w.MainTable->fieldByName(QLatin1String(field)).dataType() ==
                             db::FieldType::DateTime,
                     field);
        // The debit adds up to 12.50 + 980.40 + 350.00 = 1,342.90 and the four entries, three out
        // and one in, match the count of 4 in the table above.
        const int yesterday = f.rowOf(1);
        // Compared in whole cents: a sum such as 1342.90 has no exact double, so it is multiplied
        // by 100 and rounded to 134290 instead of being compared as it is.
        QCOMPARE(qRound64(cell(yesterday, "VALOR_DEBITO").toDouble() * 100), 134290);
        QCOMPARE(qRound64(cell(yesterday, "VALOR_CREDITO").toDouble() * 100), 150000);
        // The same debit as the grid shows it in column 3, with a point for thousands and a comma
        // for decimals, which proves the display format apart from the stored value.
        QCOMPARE(w.DBGrid1->model()->index(yesterday, 3).data().toString(),
                 QStringLiteral("1.342,90"));
    }

    // What a row allows follows its status and origin; a file is imported
    // whatever rows the period shows, and an imported row offers the undo
    // of its own import instead.
    void rowRules_data() {
        // The last column is a lower bound for the button's width in pixels, not its exact value;
        // the longer undo caption needs more room than the plain one.
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<bool>("exclui");
        QTest::addColumn<QString>("altera");
        QTest::addColumn<bool>("desfazerConciliacao");
        QTest::addColumn<QString>("importar");
        QTest::addColumn<bool>("importarEnabled");
        QTest::addColumn<int>("importarWidth");
        QTest::newRow("divergent, imported")
            << 70 << true << "&Altera" << true << "Desfazer I&mportar" << true << 110;
        // A reconciled statement can't be deleted and opens for viewing, hence the other caption
        // on the change button. Its reconciliation can still be undone.
        QTest::newRow("reconciled, manual")
            << 5 << false << "Det&alhes" << true << "I&mportar" << true << 57;
        // The mirror case of the reconciled row: it may be changed and deleted, but there is no
        // reconciliation to undo.
        QTest::newRow("open, manual")
            << 1 << true << "&Altera" << false << "I&mportar" << true << 57;
    }
    void rowRules() {
        QFETCH(int, daysAgo);
        QFETCH(bool, exclui);
        QFETCH(QString, altera);
        QFETCH(bool, desfazerConciliacao);
        QFETCH(QString, importar);
        QFETCH(bool, importarEnabled);
        QFETCH(int, importarWidth);
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        // Away and back, so that every row is reached by a click.
        f.clickRow(f.rowOf(daysAgo) == 0 ? 1 : 0);
        f.clickRow(f.rowOf(daysAgo));
        // Makes sure the click moved the dataset and not just the grid's highlight. The added 1
        // turns the row counted from 0 into a record number.
        QCOMPARE(w.MainTable->recNo(), f.rowOf(daysAgo) + 1);
        QCOMPARE(w.B_Exclui->isEnabled(), exclui);
        // The menu entry has to agree with the button, or a deletion refused by one could be
        // started from the other.
        QCOMPARE(w.Exclui1->isEnabled(), exclui);
        QCOMPARE(w.B_Altera->text(), altera);
        QCOMPARE(w.B_DesfazerConciliacao->isEnabled(), desfazerConciliacao);
        QCOMPARE(w.B_Importar->isEnabled(), importarEnabled);
        QCOMPARE(w.B_Importar->text(), importar);
        // Two checks: the width is the one the window works out for its current caption, and that
        // in turn is not below the floor given in the data. The first alone would pass with a
        // width too small for both.
        QCOMPARE(w.B_Importar->width(), w.larguraImportar());
        QVERIFY(w.B_Importar->width() >= importarWidth);
    }

    // "&Altera" and the import button act on the row, whatever they read:
    // in English, and with captions of other words.
    void buttonsActOnTheRowWhateverTheirCaptions_data() {
        QTest::addColumn<int>("language"); // 0: Portuguese, the captions changed
        QTest::newRow("english") << 3;
        QTest::newRow("relabelled") << 0;
    }
    void buttonsActOnTheRowWhateverTheirCaptions() {
        QFETCH(int, language);
        // Left empty for the relabelled case. Otherwise it is filled before f.open(), so that the
        // window is built in that language, and it lives until the test returns.
        std::optional<windowtexts::SessionLanguage> session;
        if (language != 0)
            session.emplace(language);
        TF_ExtratoBancario& w = f.open();
        // The click comes first and the new captions second, because the window sets both captions
        // itself when the current row changes and would overwrite them. A negative age skips the
        // click, for a list without rows, and still relabels.
        const auto choose = [&](int daysAgo) {
            if (daysAgo >= 0)
                f.clickRow(f.rowOf(daysAgo));
            if (language == 0) {
                w.B_Altera->setText(QStringLiteral("&Editar"));
                w.B_Importar->setText(QStringLiteral("A&rquivo"));
            }
        };
        // Empty until an editor has been opened, so a button that opens nothing can't be mistaken
        // for one that opens an editor for changing.
        std::optional<bool> consultando;
        // The hook is called for any modal window here, the import window included, hence the
        // checked cast. It returns 1, the value of QDialog::Accepted, without the user doing
        // anything.
        f.fakes->modal.onExec = [&](QWidget& window) {
            if (auto* editor = qobject_cast<statements::TF_ExtratoBancarioDetalhe*>(&window))
                consultando = editor->consultando();
            return 1;
        };
        f.list(QStringLiteral("12345"), 80);
        choose(5); // reconciled: looked at only
        QTest::mouseClick(w.B_Altera, Qt::LeftButton);
        QCOMPARE(consultando, std::optional<bool>(true));
        choose(1); // open: changed
        QTest::mouseClick(w.B_Altera, Qt::LeftButton);
        // The value still held true from the reconciled statement, so a click that opened no
        // editor would fail here as well.
        QCOMPARE(consultando, std::optional<bool>(false));

        choose(70); // imported: the undo of its import is asked
        f.fakes->messages.answers = {host::Button::No};
        QTest::mouseClick(w.B_Importar, Qt::LeftButton);
        // Exactly one message so far: opening the editor twice asked nothing, and the single entry
        // is the question about the import. Answered with No, it leaves the statement divergent.
        QCOMPARE(f.fakes->messages.shown.size(), 1);
        QCOMPARE(f.fakes->messages.shown.first().icon, host::Icon::Question);
        QCOMPARE(f.situacao(1, 70), QStringLiteral("D"));

        f.list(QStringLiteral("12345"), 0); // an empty day: a file is imported
        QCOMPARE(w.MainTable->recordCount(), 0);
        choose(-1);
        // The editors opened above are recorded too, so the record is emptied before checking that
        // the import window is the one window that opens now.
        f.fakes->modal.shown.clear();
        QTest::mouseClick(w.B_Importar, Qt::LeftButton);
        QCOMPARE(f.fakes->modal.shown, QStringList{QStringLiteral("F_ExtratoBancarioImportar")});
        // Still the one question from before: importing a file opens its window without asking to
        // undo anything.
        QCOMPARE(f.fakes->messages.shown.size(), 1);
    }

    // The same row allows the same, however it became current: the search,
    // a click, the keys, an ordering, a statement deleted.
    void buttonsFollowTheCurrentRowHoweverItBecameCurrent() {
        TF_ExtratoBancario& w = f.open();
        // Takes the age from the current record and not from the caller, so it judges whatever row
        // the action left current. A failing check returns from this lambda alone; the test is
        // marked as failed and carries on, and the text built from the action and the age tells
        // which step it was.
        const auto expect = [&](const char* how) {
            const int daysAgo = w.MainTable->fieldByName(QStringLiteral("DATA_MOVIMENTO"))
                                    .asDate()
                                    .daysTo(f.today());
            const QByteArray where = QByteArray(how) + " at " + QByteArray::number(daysAgo);
            const bool exclui = w.B_Exclui->isEnabled();
            const bool desfazer = w.B_DesfazerConciliacao->isEnabled();
            const bool importar = w.B_Importar->isEnabled();
            if (daysAgo == 70) { // divergent, imported
                QVERIFY2(exclui && desfazer && importar, where.constData());
                QCOMPARE(w.B_Importar->text(), QStringLiteral("Desfazer I&mportar"));
                QCOMPARE(w.B_Altera->text(), QStringLiteral("&Altera"));
            } else if (daysAgo == 5) { // reconciled, manual
                QVERIFY2(!exclui && desfazer && importar, where.constData());
                QCOMPARE(w.B_Importar->text(), QStringLiteral("I&mportar"));
                QCOMPARE(w.B_Altera->text(), QStringLiteral("Det&alhes"));
            } else { // open, manual
                // The age is checked as well, so a row that is none of the three known statements
                // fails instead of passing for an open one.
                QVERIFY2(daysAgo == 1 && exclui && !desfazer && importar, where.constData());
                QCOMPARE(w.B_Importar->text(), QStringLiteral("I&mportar"));
                QCOMPARE(w.B_Altera->text(), QStringLiteral("&Altera"));
            }
        };
        f.list(QStringLiteral("12345"), 80);
        // The search lists the oldest first, so the rows run 70, 5, 1. The key presses below count
        // on that order.
        QCOMPARE(w.MainTable->recNo(), f.rowOf(70) + 1);
        expect("search");
        f.clickRow(f.rowOf(5));
        expect("click");
        QTest::keyClick(w.DBGrid1, Qt::Key_Down);
        QCOMPARE(w.MainTable->recNo(), f.rowOf(1) + 1);
        expect("key down");
        // Twice, from the statement of yesterday over the one of 5 days ago to the one of 70 days
        // ago.
        QTest::keyClick(w.DBGrid1, Qt::Key_Up);
        QTest::keyClick(w.DBGrid1, Qt::Key_Up);
        expect("key up");
        // Data, then Data again: the newest statement comes first.
        gui::clickTitle(*w.DBGrid1, 1);
        // The first click sorted the dates upwards; this one turns them round, which puts
        // yesterday's statement in row 0.
        gui::clickTitle(*w.DBGrid1, 1);
        QCOMPARE(f.rowOf(1), 0);
        expect("ordering");
        f.clickRow(f.rowOf(70));
        f.fakes->messages.answers = {host::Button::Yes};
        w.B_Exclui->click();
        // With the statement of 70 days ago gone, two are left, and the buttons must fit whichever
        // of them has become current rather than the row just deleted.
        QCOMPARE(w.MainTable->recordCount(), 2);
        expect("delete");
    }

    // Clicking the titles orders the list on both backends, a second click
    // the other way round; the search keeps the order.
    void titleClicksOrderTheList() {
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        QHeaderView* header = w.DBGrid1->horizontalHeader();
        // Tries each column, as an ordering the database can't carry out would show up as a
        // message. A title clicked for the first time sorts upwards, whatever direction the column
        // before it had.
        for (int column = 0; column < w.DBGrid1->model()->columnCount(); ++column) {
            gui::clickTitle(*w.DBGrid1, column);
            QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(QLatin1Char('\n'))));
            QCOMPARE(w.MainTable->recordCount(), 3);
            QCOMPARE(header->sortIndicatorSection(), column);
            QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
            // The change button stands for a current row: reordering must not leave the list
            // without one.
            QVERIFY(w.B_Altera->isEnabled());
        }
        // The statements' ages from top to bottom, so an order can be written down as a list of
        // numbers that holds on whatever day the test runs.
        const auto days = [&] {
            QList<int> result;
            for (int row = 0; row < w.MainTable->recordCount(); ++row)
                result.append(cell(row, "DATA_MOVIMENTO").toDate().daysTo(f.today()));
            return result;
        };
        gui::clickTitle(*w.DBGrid1, 2); // Lançamentos: 1, 2 and 4
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        const QList<int> ascending = days();
        QCOMPARE(ascending, (QList<int>{70, 5, 1}));
        gui::clickTitle(*w.DBGrid1, 2);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QList<int> descending = days();
        // The counts 1, 2 and 4 are all different, so there are no ties and the downward order has
        // to be the exact reverse of the upward one.
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(descending, ascending);
        gui::clickTitle(*w.DBGrid1, 1);
        gui::clickTitle(*w.DBGrid1, 1);
        QCOMPARE(days(), (QList<int>{1, 5, 70}));
        // Searching again must not fall back to the order of a fresh list, which would be 70, 5,
        // 1.
        w.B_Localiza->click();
        QCOMPARE(days(), (QList<int>{1, 5, 70}));
        QCOMPARE(f.messages(), QStringList());
    }

    // Leaving either end of the period lists it again.
    void eitherEndOfThePeriodRelists() {
        TF_ExtratoBancario& w = f.open();
        // Two days back reach yesterday's statement alone; the jump from 1 to 3 records below then
        // shows that the wider period was really searched.
        f.list(QStringLiteral("12345"), 2);
        QCOMPARE(w.MainTable->recordCount(), 1);
        w.AdrockDateTimeEdit1->setFocus();
        w.AdrockDateTimeEdit1->setDate(f.today().addDays(-80));
        // A real Tab, so that the date field loses the focus the way it does for a clerk and the
        // search that hangs on leaving it is run.
        QTest::keyClick(w.AdrockDateTimeEdit1, Qt::Key_Tab);
        QCOMPARE(w.MainTable->recordCount(), 3);
        // The search leaves the focus where the Tab put it.
        QVERIFY(w.AdrockDateTimeEdit2->hasFocus());
        QCOMPARE(f.messages(), QStringList());
    }

    // The origin's longest word is shown whole.
    void origemFitsItsColumn() {
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        const int row = f.rowOf(70);
        const QModelIndex index = w.DBGrid1->model()->index(row, 0);
        QCOMPARE(index.data().toString(), QStringLiteral("Automático"));
        // Qt's item views keep this margin on both sides of a cell's text. Leaving it out would
        // accept a column just wide enough for the letters, where the word is still cut short with
        // an ellipsis.
        const int margin = w.DBGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        QVERIFY(w.DBGrid1->visualRect(index).width() >=
                w.DBGrid1->fontMetrics().horizontalAdvance(index.data().toString()) + 2 * margin);
    }

    // A statement without entries, and an entry without a species: counted,
    // in neither total.
    void entriesWithoutTotals() {
        // Two open statements on days the demo leaves free: 9001, manual, 10 days ago, and 9002,
        // without an origin, 11 days ago.
        QVERIFY(f.exec(QStringLiteral("insert into orvex_fin.extrato_bancario"
                                      " (id_extrato_bancario, sequencial_conta_corrente,"
                                      " data_movimento, situacao, origem) values (9001, 1, '%1',"
                                      " 'A', 'M'), (9002, 1, '%2', 'A', null)")
                           .arg(f.today().addDays(-10).toString(Qt::ISODate),
                                f.today().addDays(-11).toString(Qt::ISODate))));
        // An entry of 5 whose species is null belongs to neither the debits nor the credits:
        // statement 9001 must count 1 entry with both totals at 0. Statement 9002 gets no entry at
        // all.
        QVERIFY(f.exec(QStringLiteral("insert into orvex_fin.extrato_bancario_item"
                                      " (id_extrato_bancario_item, id_extrato_bancario, valor,"
                                      " codigo_especie_movimento) values (9101, 9001, 5, null)")));
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 12);
        const int other = f.rowOf(10);
        const int empty = f.rowOf(11);
        QVERIFY(other >= 0 && empty >= 0);
        QCOMPARE(cell(other, "LANCAMENTO").toInt(), 1);
        QCOMPARE(cell(other, "VALOR_DEBITO").toDouble(), 0.0);
        QCOMPARE(cell(other, "VALOR_CREDITO").toDouble(), 0.0);
        // A statement without entries must still be listed, with 0 and not null or a missing row.
        QCOMPARE(cell(empty, "LANCAMENTO").toInt(), 0);
        QCOMPARE(cell(empty, "VALOR_DEBITO").toDouble(), 0.0);
        QCOMPARE(cell(empty, "DESC_ORIGEM").toString(), QStringLiteral("Manual")); // null origin
        Q_UNUSED(w);
    }

    void periodEndingBeforeItStartsListsNothing() {
        TF_ExtratoBancario& w = f.open();
        w.AdrockDateTimeEdit1->setDate(f.today());
        w.AdrockDateTimeEdit2->setDate(f.today().addDays(-10));
        f.typeAccount(QStringLiteral("12345"));
        // Active and empty: the search did run and found nothing, as opposed to never having been
        // run.
        QVERIFY(w.MainTable->isActive());
        QCOMPARE(w.MainTable->recordCount(), 0);
        // No statement, and the account has a bank: the import is offered.
        QVERIFY(w.B_Importar->isEnabled());
        QCOMPARE(w.B_Importar->text(), QStringLiteral("I&mportar"));
    }

    // Each action needs its right: without it the button stays off on every
    // row the clerk clicks, with it the button follows the row.
    void rights_data() {
        // The columns hold prohibitions, as the table does: 1 takes the right away and 0 leaves
        // it.
        QTest::addColumn<int>("noInsert");
        QTest::addColumn<int>("noUpdate");
        QTest::addColumn<int>("noDelete");
        QTest::newRow("every right") << 0 << 0 << 0;
        QTest::newRow("without the insert right") << 1 << 0 << 0;
        QTest::newRow("without the update right") << 0 << 1 << 0;
        QTest::newRow("without the delete right") << 0 << 0 << 1;
        QTest::newRow("without any right") << 1 << 1 << 1;
    }
    void rights() {
        QFETCH(int, noInsert);
        QFETCH(int, noUpdate);
        QFETCH(int, noDelete);
        // Written before the window is opened, so the rights are in place whenever it reads them.
        QVERIFY(f.exec(QStringLiteral("insert into orvex.direito_usuario (usuario, no_insert,"
                                      " no_update, no_delete) values (usuario(), %1, %2, %3)")
                           .arg(noInsert)
                           .arg(noUpdate)
                           .arg(noDelete)));
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        QCOMPARE(w.B_Novo->isEnabled(), !noInsert);
        // The two flags say what the row itself would allow. For the statement of 70 days ago both
        // hold: it is divergent, so its reconciliation can be undone, and it was imported.
        const struct {
            int daysAgo;
            bool undoesReconciliation; // divergent or reconciled
            bool undoesImport;         // imported, not reconciled
        } rows[] = {{5, true, false}, {70, true, true}, {1, false, false}};
        for (const auto& row : rows) {
            f.clickRow(f.rowOf(row.daysAgo));
            QCOMPARE(w.MainTable->recNo(), f.rowOf(row.daysAgo) + 1);
            // Checked just for a clerk without the right. With it the row decides, since a
            // reconciled statement can't be deleted by anyone.
            if (noDelete)
                QVERIFY(!w.B_Exclui->isEnabled());
            QCOMPARE(w.B_Novo->isEnabled(), !noInsert);
            QCOMPARE(w.B_DesfazerConciliacao->isEnabled(), row.undoesReconciliation && !noUpdate);
            // An imported open row offers its undo, which deletes; any
            // other row the import, which inserts.
            QCOMPARE(w.B_Importar->isEnabled(), row.undoesImport ? !noDelete : !noInsert);
        }

        // A click on the undo of the reconciliation asks only with the right.
        f.clickRow(f.rowOf(5));
        f.fakes->messages.answers = {host::Button::No};
        QTest::mouseClick(w.B_DesfazerConciliacao, Qt::LeftButton);
        // Without the update right the button is off, so the click must do nothing, not even ask.
        // With it the question appears, and the answer No keeps the statement reconciled in both
        // cases.
        QCOMPARE(f.messages(), noUpdate ? QStringList() : QStringList{desfazConciliacao(5)});
        QCOMPARE(f.situacao(1, 5), QStringLiteral("C"));

        // An empty period offers the import, which inserts statements.
        w.AdrockDateTimeEdit1->setDate(f.today());
        // An end ten days before the start matches no day, which gives an empty list however the
        // demo's statements lie.
        w.AdrockDateTimeEdit2->setDate(f.today().addDays(-10));
        f.typeAccount(QStringLiteral("12345"));
        QCOMPARE(w.MainTable->recordCount(), 0);
        QCOMPARE(w.B_Importar->text(), QStringLiteral("I&mportar"));
        QCOMPARE(w.B_Importar->isEnabled(), !noInsert);
    }

    void numberNotFoundKeepsTheAccount() {
        TF_ExtratoBancario& w = f.open();
        // Chooses account 1 first, so there is an account to be kept when the next number isn't
        // found.
        f.list(QStringLiteral("12345"), 80);
        f.typeAccount(QStringLiteral("22222")); // company 2's
        QCOMPARE(f.messages(),
                 QStringList{"Conta não encontrada ou não pertence a esta empresa! Por favor, "
                             "verifique!"});
        QCOMPARE(f.fakes->messages.shown.first().icon, host::Icon::Error);
        // The field is emptied and the new button goes off, but the account chosen before and its
        // name on screen stay.
        QCOMPARE(w.Edit_Conta->text(), QString());
        QVERIFY(!w.B_Novo->isEnabled());
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 1);
        QCOMPARE(w.L_ContaCorrente->text(), QStringLiteral("BB Movimento"));
    }

    // Several accounts with the number: the restricted lookup; cancelled, an
    // empty field, no account on screen and none of its statements listed;
    // picked, that account's list.
    void duplicateNumber() {
        TF_ExtratoBancario& w = f.open();
        QStringList listed;
        // Takes the place of the lookup's modal run: notes the first column of each row offered,
        // then cancels. The lookup's query has its rows by the time this is called.
        f.fakes->modal.onExec = [&](QWidget&) {
            for (int row = 0; row < f.lookup->Query->recordCount(); ++row)
                listed.append(f.lookup->Query->value(row, 0).toString());
            return int(QDialog::Rejected);
        };
        // Lists account 1 first, so that there are statements that must disappear when the lookup
        // is cancelled.
        f.list(QStringLiteral("12345"), 10);
        QVERIFY(w.MainTable->recordCount() > 0);
        // The demo's month of account 3 ends four days ago.
        f.list(QStringLiteral("98765"), 3);
        // Two accounts share the number, and the lookup holds nothing else: it is restricted to
        // the number typed.
        QCOMPARE(listed, (QStringList{"98765", "98765"}));
        QCOMPARE(w.Edit_Conta->text(), QString());
        QCOMPARE(w.L_Banco->text(), QStringLiteral("-"));
        // Unlike a number that isn't found, a cancelled choice drops the previous account too, so
        // the buttons can't act on an account that is no longer shown.
        QVERIFY(w.entradaConta->Sequencial_Conta_Corrente.isNull());
        QCOMPARE(w.DBGrid1->model()->rowCount(), 0);
        for (QToolButton* b : {w.B_Novo, w.B_Altera, w.B_Exclui, w.B_Print})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));

        // Typed again, the number is the number typed: the lookup again.
        listed.clear();
        w.activateWindow();
        // The number is typed key by key this time; the text is compared before the Tab, to show
        // that nothing left in the field got mixed into it.
        w.Edit_Conta->setFocus();
        QTest::keyClicks(w.Edit_Conta, QStringLiteral("98765"));
        QCOMPARE(w.Edit_Conta->text(), QStringLiteral("98765"));
        QTest::keyClick(w.Edit_Conta, Qt::Key_Tab);
        QCOMPARE(listed, (QStringList{"98765", "98765"}));
        QCOMPARE(f.messages(), QStringList());

        // Now the lookup is really shown, because a click on a row needs a window laid out on
        // screen. If it never appears, the hook cancels and the account check below fails instead
        // of the test hanging.
        f.fakes->modal.onExec = [&](QWidget& dialog) {
            f.lookup->show();
            if (!QTest::qWaitForWindowExposed(f.lookup.get()))
                return int(QDialog::Rejected);
            // Looks for the row whose column 3 holds the account's key 3, as both rows show the
            // same number and can't be told apart by it.
            for (int row = 0; row < f.lookup->Query->recordCount(); ++row)
                if (f.lookup->Query->value(row, 3).toInt() == 3)
                    gui::clickRow(*f.lookup->DBGrid1, row);
            dialog.hide();
            return int(QDialog::Accepted);
        };
        f.typeAccount(QStringLiteral("98765"));
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 3);
        QCOMPARE(w.MainTable->recordCount(), 1); // divergent 3 days ago
        QVERIFY(w.B_Novo->isEnabled());
    }

    // A database failure while resolving is reported, not swallowed into a
    // later misleading message; no account is left chosen.
    void failureWhileResolvingIsReported() {
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 10);
        // With its table renamed, the search for the account fails in the database itself, which
        // is a different case from a number that matches no account.
        QVERIFY(f.exec(QStringLiteral("alter table orvex_fin.conta_corrente rename to cc_fora")));
        f.typeAccount(QStringLiteral("54321"));
        // One message and no more: the database's error must not be followed by the request to
        // enter an account, which the emptied field could otherwise provoke.
        QCOMPARE(f.messages().size(), 1);
        QVERIFY2(!f.messages().first().contains(QStringLiteral("Informe a conta")),
                 qPrintable(f.messages().first()));
        // Account 1 was chosen before the failure. It is dropped, since keeping it would let the
        // clerk act on an account other than the one just typed.
        QVERIFY(w.entradaConta->Sequencial_Conta_Corrente.isNull());
        QCOMPARE(w.Edit_Conta->text(), QString());
        QCOMPARE(w.L_ContaCorrente->text(), QStringLiteral("-"));
        QVERIFY(!w.B_Novo->isEnabled());
        QVERIFY(f.exec(QStringLiteral("alter table orvex_fin.cc_fora rename to conta_corrente")));
    }

    // "&Novo": the editor on a new header with its defaults; saved, the list
    // shows it.
    void newStatement() {
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 3);
        QVERIFY(f.exec(QStringLiteral("delete from orvex_fin.extrato_bancario_item where"
                                      " id_extrato_bancario in (select id_extrato_bancario from"
                                      " orvex_fin.extrato_bancario where sequencial_conta_corrente"
                                      " = 6)")));
        // Filled while the editor is open and compared after it has closed, because the checking
        // macros return without a value and can't be used in a hook that returns an int.
        QVariantMap seen;
        f.fakes->modal.onExec = [&](QWidget& window) {
            auto& editor = static_cast<statements::TF_ExtratoBancarioDetalhe&>(window);
            db::Query& t = *editor.MainTable;
            for (const char* field : {"SITUACAO", "ORIGEM", "SEQUENCIAL_CONTA_CORRENTE",
                                      "NOME_CONTA", "CODIGO_BANCO", "DATA_MOVIMENTO"})
                seen[QLatin1String(field)] = t.fieldByName(QLatin1String(field)).value();
            // The editor proposes yesterday, which already has a statement. Two days ago is free,
            // so the day is changed there before saving.
            t.setFieldValue(QStringLiteral("DATA_MOVIMENTO"), f.today().addDays(-2));
            editor.B_Grava->click();
            return 1;
        };
        w.B_Novo->click();
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(seen[QStringLiteral("SITUACAO")].toString(), QStringLiteral("A"));
        QCOMPARE(seen[QStringLiteral("ORIGEM")].toString(), QStringLiteral("M"));
        QCOMPARE(seen[QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")].toInt(), 1);
        QCOMPARE(seen[QStringLiteral("NOME_CONTA")].toString(), QStringLiteral("BB Movimento"));
        QCOMPARE(seen[QStringLiteral("CODIGO_BANCO")].toString(), QStringLiteral("1"));
        QCOMPARE(seen[QStringLiteral("DATA_MOVIMENTO")].toDate(), f.today().addDays(-1));
        QCOMPARE(f.situacao(1, 2), QStringLiteral("A"));
        QVERIFY(f.rowOf(2) >= 0);
        // The list was searched again after saving, and the new statement is the current one, not
        // simply the first row.
        QCOMPARE(w.MainTable->recNo() - 1, f.rowOf(2));
        // Neither the editor nor the list may leave a transaction open once the save is done.
        QVERIFY(!f.dataBase->inTransaction());
    }

    // After the editor the list is searched again and the statement the
    // clerk opened is still the one selected, whichever row it was.
    void editedStatementStaysCurrent_data() {
        // The three ages cover all rows of the list. The first row alone would prove nothing, as a
        // plain search makes it current anyway.
        QTest::addColumn<int>("daysAgo");
        QTest::newRow("reconciled, details") << 5;
        QTest::newRow("open, altered") << 1;
        QTest::newRow("divergent, altered") << 70;
    }
    void editedStatementStaysCurrent() {
        QFETCH(int, daysAgo);
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        f.clickRow(f.rowOf(daysAgo));
        QDate opened;
        // Notes the day the editor was opened on and closes it without changing anything.
        f.fakes->modal.onExec = [&](QWidget& window) {
            auto& editor = static_cast<statements::TF_ExtratoBancarioDetalhe&>(window);
            opened = editor.MainTable->fieldByName(QStringLiteral("DATA_MOVIMENTO")).asDate();
            return 1;
        };
        w.B_Altera->click();
        QCOMPARE(opened, f.today().addDays(-daysAgo));
        // The dataset and the grid each have a current row; both are compared, as one could come
        // back to the statement while the other stays on the first row.
        QCOMPARE(w.MainTable->recNo() - 1, f.rowOf(daysAgo));
        QCOMPARE(w.DBGrid1->currentIndex().row(), f.rowOf(daysAgo));
        QCOMPARE(w.MainTable->fieldByName(QStringLiteral("DATA_MOVIMENTO")).asDate(),
                 f.today().addDays(-daysAgo));
    }

    void deleteStatement() {
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        f.clickRow(f.rowOf(1));
        // Enter on the question keeps the statement.
        w.B_Exclui->click();
        // No answer was queued, so the question got its default, No, and the statement is still
        // there.
        QCOMPARE(f.situacao(1, 1), QStringLiteral("A"));
        f.fakes->messages.answers = {host::Button::Yes};
        w.B_Exclui->click();
        // The same question twice, once for each click, and nothing else: a successful deletion
        // isn't announced.
        QCOMPARE(f.messages(),
                 QStringList(2, QStringLiteral("Deseja excluir registro?\nExtrato do dia ") +
                                    f.today().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))));
        QCOMPARE(f.fakes->messages.shown.first().defaultButton, host::Button::No);
        // The text the fixture gives when the account has no statement on that day.
        QCOMPARE(f.situacao(1, 1), QStringLiteral("<none>"));
        QCOMPARE(w.MainTable->recordCount(), 2);
    }

    void undoImport() {
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        // The statement of 70 days ago is already current after the search, so another row is
        // clicked first to reach it by a click.
        f.clickRow(f.rowOf(1));
        f.clickRow(f.rowOf(70));
        f.fakes->messages.answers = {host::Button::No};
        w.B_Importar->click();
        QCOMPARE(f.messages().first(),
                 QStringLiteral("Deseja desfazer a importação do arquivo de extrato bancário do "
                                "dia : %1 ?")
                     .arg(f.today().addDays(-70).toString(QStringLiteral("dd/MM/yyyy"))));
        QCOMPARE(f.situacao(1, 70), QStringLiteral("D"));
        QCOMPARE(w.MainTable->recordCount(), 3);

        QCOMPARE(f.fakes->messages.shown.first().defaultButton, host::Button::No);
        // Drops the first question, so the messages below belong to the second try.
        f.fakes->messages.shown.clear();
        f.fakes->messages.answers = {host::Button::Yes};
        w.B_Importar->click();
        QCOMPARE(f.messages().last(), QStringLiteral("Exclusão do extrato bancário concluído! "));
        // Undoing the import deletes the whole statement; it doesn't just take the imported mark
        // away. The list goes from 3 rows to 2.
        QCOMPARE(f.situacao(1, 70), QStringLiteral("<none>"));
        QCOMPARE(w.MainTable->recordCount(), 2);
        QVERIFY(!f.dataBase->inTransaction());
    }

    // Reconciled in the reconciliation window, un-reconciled here, and
    // reconciled again: movements and balances as before, each time.
    void undoReconciliationRoundTrip() {
        // Taken before anything is reconciled. The undo has to lead back to exactly this state.
        const QStringList before = movementState();
        reconciliation::TF_ConciliacaoBancaria conciliacao;
        conciliacao.show();
        conciliacao.Edit_Conta->setText(QStringLiteral("12345"));
        // The reconciliation window's handlers are called directly here, without focus changes or
        // clicks, and run inside the guard.
        host::runGuarded(&conciliacao, [&] { conciliacao.Edit_ContaExit(); });
        const QString saldoAntes =
            conciliacao.Q_Saldo->fieldByName(QStringLiteral("SALDO_BANCO")).displayText();
        host::runGuarded(&conciliacao, [&] { conciliacao.b_conciliarClick(); });
        QCOMPARE(conciliacao.Label6->text(), QStringLiteral("Conciliado"));
        const QStringList reconciled = movementState();
        const QString saldoConciliado =
            conciliacao.Q_Saldo->fieldByName(QStringLiteral("SALDO_BANCO")).displayText();
        // Reconciling must have changed something, or the later comparison with the first snapshot
        // would hold even if the undo did nothing.
        QVERIFY(reconciled != before);

        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 3);
        f.clickRow(f.rowOf(1));
        QVERIFY(w.B_DesfazerConciliacao->isEnabled());
        // Enter on the question keeps the reconciliation.
        w.B_DesfazerConciliacao->click();
        QCOMPARE(f.situacao(1, 1), QStringLiteral("C"));
        QCOMPARE(f.fakes->messages.shown.first().defaultButton, host::Button::No);
        f.fakes->messages.answers = {host::Button::Yes};
        w.B_DesfazerConciliacao->click();
        // Two questions for two clicks, and no other message: the first got the default No and the
        // second a Yes.
        QCOMPARE(f.messages(), QStringList(2, desfazConciliacao(1)));
        QCOMPARE(f.situacao(1, 1), QStringLiteral("A"));
        QCOMPARE(movementState(), before);
        QCOMPARE(cell(f.rowOf(1), "DESCRICAO_SITUACAO").toString(), QStringLiteral("Aberto"));
        QVERIFY(!f.dataBase->inTransaction());

        // The other window still shows the day as it was reconciled. Leaving its date makes it
        // read the day again, and the bank balance must be back at the first amount.
        host::runGuarded(&conciliacao, [&] { conciliacao.AdrockDateTimeEdit1Exit(); });
        QCOMPARE(conciliacao.Q_Saldo->fieldByName(QStringLiteral("SALDO_BANCO")).displayText(),
                 saldoAntes);
        host::runGuarded(&conciliacao, [&] { conciliacao.b_conciliarClick(); });
        QCOMPARE(conciliacao.Label6->text(), QStringLiteral("Conciliado"));
        // Reconciling a second time gives the same marks and balance as the first, so the undo
        // left nothing behind that would change the next run.
        QCOMPARE(movementState(), reconciled);
        QCOMPARE(conciliacao.Q_Saldo->fieldByName(QStringLiteral("SALDO_BANCO")).displayText(),
                 saldoConciliado);
    }

    // A failing undo is rolled back and reported; the list stays.
    // A day reconciled through a group the clerk accepted (the demo's card
    // settlement on 24680-2), un-reconciled here: the group goes with it,
    // and the next run proposes it again.
    void undoingAGroupedDayForgetsItsGroup() {
        reconciliation::TF_ConciliacaoBancaria conciliacao;
        conciliacao.show();
        // The window has to be active before focus is set and keys are sent, or leaving the
        // account field wouldn't trigger its search.
        QVERIFY(QTest::qWaitForWindowActive(&conciliacao));
        conciliacao.AdrockDateTimeEdit1->setDate(f.today().addDays(-2));
        conciliacao.Edit_Conta->setFocus();
        QTest::keyClicks(conciliacao.Edit_Conta, QStringLiteral("24680"));
        QTest::keyClick(conciliacao.Edit_Conta, Qt::Key_Tab);
        QCOMPARE(conciliacao.Label6->text(), QStringLiteral("Aberto"));
        // Fetched by object name, so a renamed widget gives a null pointer; both are checked
        // before use.
        auto* lista = conciliacao.findChild<QTreeWidget*>(QStringLiteral("Lista_Agrupamentos"));
        auto* aceita = conciliacao.findChild<QToolButton*>(QStringLiteral("b_aceitaAgrupamento"));
        QVERIFY(lista && aceita);
        QTest::mouseClick(conciliacao.b_conciliar, Qt::LeftButton);
        // The first run can't match the day by itself: it stays divergent and proposes one group,
        // and accepting that group is what makes it reconciled.
        QCOMPARE(conciliacao.Label6->text(), QStringLiteral("Divergente"));
        QCOMPARE(lista->topLevelItemCount(), 1);
        gui::clickRow(*lista, 0);
        QTest::mouseClick(aceita, Qt::LeftButton);
        QCOMPARE(conciliacao.Label6->text(), QStringLiteral("Conciliado"));
        const QString groups =
            QStringLiteral("select count(*) from orvex_fin.agrupamento_conciliacao");
        QSqlQuery count(f.host->database());
        QVERIFY(count.exec(groups) && count.next());
        // The accepted group is stored as 4 rows, and the count covers the whole table. The 0
        // after the undo therefore means that nothing of the group remains.
        QCOMPARE(count.value(0).toInt(), 4);

        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("24680"), 3);
        f.clickRow(f.rowOf(2));
        QVERIFY(w.B_DesfazerConciliacao->isEnabled());
        f.fakes->messages.answers = {host::Button::Yes};
        QTest::mouseClick(w.B_DesfazerConciliacao, Qt::LeftButton);
        QCOMPARE(f.messages(), QStringList{desfazConciliacao(2)});
        QCOMPARE(f.situacao(7, 2), QStringLiteral("A"));
        // The same query object is executed again, as the earlier result would still hold the old
        // count.
        QVERIFY(count.exec(groups) && count.next());
        QCOMPARE(count.value(0).toInt(), 0);

        // Back in the reconciliation window, leaving the day reads it anew.
        conciliacao.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&conciliacao));
        conciliacao.AdrockDateTimeEdit1->setFocus();
        // Tab leaves the date field, which reads the day again: it is open now. Running it once
        // more gives the same divergence and the same single proposal as at the start.
        QTest::keyClick(conciliacao.AdrockDateTimeEdit1, Qt::Key_Tab);
        QCOMPARE(conciliacao.Label6->text(), QStringLiteral("Aberto"));
        QTest::mouseClick(conciliacao.b_conciliar, Qt::LeftButton);
        QCOMPARE(conciliacao.Label6->text(), QStringLiteral("Divergente"));
        QCOMPARE(lista->topLevelItemCount(), 1);
    }

    // Renaming a table the undo needs makes it fail after the clerk has agreed. The statement must
    // then be reconciled both in the list and in the database, with no transaction left open.
    void failingUndoIsRolledBack() {
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        f.clickRow(f.rowOf(5));
        QVERIFY(f.exec(
            QStringLiteral("alter table orvex_fin.conciliacao_movimento rename to cm_fora")));
        f.fakes->messages.shown.clear();
        f.fakes->messages.answers = {host::Button::Yes};
        w.B_DesfazerConciliacao->click();
        QCOMPARE(f.messages().size(), 2); // the question, then the database's refusal
        QVERIFY(!f.dataBase->inTransaction());
        QCOMPARE(cell(f.rowOf(5), "DESCRICAO_SITUACAO").toString(), QStringLiteral("Conciliado"));
        QCOMPARE(f.situacao(1, 5), QStringLiteral("C"));
    }

    // "Regras" opens the rules of the account's bank, modally: the list may
    // itself be modal.
    void rulesOfTheAccountsBank() {
        TF_ExtratoBancario& w = f.open();
        f.typeAccount(QStringLiteral("12345"));
        const QString bank = w.L_Banco->text();
        // A dash stands for no account chosen, so this makes sure there is a bank whose rules can
        // be opened.
        QVERIFY(bank != QLatin1String("-"));
        QString shown;
        // Stays at -1 if the window is never opened, a number no rule count can equal.
        int rows = -1;
        f.fakes->modal.onExec = [&](QWidget& window) {
            // A cast to a reference throws if another window was opened, so the wrong window can't
            // be read as if it were the rules.
            auto& rules = dynamic_cast<rules::TF_RegrasHistorico&>(window);
            shown = rules.cb_Banco->keyValue().toString();
            rules.show();
            rows = rules.grd_Regras->rowCount();
            rules.hide();
            return 0;
        };
        QTest::mouseClick(w.B_Regras, Qt::LeftButton);
        QCOMPARE(shown, bank);
        // The expected number is read from the same database for the same bank. The check that
        // follows rules out two empty results agreeing with each other.
        QCOMPARE(rows, int(importcore::historyRules(*f.dataBase, bank.toLongLong()).size()));
        QVERIFY(rows > 0);
    }
};

// Makes the main function that creates the application and runs the slots. The class with Q_OBJECT
// is declared in this source file and not in a header, so its generated moc code has to be
// included after it.
QTEST_MAIN(TstExtratoBancario)
#include "tst_extratobancario.moc"
