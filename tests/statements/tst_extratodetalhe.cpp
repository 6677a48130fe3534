#include "StatementWindowFixture.h"

#include "db/DataSource.h"
#include "framework/controls/DBChoice.h"
#include "framework/controls/DBEdit.h"
#include "host/Errors.h"
#include "host/U_Funcoes.h"
#include "statements/U_ExtratoBancarioDetalhe.h"

#include <QAction>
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

    int entradas(int conta, int daysAgo, const QString& extra = QString()) {
        QSqlQuery q(f.host->database());
        q.prepare(
            QStringLiteral("select count(*) from orvex_fin.extrato_bancario_item i"
                           " join orvex_fin.extrato_bancario e"
                           " on e.id_extrato_bancario = i.id_extrato_bancario"
                           " where e.sequencial_conta_corrente = ? and e.data_movimento = ?") +
            extra);
        q.addBindValue(conta);
        q.addBindValue(f.today().addDays(-daysAgo));
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }

    // Opens the statement of the day on the list's button; the handler runs
    // while the editor is up.
    void abre(int daysAgo, QAbstractButton* botao(TF_ExtratoBancario&),
              const std::function<void(TF_ExtratoBancarioDetalhe&)>& handler) {
        TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        f.clickRow(f.rowOf(daysAgo));
        f.fakes->modal.onExec = [&](QWidget& window) {
            auto* aberto = qobject_cast<TF_ExtratoBancarioDetalhe*>(&window);
            if (!aberto)
                return m_outroModal ? m_outroModal(window) : 0;
            TF_ExtratoBancarioDetalhe& editor = *aberto;
            editor.show();
            host::runGuarded(&editor, [&] { handler(editor); });
            return 1;
        };
        botao(w)->click();
    }

    static QAbstractButton* altera(TF_ExtratoBancario& w) { return w.B_Altera; }

    static void digita(TF_ExtratoBancarioDetalhe& e, int coluna, const QString& texto) {
        QAbstractItemModel& m = e.grd_Item->gridModel();
        QVERIFY(m.setData(m.index(e.Q_Item->recNo() - 1, coluna), texto));
    }

