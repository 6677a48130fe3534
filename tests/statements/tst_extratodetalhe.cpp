/*
 * Runs the bank statement editor as a modal window on a test database and checks what it shows,
 * asks and stores. The editor blocks its caller while open, so a test hands over a handler that
 * runs inside the modal hook, usually through `abre`, and leaves what it saw in local variables.
 * Once the editor has closed, the test compares those variables, the recorded messages and fresh
 * SQL counts. A failing check inside a handler ends that handler but not the test function around
 * it, which is why many locals start at a value the final check rejects. Lookup dialogs opened
 * from the editor pass through the same hook and are served by `m_outroModal`, which has to be set
 * before the key or click that opens them.
 */
#include "StatementWindowFixture.h"

#include "db/DataSource.h"
#include "framework/controls/DBChoice.h"
#include "framework/controls/DBEdit.h"
#include "host/Errors.h"
#include "host/U_Funcoes.h"
#include "statements/U_ExtratoBancarioDetalhe.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QToolButton>

using statements::TF_ExtratoBancario;
using statements::TF_ExtratoBancarioDetalhe;
using Col = TF_ExtratoBancarioDetalhe;

// The statement editor opened from the list window on the demo data, its
// entries typed into the grid as a clerk types them.
class TstExtratoDetalhe : public QObject {
    Q_OBJECT

    StatementWindowFixture f;
    // Modal windows the editor opens (lookups).
    std::function<int(QWidget&)> m_outroModal;

    // Counts the entries stored for an account on the day `daysAgo` days before the fixture's
    // today, so entradas(1, 1) reads yesterday's entries of account 1. It queries the database and
    // not the editor's dataset, so it sees what was really written. `extra` is pasted in as SQL
    // text behind the where clause and therefore has to begin with " and".
    int entradas(int conta, int daysAgo, const QString& extra = QString()) {
        QSqlQuery q(f.host->database());
        q.prepare(
            QStringLiteral("select count(*) from orvex_fin.extrato_bancario_item i"
                           " join orvex_fin.extrato_bancario e"
                           " on e.id_extrato_bancario = i.id_extrato_bancario"
                           " where e.sequencial_conta_corrente = ? and e.data_movimento = ?") +
            extra);
        // Values are bound by position, account first and date second. An `extra` text can't bring
        // placeholders of its own, since just these two values are supplied.
        q.addBindValue(conta);
        q.addBindValue(f.today().addDays(-daysAgo));
        // A failing query gives -1, which can't be mistaken for a day without entries, whose count
        // is 0.
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }

    // Every stored field of the day's entries, to see that nothing changed.
    QString itens(int conta, int daysAgo) {
        // Builds a text image of the day's entries, one line per entry with the fields parted by
        // "|", so that two calls can be compared as plain strings. The ordering by entry id keeps
        // the lines in the same place from call to call.
        QSqlQuery q(f.host->database());
        q.prepare(QStringLiteral(
            "select i.id_extrato_bancario_item, i.codigo_historico_bancario, i.documento,"
            " i.valor, i.codigo_especie_movimento, i.codigo_empenho, i.codigo_objeto_custo,"
            " i.codigo_cliente, i.origem from orvex_fin.extrato_bancario_item i"
            " join orvex_fin.extrato_bancario e on e.id_extrato_bancario = i.id_extrato_bancario"
            " where e.sequencial_conta_corrente = ? and e.data_movimento = ?"
            " order by i.id_extrato_bancario_item"));
        q.addBindValue(conta);
        q.addBindValue(f.today().addDays(-daysAgo));
        if (!q.exec())
            return q.lastError().text();
        QStringList linhas;
        while (q.next()) {
            QStringList campos;
            // The 9 is the number of columns in the select list above and has to change along with
            // it.
            for (int i = 0; i < 9; ++i)
                campos << q.value(i).toString();
            linhas << campos.join(QLatin1Char('|'));
        }
        return linhas.join(QLatin1Char('\n'));
    }

    // Opens the statement of the day on the list's button; the handler runs
    // while the editor is up.
    void abre(int daysAgo, QAbstractButton* botao(TF_ExtratoBancario&),
              const std::function<void(TF_ExtratoBancarioDetalhe&)>& handler) {
        // The list is filled and the row picked before the button is clicked, because the editor
        // shows the statement of the current row. The 80 reaches far enough back for the oldest
        // statement used here, 70 days ago.
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        f.clickRow(f.rowOf(daysAgo));
        // The hook refers to `handler` and to this object, both alive until the click below
        // returns. A lookup opened from the editor enters this same hook again while the handler
        // is still running.
        f.fakes->modal.onExec = [&](QWidget& window) {
            auto* aberto = qobject_cast<TF_ExtratoBancarioDetalhe*>(&window);
            // A window that is not the editor goes to `m_outroModal`. With none set, it gets the
            // result 0 and is never shown, so an unexpected lookup can't block the test.
            if (!aberto)
                return m_outroModal ? m_outroModal(window) : 0;
            TF_ExtratoBancarioDetalhe& editor = *aberto;
            editor.show();
            ativa(editor);
            host::runGuarded(&editor, [&] { handler(editor); });
            return 1;
        };
        // The click comes back only after the hook has run to its end, so locals filled by the
        // handler can be read as soon as `abre` returns.
        botao(w)->click();
    }

    static QAbstractButton* altera(TF_ExtratoBancario& w) { return w.B_Altera; }

