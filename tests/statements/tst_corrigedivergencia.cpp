/*
 * Runs a bank reconciliation that ends divergent, opens the statement editor from it, and checks
 * what a second run makes of the correction. Before each test, init() brings the window to that
 * first divergent result, so the tests start from a filled log. Dialogs do not wait for a user:
 * the fake modal service hands each one to modal(), which picks the account in the lookup or
 * passes the editor to m_noEditor. A test therefore sets m_noEditor first and then does whatever
 * opens the editor.
 */
#include "GuiInput.h"
#include "TestConnection.h"
#include "TestHostDatabase.h"
#include "WindowFixture.h"

#include "accounts/EntradaConta.h"
#include "db/Query.h"
#include "framework/controls/BandedGridView.h"
#include "framework/controls/DBGrid.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/LookupGlobals.h"
#include "host/Guard.h"
#include "reconciliation/U_ConciliacaoBancaria.h"
#include "statements/U_ExtratoBancario.h"
#include "statements/U_ExtratoBancarioDetalhe.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using reconciliation::TF_ConciliacaoBancaria;
using statements::TF_ExtratoBancarioDetalhe;

// From a divergence of account 2 yesterday (NF9001 450.00 on the statement,
// 430.00 in the books; deposit 000777 missing from the bank) to the
// statement editor and back to a new reconciliation run. The window alone
// opens the editor: nothing of the library's start-up runs here.
class TstCorrigeDivergencia : public QObject {
    Q_OBJECT

    WindowFixture f;
    std::unique_ptr<TF_ConciliacaoBancaria> m_window;
    // Set anew by each test. The lambdas hold references to the test's local variables, so they
    // may be called only while that test is running.
    std::function<void(TF_ExtratoBancarioDetalhe&)> m_noEditor;

    void run(const std::function<void()>& handler) { host::runGuarded(m_window.get(), handler); }

    // The account lookup picks account 2; the editor runs m_noEditor.
    int modal(QWidget& window) {
        // Any dialog that is not the editor is taken to be the account lookup.
        if (auto* editor = qobject_cast<TF_ExtratoBancarioDetalhe*>(&window)) {
            editor->show();
            host::runGuarded(editor, [&] { m_noEditor(*editor); });
            // The same value as QDialog::Accepted.
            return 1;
        }
        framework::TF_PesquisaGlobal5& d = *f.lookup;
        d.show();
        // Without a visible dialog the row click would not work, so the choice is given up as
        // cancelled.
        if (!QTest::qWaitForWindowExposed(&d))
            return int(QDialog::Rejected);
        for (int r = 0; r < d.Query->recordCount(); ++r)
            if (d.Query->value(r, d.Query->fieldIndex(QStringLiteral("ID"))).toInt() == 2)
                gui::clickRow(*d.DBGrid1, r);
        d.hide();
        return int(QDialog::Accepted);
    }

    // Returns the zero-based row in the log, or -1. Both document columns are searched because a
    // divergence may exist on one side only: 000777 is in the books but not on the statement.
    int linhaDoLog(const QString& documento) {
        db::Query& log = *m_window->Q_LogConciliacao;
        const int campo = log.fieldIndex(QStringLiteral("DOCUMENTO_EXTRATO"));
        const int outro = log.fieldIndex(QStringLiteral("DOCUMENTO_MOVIMENTO"));
        for (int r = 0; r < log.recordCount(); ++r)
            if (log.value(r, campo).toString() == documento ||
                log.value(r, outro).toString() == documento)
                return r;
        return -1;
    }

    // The column matters: it is the click on the statement's history code that leads to the
    // editor.
    void clicaHistoricoDoExtrato(int linha) {
        framework::DBGrid& grid = m_window->cxGrid1DBBandedTableView1->grid();
        gui::clickRow(grid, linha, grid.columnOfField(QStringLiteral("CODIGO_HISTORICO_EXTRATO")));
    }