private Q_SLOTS:
    void init() { ORVEX_OPEN_STATEMENT_DB(f); }
    void cleanup() {
        m_outroModal = nullptr;
        f.tearDown();
    }

    // A new entry starts only after "&Adiciona"; accepted, it is in the
    // database at once, even when the editor is then left with "&Sair".
    void addedEntryIsWrittenWhenAccepted() {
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
            try {
                e.Q_Item->append();
            } catch (const host::Abort&) {
                refusedBefore = true;
            }
            QCOMPARE(e.Q_Item->state(), db::DataSetState::Browse);
            e.activateWindow();
            e.grd_Item->setFocus();
            QTest::keyClick(e.grd_Item, Qt::Key_Insert);
            QCOMPARE(e.Q_Item->state(), db::DataSetState::Insert);
            QCOMPARE(e.grd_Item->focusedColumn(), int(Col::ColHistorico));
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("DESC_ORIGEM")).asString(),
                     QStringLiteral("Manual"));
            digita(e, Col::ColHistorico, QStringLiteral("101"));
            e.PreencheHistorico();
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("DOCUMENTO")).asString(),
                     QStringLiteral("."));
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("CODIGO_EMPENHO")).asInteger(), 3101);
            digita(e, Col::ColValor, QStringLiteral("12,345"));
            e.Q_Item->post();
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
        int focoDepois = -1;
        bool postou = true;
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            e.b_Adiciona->click();
            digita(e, Col::ColHistorico, QStringLiteral("102"));
            gui::clickRow(*e.grd_Item, e.Q_Item->recNo() - 1, Col::ColDocumento);
            QCOMPARE(e.Q_Item->fieldByName(QStringLiteral("DESCRICAO")).asString(),
                     QStringLiteral("Depósito"));
            gui::clickRow(*e.grd_Item, e.Q_Item->recNo() - 1, Col::ColCliente);
            digita(e, Col::ColCliente, QStringLiteral("77"));
            gui::clickRow(*e.grd_Item, e.Q_Item->recNo() - 1, Col::ColDocumento);
            focoDepois = e.grd_Item->focusedColumn();
            digita(e, Col::ColCliente, QStringLiteral("2"));
            try {
                e.Q_Item->post();
            } catch (const host::Abort&) {
                postou = false;
            }
            QCOMPARE(e.grd_Item->focusedColumn(), int(Col::ColValor));
            e.B_Sair->click();
        });
        QCOMPARE(focoDepois, int(Col::ColCliente));
        QVERIFY(!postou);
        QCOMPARE(f.messages(), (QStringList{QStringLiteral("Cliente não encontrado!"),
                                            QStringLiteral("Valor inválido. !")}));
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
            QTest::keyClick(e.grd_Item, Qt::Key_F3);
            descricao = e.Q_Item->fieldByName(QStringLiteral("DESCRICAO")).asString();
            empenho = e.Q_Item->fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
            coluna = e.grd_Item->focusedColumn();
            e.Q_Item->cancel();
            e.B_Sair->click();
        });
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(descricao, QStringLiteral("Pagamento a fornecedor"));
        QCOMPARE(empenho.toInt(), 3102);
        QCOMPARE(coluna, int(Col::ColDocumento));
    }

    // A reconciled statement opens for looking only: no entry actions.
    void reconciledStatementIsOnlyShown() {
        bool algumaAcao = true;
        int linhas = 0;
        abre(5, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            linhas = e.grd_Item->gridModel().rowCount();
            algumaAcao = e.b_Adiciona->isEnabled() || e.b_Modifica->isEnabled() ||
                         e.b_Exclui->isEnabled() || e.Adiciona1->isEnabled() ||
                         e.Modifica1->isEnabled() || e.Exclui1->isEnabled() ||
                         e.B_Grava->isEnabled() || e.B_Novo->isEnabled();
            e.B_Sair->click();
        });
        QVERIFY(linhas > 0);
        QVERIFY(!algumaAcao);
        QCOMPARE(f.messages(), QStringList());
    }

    // "&Exclui" writes the deletion at once; with nothing left it warns.
    void deleteWritesAtOnceAndWarnsWhenEmpty() {
        const int antes = entradas(1, 1);
        QVERIFY(antes > 0);
        abre(1, altera, [&](TF_ExtratoBancarioDetalhe& e) {
            for (int i = 0; i < antes; ++i)
                e.b_Exclui->click();
            QCOMPARE(f.messages(), QStringList());
            e.b_Exclui->click();
            e.B_Sair->click();
        });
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
        f.clickRow(f.rowOf(1));
        w.tela_conciliacao = true;
        host::SubstituiNoSQL(*w.F_ExtratoBancarioDetalhe->Q_Item, QStringLiteral("/*FILTRO*/"),
                             QStringLiteral("AND I.CODIGO_HISTORICO_BANCARIO = 101"));
        const int daHistoria =
            entradas(1, 1, QStringLiteral(" and i.codigo_historico_bancario = 101"));
        QVERIFY(daHistoria > 0);
        QVERIFY(daHistoria < entradas(1, 1));
        int linhas = -1;
        bool adiciona = true, exclui = true, modifica = false, editaveis = false;
        f.fakes->modal.onExec = [&](QWidget& window) {
            auto& e = static_cast<TF_ExtratoBancarioDetalhe&>(window);
            e.show();
            linhas = e.grd_Item->gridModel().rowCount();
            adiciona = e.b_Adiciona->isEnabled() || e.Adiciona1->isEnabled();
            exclui = e.b_Exclui->isEnabled() || e.Exclui1->isEnabled();
            modifica = e.b_Modifica->isEnabled();
            editaveis = true;
            for (int c : {Col::ColHistorico, Col::ColDocumento, Col::ColValor})
                editaveis = editaveis && e.grd_Item->gridModel().columnEditable(c);
            e.B_Sair->click();
            return 1;
        };
        w.B_Altera->click();
        QCOMPARE(linhas, daHistoria);
        QVERIFY(!adiciona);
        QVERIFY(!exclui);
        QVERIFY(modifica);
        QVERIFY(editaveis);
    }
};

QTEST_MAIN(TstExtratoDetalhe)
#include "tst_extratodetalhe.moc"