    // Writes a cell of the current entry straight through the grid's model, with no key press, no
    // cell editor and no change of focus. Checks tied to leaving a cell do not start from here; a
    // test that wants them clicks another cell afterwards.
    static void digita(TF_ExtratoBancarioDetalhe& e, int coluna, const QString& texto) {
        QAbstractItemModel& m = e.grd_Item->gridModel();
        // recNo() counts from 1 while model rows count from 0, hence the minus one: the second
        // entry has recNo() 2 and sits in row 1.
        QVERIFY(m.setData(m.index(e.Q_Item->recNo() - 1, coluna), texto));
    }

    // The offscreen platform may call a window active before the keyboard's
    // window is that window.
    static void ativa(QWidget& janela) {
        // Has to run before keys are sent without a target widget, since those go wherever the
        // keyboard focus is at that moment. It is called when the editor opens and again after a
        // lookup has taken the focus away.
        janela.activateWindow();
        // Running out of time only prints a warning and the test carries on, so that line in the
        // log helps to explain comparisons that fail later on.
        if (!QTest::qWaitFor(
                [&] { return QGuiApplication::focusWindow() == janela.windowHandle(); }))
            qWarning("%s did not become active", qPrintable(janela.objectName()));
    }

    // Keys as the keyboard sends them: to the focused control of the active
    // window, an open cell editor included.
    static void tecla(int key) {
        // With a null widget the target is looked up anew for each key, so a key reaches a cell
        // editor that an earlier key has just opened.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(key));
        // A cell editor ends its edit after the key.
        QCoreApplication::processEvents();
    }
    static void escreve(const QString& texto) {
        // Characters are sent singly, and the first may open the cell editor that takes the rest.
        // They pass through Latin-1, so the text has to stay within that set. An empty text sends
        // nothing and leaves the cell as it is.
        for (const QChar c : texto)
            QTest::keyClick(static_cast<QWidget*>(nullptr), c.toLatin1());
    }

    // The lookup dialog as the clerk uses it: the row whose column `coluna`
    // (0-based) reads `valor` is clicked, then "&OK". Records the columns
    // offered.
    std::function<int(QWidget&)> escolhe(QWidget& editor, int coluna, const QString& valor,
                                         QStringList* colunas = nullptr) {
        // Returns a handler for `m_outroModal` and does not open anything itself. The editor and
        // the `colunas` list are kept by reference and pointer, so both must still exist when the
        // lookup opens.
        return [this, &editor, coluna, valor, colunas](QWidget&) {
            framework::TF_PesquisaGlobal5& d = *f.lookup;
            d.show();
            // A dialog that does not appear counts as rejected, so nothing is picked and the
            // caller's later comparisons fail instead of hanging.
            if (!QTest::qWaitForWindowExposed(&d))
                return int(QDialog::Rejected);
            if (colunas)
                *colunas = d.Query->fieldNames();
            // The value is compared as text in the given column. If several rows match, the last
            // one clicked stays selected; if none does, OK takes the row that was current already.
            for (int r = 0; r < d.Query->recordCount(); ++r)
                if (d.Query->value(r, coluna).toString() == valor)
                    gui::clickRow(*d.DBGrid1, r);
            QTest::mouseClick(d.B_OK, Qt::LeftButton);
            // The dialog had the keyboard, so the editor is made active again before control
            // returns to it. Without this the next `tecla` could miss the grid.
            ativa(editor);
            return d.result();
        };
    }