    QStringList messages() const { return f.messages(); }

private Q_SLOTS:
    // Runs before each test. The modal handler is installed before the account is entered, because
    // leaving the account field opens the lookup. setText does not move the focus, so the exit
    // handler is called directly. The checks for account 2 and for "Divergente" stop a test early
    // if its starting point is not there.
    void init() {
        ORVEX_OPEN_WINDOW_DB(f);
        f.fakes->modal.onExec = [this](QWidget& window) { return modal(window); };
        m_window = std::make_unique<TF_ConciliacaoBancaria>();
        m_window->resize(900, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->Edit_Conta->setText(QStringLiteral("98765"));
        run([this] { m_window->Edit_ContaExit(); });
        QCOMPARE(m_window->entradaConta->Sequencial_Conta_Corrente.toInt(), 2);
        run([this] { m_window->b_conciliarClick(); });
        QCOMPARE(m_window->Label6->text(), QStringLiteral("Divergente"));
    }

    // Runs after each test, failed ones included. The window goes before the fixture that holds
    // its database and lookup.
    void cleanup() {
        m_window.reset();
        f.tearDown();
    }

    // The clerk corrects the value in the editor; the next run no longer
    // lists it, only the deposit the bank does not have.
    void correctedEntryLeavesTheDivergenceList() {
        // The demo's entry came from a bank file, whose values stay as the
        // bank sent them; typed by hand, its value can be corrected.
        QSqlQuery manual(f.host->database());
        QVERIFY(manual.exec(QStringLiteral("update orvex_fin.extrato_bancario_item set origem = 'M'"
                                           " where documento = 'NF9001'")));
        const int linha = linhaDoLog(QStringLiteral("NF9001"));
        QVERIFY(linha >= 0);
        // Filled while the editor is open and checked after it has closed, in the test's own body,
        // where a failed check ends the test.
        QStringList historicos;
        bool adiciona = true;
        m_noEditor = [&](TF_ExtratoBancarioDetalhe& e) {
            db::Query& q = *e.Q_Item;
            for (int r = 0; r < q.recordCount(); ++r)
                historicos << q.value(r, q.fieldIndex(QStringLiteral("CODIGO_HISTORICO_BANCARIO")))
                                  .toString();
            adiciona = e.b_Adiciona->isEnabled();
            QVERIFY(q.locate(QStringLiteral("DOCUMENTO"), QStringLiteral("NF9001")));
            // recNo() counts from 1 and the grid rows from 0, so record 1 is row 0.
            gui::clickRow(*e.grd_Item, q.recNo() - 1, TF_ExtratoBancarioDetalhe::ColDocumento);
            e.b_Modifica->click();
            QCOMPARE(q.state(), db::DataSetState::Edit);
            QAbstractItemModel& m = e.grd_Item->gridModel();
            // The value goes in as text with a decimal comma, as it would be typed; "430,00" has
            // to arrive in the table as 430.0.
            QVERIFY(m.setData(m.index(q.recNo() - 1, TF_ExtratoBancarioDetalhe::ColValor),
                              QStringLiteral("430,00")));
            e.B_Grava->click();
        };
        // The click returns only after modal() has run the lambda above, so the editor's work is
        // finished by the next line.
        clicaHistoricoDoExtrato(linha);
        QCOMPARE(messages(), QStringList());
        QVERIFY(!historicos.isEmpty());
        // filter() keeps the strings containing "104"; equal sizes mean that no entry of another
        // history was listed.
        QCOMPARE(historicos.filter(QStringLiteral("104")).size(), historicos.size());
        // Opened from a divergence, the editor must not offer to add entries.
        QVERIFY(!adiciona);
        QSqlQuery q(f.host->database());
        QVERIFY(q.exec(QStringLiteral("select valor from orvex_fin.extrato_bancario_item"
                                      " where documento = 'NF9001'")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), 430.0);

        run([this] { m_window->b_conciliarClick(); });
        QCOMPARE(messages(), QStringList());
        // Still divergent: NF9001 now agrees at 430.00 on both sides, but the deposit 000777 is
        // not on the statement yet.
        QCOMPARE(m_window->Label6->text(), QStringLiteral("Divergente"));
        QCOMPARE(linhaDoLog(QStringLiteral("NF9001")), -1);
        QVERIFY(linhaDoLog(QStringLiteral("000777")) >= 0);
    }

    // With the value corrected and the missing deposit typed into the
    // statement, the day reconciles; undone from the statement list, the
    // day is open again and its movements unmarked.
    void correctedDayReconcilesAndCanBeUndone() {
        QSqlQuery q(f.host->database());
        // Sets by SQL the value the test above corrects in the editor, so that only the missing
        // deposit is left to enter.
        QVERIFY(q.exec(QStringLiteral("update orvex_fin.extrato_bancario_item set origem = 'M',"
                                      " valor = 430 where documento = 'NF9001'")));
        const QDate dia = m_window->AdrockDateTimeEdit1->date();
        statements::TF_ExtratoBancario lista;
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        lista.escolheConta(2);
        lista.AdrockDateTimeEdit1->setDate(dia);
        lista.AdrockDateTimeEdit2->setDate(dia);
        // Setting the dates from code is not leaving the field, so the handler that loads the list
        // is called directly.
        host::runGuarded(&lista, [&] { lista.AdrockDateTimeEdit2Exit(); });
        QCOMPARE(lista.MainTable->recordCount(), 1);
        m_noEditor = [&](TF_ExtratoBancarioDetalhe& e) {
            e.b_Adiciona->click();
            QAbstractItemModel& m = e.grd_Item->gridModel();
            // Read after b_Adiciona, when the current record is the new one.
            const int r = e.Q_Item->recNo() - 1;
            QVERIFY(m.setData(m.index(r, TF_ExtratoBancarioDetalhe::ColHistorico),
                              QStringLiteral("102")));
            // Clicking another column leaves the history cell. The movement kind must by then have
            // been filled in from history 102, as the test never enters it.
            gui::clickRow(*e.grd_Item, r, TF_ExtratoBancarioDetalhe::ColDocumento);
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).asString(),
                     QStringLiteral("CRE"));
            QVERIFY(m.setData(m.index(r, TF_ExtratoBancarioDetalhe::ColDocumento),
                              QStringLiteral("000777")));
            QVERIFY(m.setData(m.index(r, TF_ExtratoBancarioDetalhe::ColValor),
                              QStringLiteral("300,00")));
            e.B_Grava->click();
        };
        lista.B_Altera->click();
        QCOMPARE(messages(), QStringList());

