#pragma once

#include "accounts/EntradaConta.h"
#include "framework/windows/C_EntryGrid5.h"
#include "import/dialog/ImportContext.h"
#include "statements/core/AcoesExtrato.h"

#include <QCoreApplication>
#include <QDate>
#include <QImage>

class QDateEdit;
class QLabel;
class QLineEdit;

namespace framework {
class DBGrid;
class KeyLookupComboBox;
} // namespace framework

namespace reconciliation {
class EntradaConta;
}

namespace statements {

class TF_ExtratoBancarioDetalhe;

// The statement list window ("Lançamento de Extrato Bancário"): the
// statements of one current account in a period, with their entries'
// totals and status, and what a clerk does with them: new, change or look,
// delete, import or undo an import, undo a reconciliation, print.
class TF_ExtratoBancario : public framework::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_ExtratoBancario(QWidget* parent = nullptr);
    ~TF_ExtratoBancario() override;

    // The account entry: chosen key (Sequencial_Conta_Corrente),
    // PesquisarConta, v_conta_duplicada.
    accounts::EntradaConta* entradaConta = nullptr;
    framework::KeyLookupComboBox* DBLookupComboBox1 = nullptr;
    QLineEdit* Edit_Conta = nullptr;
    QToolButton* b_Conta = nullptr;
    QLabel* L_ContaCorrente = nullptr;
    QLabel* L_Banco = nullptr;
    QLabel* L_BancoDescricao = nullptr;
    QLabel* L_Agencia = nullptr;
    QLabel* L_AgenciaDescricao = nullptr;
    QDateEdit* AdrockDateTimeEdit1 = nullptr;
    QDateEdit* AdrockDateTimeEdit2 = nullptr;
    QFrame* ToolButton1 = nullptr;
    QToolButton* B_Importar = nullptr;
    QToolButton* B_DesfazerConciliacao = nullptr;
    QToolButton* B_Regras = nullptr;
    framework::DBGrid* DBGrid1 = nullptr;

    db::Query* Q_Empresa = nullptr;
    db::Query* Q_Conta = nullptr;
    db::Query* Q_ExtratoBancario = nullptr;
    db::DataSource* DS_Empresa = nullptr;
    db::DataSource* DS_Conta = nullptr;
    db::DataSource* DS_ExtratoBancario = nullptr;

    TF_ExtratoBancarioDetalhe* F_ExtratoBancarioDetalhe = nullptr;

    static constexpr const char* importarCaption =
        QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "I&mportar");
    static constexpr const char* desfazerImportarCaption =
        QT_TRANSLATE_NOOP("statements::TF_ExtratoBancario", "Desfazer I&mportar");

    // What "&Altera" and the import button do for the current row.
    ModoRegistro modoRegistro() const { return m_modoRegistro; }
    ModoImportacao modoImportacao() const { return m_modoImportacao; }
    // The bank code of the account on screen; empty when none is shown.
    QString codigoBanco() const { return m_codigoBanco; }
    // What the import dialog gets: the account on screen and the period.
    importdialog::ImportContext contextoImportacao();

    // Unseen, on one account's day of a company, for the correction of a
    // reconciliation's divergence: its editor then changes existing entries
    // only.
    void abreParaConciliacao(const QVariant& empresa, const QVariant& conta, const QDate& dia);
    bool telaConciliacao() const { return m_telaConciliacao; }
    // The chosen company's code; 0 when none is chosen.
    int empresaEscolhida() const;
    // Whether the chosen company forbids changing imported statements.
    bool bloqueiaAlteracaoImportado();

    void HabilitaImportar(bool enabled);
    // The import button's width for its caption.
    int larguraImportar() const;
    // The company logo of the conference sheet, read once for the window's
    // life; a failure leaves it empty.
    QImage logotipoConferencia();

    // Handlers, public so that the drill-down and tests run them as the
    // controls do.
    void Edit_ContaExit();
    void DBLookupComboBox1CloseUp();
    void AdrockDateTimeEdit1Exit();
    void AdrockDateTimeEdit2Exit();
    void B_ImportarClick();
    void B_DesfazerConciliacaoClick();
    void DBGrid1DblClick();
    void Pesquisa() { B_LocalizaClick(); }
    // Chooses an account by its key, as a pick in the lookup does.
    void escolheConta(double sequencial);

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void B_PrintClick() override;
    void MainTableAfterOpen() override;
    void MainTableAfterDelete() override;

private:
    void buildControls();
    QWidget* buildAccountPanel();
    void buildGrid();
    void wireEvents();
    void MainTableAfterInsert();
    void MainTableAfterScroll();
    // The account's statements of the period; nothing without an account.
    void listaExtratos();
    void listaMantendoExtrato();
    void semConta();
    void contaResolvida();
    QString situacaoAtual() const;
    void mostraAcoes(const AcoesExtrato& acoes);

    accounts::ControlesConta m_controlesConta;
    ModoRegistro m_modoRegistro = ModoRegistro::Altera;
    ModoImportacao m_modoImportacao = ModoImportacao::Importa;
    QString m_codigoBanco;
    bool m_telaConciliacao = false;
    QImage m_logotipo;
    bool m_logotipoLido = false;
};

} // namespace statements