    // Clicks the lookup button of the cell's editor, opened by a double click.
    static void botaoDaCelula(TF_ExtratoBancarioDetalhe& e, int coluna) {
        // The lookup opened by the final click runs inside that click, so `m_outroModal` must be
        // set before this is called. The checks return early from this function alone, not from
        // the calling handler.
        gui::doubleClickRow(*e.grd_Item, e.Q_Item->recNo() - 1, coluna);
        // An open cell editor holds the focus and is a child of the grid's viewport. Checking the
        // parent tells it from the grid itself, which would have the focus if the cell had refused
        // to open.
        QWidget* caixa = QApplication::focusWidget();
        QVERIFY(caixa && caixa->parentWidget() == e.grd_Item->viewport());
        QToolButton* botao = nullptr;
        // The editor box may hold other tool buttons, so the right one is recognised by the object
        // name of its default action and not by its position.
        for (QToolButton* b : caixa->findChildren<QToolButton*>())
            if (b->defaultAction() &&
                b->defaultAction()->objectName() == QLatin1String("lookupAction"))
                botao = b;
        QVERIFY(botao && botao->isVisible());
        QTest::mouseClick(botao, Qt::LeftButton);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, and `cleanup`
    // after it, so entries added or deleted by one run are not carried into the next.
    void init() { ORVEX_OPEN_STATEMENT_DB(f); }
    void cleanup() {
        // The stored function may refer to locals of the test that has just ended, so it is
        // dropped before the fixture is taken down.
        m_outroModal = nullptr;
        f.tearDown();
    }

    // A new entry starts only after "&Adiciona"; accepted, it is in the
    // database at once, even when the editor is then left with "&Sair".
    void addedEntryIsWrittenWhenAccepted() {
        // The expected count is taken from the data before the editor opens, so the test does not
        // depend on how many entries the day has.
        const int antes = entradas(1, 1);
        bool refusedBefore = false;
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            QCOMPARE(e.windowTitle(), QStringLiteral("Detalhes Lançamento de Extrato Bancário"));
            QCOMPARE(e.grd_Item->gridModel().rowCount(), antes);
            QCOMPARE(e.grd_Item->gridModel().headerData(Col::ColEmpenho, Qt::Horizontal).toString(),
                     QStringLiteral("Empenho"));
            QVERIFY(e.AdrockDBDateTimeEdit1->isReadOnly());
            QVERIFY(!e.AdrockDBRadioGroup1->isEnabled());
            QVERIFY(e.b_Adiciona->isEnabled() && e.b_Modifica->isEnabled() &&
                    e.b_Exclui->isEnabled());
            // Appending directly on the dataset, with "&Adiciona" not yet used, has to be refused.
            // The exception is caught here so that the handler can go on and check that the
            // dataset stayed in Browse.
            try {
                e.Q_Item->append();
            } catch (const host::Abort&) {
                refusedBefore = true;
            }
            QCOMPARE(e.Q_Item->state(), db::DataSetState::Browse);
            e.activateWindow();
            e.grd_Item->setFocus();
            // The Insert key does the work of "&Adiciona": the same append is now accepted, and
            // the focus lands on the history cell.
            QTest::keyClick(e.grd_Item, Qt::Key_Insert);
            QCOMPARE(e.Q_Item->state(), db::DataSetState::Insert);
            QCOMPARE(e.grd_Item->focusedColumn(), int(Col::ColHistorico));
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("DESC_ORIGEM")).asString(),
                     QStringLiteral("Manual"));
            // The code is set through the model and the cell is never left, so the step that fills
            // in the history's defaults is called by hand. For 101 it gives the document "." and
            // the account 3101, neither of which is typed here.
            digita(e, Col::ColHistorico, QStringLiteral("101"));
            e.PreencheHistorico();
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("DOCUMENTO")).asString(),
                     QStringLiteral("."));
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("CODIGO_EMPENHO")).asInteger(), 3101);
            // The comma is the decimal separator. Three decimals are typed on purpose: 12,345 is
            // stored as 12.35, as the query at the end expects.
            digita(e, Col::ColValor, QStringLiteral("12,345"));
            e.Q_Item->post();
            // The entry is already posted, so leaving has nothing to ask; the empty message list
            // below confirms it.
            e.B_Sair->click();
        });
        QVERIFY(refusedBefore);
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(entradas(1, 1), antes + 1);
        QCOMPARE(entradas(1, 1,
                          QStringLiteral(" and i.valor = 12.35 and i.origem is null and"
                                         " i.codigo_historico_bancario = 101")),
                 1);
    }

    // The checks run in the editor: leaving a cell with a bad customer
    // brings the focus back to it; posting without a value is refused.
    void checksRunOnLeavingCellsAndOnPosting() {
        const int antes = entradas(1, 1);
        // No column has the index -1, and `postou` starts as true, so both final checks fail if
        // the handler stops before setting them.
        int focoDepois = -1;
        bool postou = true;
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            e.b_Adiciona->click();
            digita(e, Col::ColHistorico, QStringLiteral("102"));
            // Clicking another cell leaves the history cell, and this makes the editor look up
            // code 102 and fill in its description.
            gui::clickRow(*e.grd_Item, e.Q_Item->recNo() - 1, Col::ColDocumento);
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("DESCRICAO")).asString(),
                     QStringLiteral("Depósito"));
            gui::clickRow(*e.grd_Item, e.Q_Item->recNo() - 1, Col::ColCliente);
            digita(e, Col::ColCliente, QStringLiteral("77"));
            // Customer 77 does not exist. Leaving the cell gives the first message and puts the
            // focus back on the customer column, although "Documento" was clicked.
            gui::clickRow(*e.grd_Item, e.Q_Item->recNo() - 1, Col::ColDocumento);
            focoDepois = e.grd_Item->focusedColumn();
            // A valid customer replaces the bad one, so the missing value is the one thing left
            // for posting to object to.
            digita(e, Col::ColCliente, QStringLiteral("2"));
            // The refusal arrives as an exception. It is caught here because the handler still has
            // to check the focus, now on the value column, and leave the editor.
            try {
                e.Q_Item->post();
            } catch (const host::Abort&) {
                postou = false;
            }
            QCOMPARE(e.grd_Item->focusedColumn(), int(Col::ColValor));
            // Leaving asks about the typed entry; No drops it.
            f.fakes->messages.answers = {host::Button::No};
            e.B_Sair->click();
            QVERIFY(!e.isVisible());
        });
        QCOMPARE(focoDepois, int(Col::ColCliente));
        QVERIFY(!postou);
        QCOMPARE(f.messages(), (QStringList{QStringLiteral("Cliente não encontrado!"),
                                            QStringLiteral("Valor inválido. !"),
                                            QStringLiteral("Dados alterados. Deseja gravar o "
                                                           "registro?")}));
        QCOMPARE(entradas(1, 1), antes);
    }

    // F3 on the history cell of a new entry opens the history lookup; the
    // pick fills code, description and defaults and moves on to "Documento".
    void f3OpensTheFocusedColumnsLookup() {
        QString descricao;
        int coluna = -1;
        QVariant empenho;
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            e.b_Adiciona->click();
            // This handler clicks the row and then hides the dialog and returns Accepted itself,
            // without going through the OK button. The result returned by the hook is what tells
            // the editor that a row was chosen.
            m_outroModal = [&](QWidget&) {
                framework::TF_PesquisaGlobal5& d = *f.lookup;
                d.show();
                if (!QTest::qWaitForWindowExposed(&d))
                    return int(QDialog::Rejected);
                for (int r = 0; r < d.Query->recordCount(); ++r)
                    if (d.Query->value(r, 0).toInt() == 104)
                        gui::clickRow(*d.DBGrid1, r);
                d.hide();
                return int(QDialog::Accepted);
            };
            // The history cell already has the focus after "&Adiciona", so no click is needed
            // before F3.
            QTest::keyClick(e.grd_Item, Qt::Key_F3);
            descricao = e.Q_Item->fieldByName(QStringLiteral("DESCRICAO")).asString();
            empenho = e.Q_Item->fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
            coluna = e.grd_Item->focusedColumn();
            // Cancelling the unfinished entry first lets the editor close without its question
            // about changed data.
            e.Q_Item->cancel();
            e.B_Sair->click();
        });
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(descricao, QStringLiteral("Pagamento a fornecedor"));
        QCOMPARE(empenho.toInt(), 3102);
        QCOMPARE(coluna, int(Col::ColDocumento));
    }

    // Enter in the grid moves to the next cell, past the description that
    // is never typed into; what was typed is in the entry.
    void enterMovesToTheNextCell() {
        QList<int> colunas;
        QStringList valores;
        double valor = 0;
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            e.b_Adiciona->click();
            // The starting column is recorded as well, so four texts give five columns: one before
            // typing and one after each Enter.
            colunas << e.grd_Item->focusedColumn();
            // 102 goes into the history, DOC9 into the document with the description skipped, the
            // empty text passes the species untouched, and 75,50 goes into the value. The last
            // Enter ends on the account column, and the value reads 75.5.
            for (const QString& texto : {QStringLiteral("102"), QStringLiteral("DOC9"), QString(),
                                         QStringLiteral("75,50")}) {
                escreve(texto);
                tecla(Qt::Key_Return);
                colunas << e.grd_Item->focusedColumn();
            }
            for (const char* campo : {"CODIGO_HISTORICO_BANCARIO", "DESCRICAO", "DOCUMENTO"})
                valores << e.Q_Item->fieldByName(QLatin1String(campo)).asString();
            valor = e.Q_Item->fieldByName(QStringLiteral("VALOR")).asFloat();
            e.Q_Item->cancel();
            e.B_Sair->click();
        });
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(colunas, (QList<int>{Col::ColHistorico, Col::ColDocumento, Col::ColEspecie,
                                      Col::ColValor, Col::ColEmpenho}));
        QCOMPARE(valores, (QStringList{"102", "Depósito", "DOC9"}));
        QCOMPARE(valor, 75.5);
    }

    // The lookups of the other columns, from the cell's button or by F3 on
    // the focused cell: the clicked row of the dialog goes into the entry
    // and the next cell is focused; the entry is then written with them.
    void lookupsFillTheEntryFromTheClickedRow() {
        // One lookup to try: the grid column it belongs to, whether F3 or the cell's button opens
        // it, the dialog column and text that identify the row to click, the column titles the
        // dialog must offer, and the grid column focused afterwards.
        struct Passo {
            int coluna;
            bool porF3;
            int colunaDoValor;
            QString valor;
            QStringList oferecidas;
            int depois;
        };
        // The customer lookup lists the name before the code, so its code is searched in dialog
        // column 1 while the others use 0. After that pick the focus stays on the customer column;
        // the other picks move it one step on.
        const QList<Passo> passos{
            {Col::ColEspecie, false, 0, "CHE", {"Código", "D/C"}, Col::ColValor},
            {Col::ColEmpenho, true, 0, "3102", {"Código", "Descrição"}, Col::ColObjetoCusto},
            {Col::ColObjetoCusto, false, 0, "20", {"Código", "Descrição"}, Col::ColCliente},
            {Col::ColCliente, true, 1, "2", {"Razão Social", "Código"}, Col::ColCliente},
        };
        QList<QStringList> oferecidas;
        QList<int> focos;
        const int antes = entradas(1, 1);
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            e.b_Adiciona->click();
            // The history comes first because it decides which of the other columns are open. 102
            // leaves open the four columns tried below, whereas 101 closes two of them.
            escreve(QStringLiteral("102"));
            tecla(Qt::Key_Return);
            for (const Passo& p : passos) {
                QStringList colunas;
                // The handler writes into `colunas`, which belongs to this pass of the loop. That
                // holds because the lookup opens and closes before the pass ends.
                m_outroModal = escolhe(e, p.colunaDoValor, p.valor, &colunas);
                if (p.porF3) {
                    gui::clickRow(*e.grd_Item, e.Q_Item->recNo() - 1, p.coluna);
                    tecla(Qt::Key_F3);
                } else {
                    botaoDaCelula(e, p.coluna);
                }
                oferecidas << colunas;
                focos << e.grd_Item->focusedColumn();
            }
            // The value has no lookup and an entry without it is refused, so it is typed last,
            // before "&Grava".
            gui::clickRow(*e.grd_Item, e.Q_Item->recNo() - 1, Col::ColValor);
            escreve(QStringLiteral("10"));
            tecla(Qt::Key_Return);
            e.B_Grava->click();
        });
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(f.fakes->modal.shown.count(QStringLiteral("framework::TF_PesquisaGlobal5")),
                 passos.size());
        // value(i) gives an empty list or 0 when a lookup never opened and the lists are short, so
        // the comparison fails instead of reading past the end.
        for (int i = 0; i < passos.size(); ++i) {
            QCOMPARE(oferecidas.value(i), passos[i].oferecidas);
            QCOMPARE(focos.value(i), passos[i].depois);
        }
        QCOMPARE(entradas(1, 1), antes + 1);
        QCOMPARE(entradas(1, 1,
                          QStringLiteral(" and i.codigo_historico_bancario = 102 and"
                                         " i.codigo_especie_movimento = 'CHE' and"
                                         " i.codigo_empenho = 3102 and i.codigo_objeto_custo = 20"
                                         " and i.codigo_cliente = 2 and i.valor = 10")),
                 1);
    }

    // A history that fixes species and customer (101): F3 and the cell
    // button on those columns open nothing.
    void lookupsStayClosedOnReadOnlyColumns() {
        // Starts at the value the final check rejects, so the test can't pass if the handler ends
        // before the loop.
        bool editavel = true;
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            e.b_Adiciona->click();
            escreve(QStringLiteral("101"));
            tecla(Qt::Key_Return);
            for (int coluna : {Col::ColEspecie, Col::ColCliente}) {
                editavel = editavel && e.grd_Item->gridModel().columnEditable(coluna);
                // The click moves the focus to the column so that F3 applies to it; the double
                // click then tries to open the cell editor that would carry the lookup button.
                gui::clickRow(*e.grd_Item, e.Q_Item->recNo() - 1, coluna);
                tecla(Qt::Key_F3);
                gui::doubleClickRow(*e.grd_Item, e.Q_Item->recNo() - 1, coluna);
            }
            e.Q_Item->cancel();
            e.B_Sair->click();
        });
        QVERIFY(!editavel);
        QCOMPARE(f.messages(), QStringList());
        // The list names the windows shown as modal, in order. A lookup would add a second name
        // after the editor's.
        QCOMPARE(f.fakes->modal.shown, QStringList{QStringLiteral("F_ExtratoBancarioDetalhe")});
    }

    // An imported statement (account 1, 70 days ago: a fee of history 101)
    // with a manual entry added: the same keys change the imported entry's
    // history only when the company does not lock imported statements, and
    // once the locked entry has been current, no entry can be added or
    // deleted, not even on the manual one.
    void importedStatementLock_data() {
        // The setting is a QVariant because it can also be missing: the third row binds a null,
        // which has to behave like 0.
        QTest::addColumn<QVariant>("bloqueio");
        QTest::addColumn<bool>("bloqueado");
        QTest::newRow("locked") << QVariant(1) << true;
        QTest::newRow("not locked") << QVariant(0) << false;
        QTest::newRow("no setting") << QVariant() << false;
    }
    void importedStatementLock() {
        QFETCH(QVariant, bloqueio);
        QFETCH(bool, bloqueado);
        QSqlQuery q(f.host->database());
        q.prepare(
            QStringLiteral("update orvex_fin.parametros set bloquear_alteracao_extrato_imp = ?"
                           " where codigo_empresa = 1"));
        q.addBindValue(bloqueio);
        QVERIFY(q.exec());
        // The statement is found as the oldest one of account 1, which is the one 70 days ago. The
        // count below confirms that the manual entry landed on that day before the editor opens.
        QVERIFY(f.exec(QStringLiteral(
            "insert into orvex_fin.extrato_bancario_item (id_extrato_bancario_item,"
            " id_extrato_bancario, codigo_historico_bancario, documento, valor,"
            " codigo_especie_movimento, origem) select 990001, id_extrato_bancario, 103, 'CH1',"
            " 5, 'CH', 'M' from orvex_fin.extrato_bancario where sequencial_conta_corrente = 1"
            " and data_movimento = (select min(data_movimento) from orvex_fin.extrato_bancario"
            " where sequencial_conta_corrente = 1)")));
        QCOMPARE(entradas(1, 70, QStringLiteral(" and i.origem = 'M'")), 1);
        bool historicoEditavel = !bloqueado;
        // Both start at the opposite of what is expected for the data row, so a handler that stops
        // early makes the comparisons fail.
        bool adicionaNoManual = bloqueado, excluiNoManual = bloqueado;
        abre(70, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            // The imported entry is current as soon as the editor opens. This matters for the
            // locked case, where having been on that entry is what switches adding and deleting
            // off.
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("ORIGEM")).asString(),
                     QStringLiteral("A"));
            historicoEditavel = e.grd_Item->gridModel().columnEditable(Col::ColHistorico);
            gui::clickRow(*e.grd_Item, 1, Col::ColDocumento);
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("ORIGEM")).asString(),
                     QStringLiteral("M"));
            // Button and menu action are joined with "or", so the locked case needs both disabled
            // and the unlocked case is content with one of them enabled.
            adicionaNoManual = e.b_Adiciona->isEnabled() || e.Adiciona1->isEnabled();
            excluiNoManual = e.b_Exclui->isEnabled() || e.Exclui1->isEnabled();
            // Back on the imported entry, Ctrl+M is the shortcut of "&Modifica". It leads to Edit
            // with or without the lock; what differs is whether the history cell then takes the
            // typed 104.
            gui::clickRow(*e.grd_Item, 0, Col::ColHistorico);
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_M, Qt::ControlModifier);
            QCOMPARE(e.Q_Item->state(), db::DataSetState::Edit);
            QCOMPARE(e.grd_Item->focusedColumn(), int(Col::ColHistorico));
            escreve(QStringLiteral("104"));
            tecla(Qt::Key_Return);
            e.B_Grava->click();
        });
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(historicoEditavel, !bloqueado);
        QCOMPARE(adicionaNoManual, !bloqueado);
        QCOMPARE(excluiNoManual, !bloqueado);
        // The same keys end in two results: with the lock the imported entry still has history
        // 101, without it the entry has 104.
        QCOMPARE(entradas(1, 70,
                          QStringLiteral(" and i.origem = 'A' and i.codigo_historico_bancario = ") +
                              (bloqueado ? QStringLiteral("101") : QStringLiteral("104"))),
                 1);
    }

    // The account column is captioned by the chart of accounts, read again
    // at every show.
    void accountCaptionFollowsTheChart() {
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        f.clickRow(f.rowOf(1));
        QStringList titulos;
        // `abre` is not used here because the editor is opened four times from the same list row,
        // and one hook serves all four. No lookup is opened, so the window can be cast directly.
        f.fakes->modal.onExec = [&](QWidget& window) {
            auto& e = static_cast<TF_ExtratoBancarioDetalhe&>(window);
            e.show();
            titulos << e.grd_Item->horizontalHeader()
                           ->model()
                           ->headerData(Col::ColEmpenho, Qt::Horizontal)
                           .toString();
            e.B_Sair->click();
            return 1;
        };
        // The final 0 repeats the first value after two others, so a caption kept from an earlier
        // show would be noticed. 0 gives "Empenho", while 1 and 2 both give "Conta Contábil".
        for (int plano : {0, 1, 2, 0}) {
            QVERIFY(
                f.exec(QStringLiteral("update orvex.config_orvex set plano_contas_unificado = %1")
                           .arg(plano)));
            w.B_Altera->click();
        }
        QCOMPARE(titulos, (QStringList{"Empenho", "Conta Contábil", "Conta Contábil", "Empenho"}));
    }

    // The editor's own "&Novo" saves the statement on screen and starts a
    // new one: its date is typed in while it has no entry, its first entry
    // takes a history as in a freshly opened editor, and once that entry is
    // accepted the date is fixed. "&Grava" then drops the blank row that
    // "+" had started.
    void newStatementFromTheEditor() {
        bool dataFixaAntes = false, dataLivreNoNovo = false, dataFixaDepois = false;
        int linhasNoNovo = -1;
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            // The statement opened from the list already has entries, so its date is fixed; this
            // is the contrast for the free date after "&Novo".
            dataFixaAntes = e.AdrockDBDateTimeEdit1->isReadOnly();
            e.B_Novo->click();
            dataLivreNoNovo = !e.AdrockDBDateTimeEdit1->isReadOnly();
            linhasNoNovo = e.grd_Item->gridModel().rowCount();
            // Two days back from the new statement's yesterday, with the
            // arrow keys on the day.
            e.AdrockDBDateTimeEdit1->setFocus();
            // Each Down takes off one day: from yesterday, one day ago, to three days ago. This is
            // the 3 passed to `situacao` and `entradas` at the end.
            tecla(Qt::Key_Down);
            tecla(Qt::Key_Down);
            e.b_Adiciona->click();
            QCOMPARE(e.grd_Item->focusedColumn(), int(Col::ColHistorico));
            escreve(QStringLiteral("101"));
            tecla(Qt::Key_Return);
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("DESCRICAO")).asString(),
                     QStringLiteral("Tarifa bancária"));
            gui::clickRow(*e.grd_Item, 0, Col::ColValor);
            escreve(QStringLiteral("3"));
            tecla(Qt::Key_Return);
            // Starting a second entry accepts the first one. The grid then has two rows, the
            // finished entry and the blank one, and the date is fixed from here on.
            e.b_Adiciona->click();
            QCOMPARE(e.grd_Item->gridModel().rowCount(), 2);
            dataFixaDepois = e.AdrockDBDateTimeEdit1->isReadOnly();
            e.B_Grava->click();
            QVERIFY(!e.isVisible());
        });
        QCOMPARE(f.messages(), QStringList());
        QVERIFY(dataFixaAntes);
        QVERIFY(dataLivreNoNovo);
        QCOMPARE(linhasNoNovo, 0);
        QVERIFY(dataFixaDepois);
        QCOMPARE(f.situacao(1, 3), QStringLiteral("A"));
        QCOMPARE(entradas(1, 3), 1);
        // The species DEB is typed nowhere in this test; it comes with history 101, like the
        // description checked above.
        QCOMPARE(entradas(1, 3,
                          QStringLiteral(" and i.codigo_historico_bancario = 101 and"
                                         " i.codigo_especie_movimento = 'DEB' and i.valor = 3")),
                 1);
    }

    // "&Grava" with an entry left without a history writes nothing for it:
    // a blank new row is dropped, a stored entry whose code was cleared
    // keeps what it had.
    void saveDropsAnEntryWithoutHistory_data() {
        QTest::addColumn<bool>("nova");
        QTest::newRow("blank new row") << true;
        QTest::newRow("stored entry cleared") << false;
    }
    void saveDropsAnEntryWithoutHistory() {
        QFETCH(bool, nova);
        const int antes = entradas(1, 1);
        // The entries of history 101 are counted apart from the total, because a stored entry that
        // lost its code would leave the total unchanged. At least one is needed for the row to be
        // cleared.
        const int comHistorico101 =
            entradas(1, 1, QStringLiteral(" and i.codigo_historico_bancario = 101"));
        QVERIFY(comHistorico101 > 0);
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            if (nova) {
                e.b_Adiciona->click();
                QCOMPARE(e.Q_Item->state(), db::DataSetState::Insert);
            } else {
                // The entry is made current by its code, then clicked and put into editing, before
                // its cell is opened.
                QVERIFY(e.Q_Item->locate(QStringLiteral("CODIGO_HISTORICO_BANCARIO"), 101));
                gui::clickRow(*e.grd_Item, e.Q_Item->recNo() - 1, Col::ColHistorico);
                e.b_Modifica->click();
                gui::doubleClickRow(*e.grd_Item, e.Q_Item->recNo() - 1, Col::ColHistorico);
                // Ctrl+A and Backspace empty the open cell editor, and Enter carries the empty
                // text into the entry, where the code becomes null and not 0.
                QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
                tecla(Qt::Key_Backspace);
                tecla(Qt::Key_Return);
                QVERIFY(
                    e.Q_Item->fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).isNull());
            }
            e.B_Grava->click();
            QVERIFY(!e.isVisible());
        });
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(entradas(1, 1), antes);
        QCOMPARE(entradas(1, 1, QStringLiteral(" and i.codigo_historico_bancario = 101")),
                 comHistorico101);
    }

    // A reconciled statement opens for looking only: no entry actions.
    void reconciledStatementIsOnlyShown() {
        // Starts as true, which the final check rejects, so the test can't pass without the
        // handler having looked at the buttons.
        bool algumaAcao = true;
        int linhas = 0;
        abre(5, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            linhas = e.grd_Item->gridModel().rowCount();
            // One enabled control is enough to fail. The list covers the buttons and menu actions
            // for entries as well as "&Grava" and "&Novo", which act on the whole statement.
            algumaAcao = e.b_Adiciona->isEnabled() || e.b_Modifica->isEnabled() ||
                         e.b_Exclui->isEnabled() || e.Adiciona1->isEnabled() ||
                         e.Modifica1->isEnabled() || e.Exclui1->isEnabled() ||
                         e.B_Grava->isEnabled() || e.B_Novo->isEnabled();
            e.B_Sair->click();
        });
        // Shows that the entries really were on screen, so the disabled actions are not just those
        // of an empty grid.
        QVERIFY(linhas > 0);
        QVERIFY(!algumaAcao);
        QCOMPARE(f.messages(), QStringList());
    }

    // "Det&alhes" of a reconciled statement: typing into every cell of an
    // imported and of a manual entry, and "&Modifica" by its keys, write
    // nothing.
    void reconciledStatementTakesNoTyping() {
        // One entry of the reconciled statement is turned into an imported one so that both kinds
        // are tried. It is the one with the lowest id, which is why the origins are later expected
        // as A and then M.
        QVERIFY(f.exec(QStringLiteral(
            "update orvex_fin.extrato_bancario_item set origem = 'A' where id_extrato_bancario_item"
            " = (select min(i.id_extrato_bancario_item) from orvex_fin.extrato_bancario_item i"
            " join orvex_fin.extrato_bancario e on e.id_extrato_bancario = i.id_extrato_bancario"
            " where e.sequencial_conta_corrente = 1 and e.situacao = 'C')")));
        // Taken after the update above, so any difference at the end comes from the editor.
        const QString antes = itens(1, 5);
        QStringList origens;
        abre(5, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            QCOMPARE(f.window->B_Altera->text(), QStringLiteral("Det&alhes"));
            for (int linha = 0; linha < e.grd_Item->gridModel().rowCount(); ++linha) {
                // The loop counts through the column constants, so it relies on them being
                // consecutive from the origin to the customer column.
                for (int coluna = Col::ColOrigem; coluna <= Col::ColCliente; ++coluna) {
                    gui::doubleClickRow(*e.grd_Item, linha, coluna);
                    // If a cell opened against the rule, Ctrl+A would select its content and the 7
                    // would replace it, so a write could not go unnoticed in the final comparison.
                    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
                    escreve(QStringLiteral("7"));
                    tecla(Qt::Key_Return);
                }
                origens << e.Q_Item->fieldByName(QStringLiteral("ORIGEM")).asString();
                QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_M, Qt::ControlModifier);
            }
            gui::clickRow(*e.grd_Item, 0, Col::ColDocumento);
            // Browse after all that typing means that no edit was left pending either; the
            // database comparison alone would not show one.
            QCOMPARE(e.Q_Item->state(), db::DataSetState::Browse);
            QTest::mouseClick(e.B_Sair, Qt::LeftButton);
        });
        QCOMPARE(origens, (QStringList{"A", "M"}));
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(itens(1, 5), antes);
    }

    // Closing with a changed entry, still in its cell or already in the
    // row, asks to save it: Yes writes it, No drops it, Cancel stays with
    // what was typed.
    void closingAsksAboutAChangedEntry_data() {
        // `gravado` is the value expected in the database, kept as text because it is pasted into
        // the query. The stored value is 980.4 and 981 is typed, so only the two "yes" rows expect
        // 981.
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("naCelula");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("yes, still in the cell") << int(host::Button::Yes) << true << "981";
        QTest::newRow("yes, in the row") << int(host::Button::Yes) << false << "981";
        QTest::newRow("no") << int(host::Button::No) << true << "980.4";
        QTest::newRow("cancel") << int(host::Button::Cancel) << true << "980.4";
    }
    void closingAsksAboutAChangedEntry() {
        QFETCH(int, resposta);
        QFETCH(bool, naCelula);
        QFETCH(QString, gravado);
        const bool cancela = host::Button(resposta) == host::Button::Cancel;
        // The second answer is for the cancel row: the editor stays open, is left again, and the
        // same question then gets a No. The other rows use just the first answer.
        f.fakes->messages.answers = {host::Button(resposta), host::Button::No};
        bool abertaDepois = false;
        double naLinha = 0;
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            QVERIFY(e.Q_Item->locate(QStringLiteral("CODIGO_HISTORICO_BANCARIO"), 104));
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("VALOR")).asFloat(), 980.4);
            gui::doubleClickRow(*e.grd_Item, e.Q_Item->recNo() - 1, Col::ColValor);
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
            escreve(QStringLiteral("981"));
            // Enter moves the typed value from the cell editor into the row. Without it the text
            // is still in the open cell when "&Sair" is clicked, and the editor has to fetch it
            // from there before asking.
            if (!naCelula)
                tecla(Qt::Key_Return);
            QTest::mouseClick(e.B_Sair, Qt::LeftButton);
            abertaDepois = e.isVisible();
            naLinha = e.Q_Item->fieldByName(QStringLiteral("VALOR")).asFloat();
            // After Cancel the editor is still up and has to be closed once more, or the check
            // below would fail.
            if (abertaDepois)
                QTest::mouseClick(e.B_Sair, Qt::LeftButton);
            QVERIFY(!e.isVisible());
        });
        const QString pergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");
        // The question is expected twice after Cancel, once for each attempt to leave, and once
        // otherwise.
        QCOMPARE(f.messages(), QStringList(cancela ? 2 : 1, pergunta));
        QCOMPARE(abertaDepois, cancela);
        // Looked at for Cancel alone, where the row has to keep the typed 981 while the database
        // still holds 980.4.
        if (cancela)
            QCOMPARE(naLinha, 981.0);
        QCOMPARE(entradas(1, 1,
                          QStringLiteral(" and i.codigo_historico_bancario = 104 and"
                                         " i.valor = ") +
                              gravado),
                 1);
    }

    // A value that is no number is refused in the clerk's words and the
    // entry keeps what it had.
    void valueThatIsNoNumber() {
        // The refused text never becomes a change to the entry, so the later "&Sair" closes
        // without the question about saving. The single message expected below covers both points.
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            QVERIFY(e.Q_Item->locate(QStringLiteral("CODIGO_HISTORICO_BANCARIO"), 104));
            gui::doubleClickRow(*e.grd_Item, e.Q_Item->recNo() - 1, Col::ColValor);
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
            escreve(QStringLiteral("abc"));
            tecla(Qt::Key_Return);
            QTest::mouseClick(e.B_Sair, Qt::LeftButton);
        });
        QCOMPARE(f.messages(),
                 QStringList{QStringLiteral("'abc' não é um valor numérico válido!")});
        QCOMPARE(entradas(1, 1,
                          QStringLiteral(" and i.codigo_historico_bancario = 104 and"
                                         " i.valor = 980.4")),
                 1);
    }

    // "&Exclui" writes the deletion at once; with nothing left it warns.
    void deleteWritesAtOnceAndWarnsWhenEmpty() {
        const int antes = entradas(1, 1);
        QVERIFY(antes > 0);
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            // Each click removes the current entry, so as many clicks as there were entries empty
            // the day. No message appears meanwhile, which also shows that deleting asks for no
            // confirmation.
            for (int i = 0; i < antes; ++i)
                e.b_Exclui->click();
            QCOMPARE(f.messages(), QStringList());
            // One click more than there are entries brings up the warning.
            e.b_Exclui->click();
            e.B_Sair->click();
        });
        // "&Grava" was never clicked, so a count of 0 shows that the deletions were written by
        // "&Exclui" itself.
        QCOMPARE(entradas(1, 1), 0);
        QCOMPARE(f.messages(),
                 QStringList{QStringLiteral("Não existe nenhum registro para ser excluído!")});
        QCOMPARE(f.fakes->messages.shown.at(0).caption, QStringLiteral(".:: Advertência ::."));
    }

    // Reconciliation mode: the entries of one history only, no adding or
    // deleting, a manual entry's columns open.
    void reconciliationModeShowsOneHistory() {
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        // Puts the list window into reconciliation mode for account 1 and yesterday. The mode is
        // checked before going on, since the editor behaves differently without it.
        w.abreParaConciliacao(1, w.entradaConta->Sequencial_Conta_Corrente, f.today().addDays(-1));
        QVERIFY(w.telaConciliacao());
        const int daHistoria =
            entradas(1, 1, QStringLiteral(" and i.codigo_historico_bancario = 101"));
        // Some entries of the day have history 101 and some do not. Otherwise an editor that
        // showed the whole day, or nothing, could not be told from one that filters.
        QVERIFY(daHistoria > 0);
        QVERIFY(daHistoria < entradas(1, 1));
        int linhas = -1;
        // All four start at the opposite of what is expected, so a hook that never runs makes the
        // checks fail.
        bool adiciona = true, exclui = true, modifica = false, editaveis = false;
        f.fakes->modal.onExec = [&](QWidget& window) {
            auto& e = static_cast<TF_ExtratoBancarioDetalhe&>(window);
            e.show();
            linhas = e.grd_Item->gridModel().rowCount();
            adiciona = e.b_Adiciona->isEnabled() || e.Adiciona1->isEnabled();
            exclui = e.b_Exclui->isEnabled() || e.Exclui1->isEnabled();
            modifica = e.b_Modifica->isEnabled();
            // Set to true just before the loop because the results are joined with "and"; one
            // closed column turns it false for good.
            editaveis = true;
            for (int c : {Col::ColHistorico, Col::ColDocumento, Col::ColValor})
                editaveis = editaveis && e.grd_Item->gridModel().columnEditable(c);
            e.B_Sair->click();
            return 1;
        };
        // The editor is opened by a direct call with the history to show, not by the list's
        // button, so the hook has to be in place before this line.
        w.F_ExtratoBancarioDetalhe->corrigeHistorico(101);
        QCOMPARE(linhas, daHistoria);
        QVERIFY(!adiciona);
        QVERIFY(!exclui);
        QVERIFY(modifica);
        QVERIFY(editaveis);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstExtratoDetalhe)
#include "tst_extratodetalhe.moc"