        run([this] { m_window->b_conciliarClick(); });
        QCOMPARE(messages(), QStringList());
        QCOMPARE(m_window->Label6->text(), QStringLiteral("Conciliado"));
        // Counts the marked movements of the whole account, not of one day. That is why the count
        // after the undo is only required to be lower, not zero. A failed query gives -1, which
        // the check for depois > 0 rejects.
        const auto marcados = [&] {
            QSqlQuery c(f.host->database());
            c.prepare(QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                     " where sequencial_conta_corrente = 2 and situacao = 'C'"
                                     " and data_conciliacao is not null"));
            return c.exec() && c.next() ? c.value(0).toInt() : -1;
        };
        const int depois = marcados();
        QVERIFY(depois > 0);

        // The answer to the question asked before undoing has to be in place before the call.
        f.fakes->messages.answers = {host::Button::Yes};
        // The day was reconciled in the other window, so the list is loaded again before it is
        // used to undo that.
        host::runGuarded(&lista, [&] { lista.AdrockDateTimeEdit2Exit(); });
        lista.B_DesfazerConciliacaoClick();
        QSqlQuery s(f.host->database());
        s.prepare(QStringLiteral("select situacao from orvex_fin.extrato_bancario"
                                 " where sequencial_conta_corrente = 2 and data_movimento = ?"));
        s.addBindValue(dia);
        QVERIFY(s.exec() && s.next());
        QCOMPARE(s.value(0).toString(), QStringLiteral("A"));
        QVERIFY(marcados() < depois);
    }

    // A divergence with nothing on the statement side has no entries to
    // show: the clerk is told so.
    void divergenceWithoutStatementHistoryTellsTheUser() {
        const int linha = linhaDoLog(QStringLiteral("000777"));
        QVERIFY(linha >= 0);
        db::Query& log = *m_window->Q_LogConciliacao;
        // Makes sure the row really has no history on the statement side; otherwise the message
        // expected below would prove nothing.
        QVERIFY(
            log.value(linha, log.fieldIndex(QStringLiteral("CODIGO_HISTORICO_EXTRATO"))).isNull());
        bool aberto = false;
        m_noEditor = [&](TF_ExtratoBancarioDetalhe&) { aberto = true; };
        // The handler is called without a click on the grid, so the log has to be moved to the row
        // first; records count from 1, hence the + 1.
        log.setRecNo(linha + 1);
        run([this] { m_window->HistoricoExtratoClick(); });
        QVERIFY(!aberto);
        // Comparing the whole list also shows that neither init() nor the handler gave any other
        // message.
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("Esta divergência não tem histórico do extrato.")});
    }
};

QTEST_MAIN(TstCorrigeDivergencia)
#include "tst_corrigedivergencia.moc"
