#pragma once

#include "accounts/EntradaConta.h"
#include "db/Direitos.h"
#include "framework/windows/C_Form5.h"
#include "reconciliation/DivergenceReport.h"

#include <QDate>
#include <QVariant>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace db {
class DataSource;
class Query;
} // namespace db

namespace framework {
class BandedGridView;
class DBText;
class KeyLookupComboBox;
} // namespace framework

namespace statements {
struct Divergencia;
}

namespace reconciliation {

class PainelAgrupamentos;

// The bank-reconciliation window ("Conciliação Bancária"): a company, one of
// its current accounts and a day; the statement's status, the account's
// balances beside the bank's, the reconciliation run and its divergences.
class TF_ConciliacaoBancaria : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConciliacaoBancaria(QWidget* parent = nullptr);
    ~TF_ConciliacaoBancaria() override;

    // The account entry: chosen key, PesquisarConta, v_conta_duplicada.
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
    QLabel* Label6 = nullptr;
    // The bank's declared closing of the day and its difference to the
    // books' current balance (red when there is one).
    QLabel* L_SaldoInformado = nullptr;
    QLabel* L_DiferencaSaldo = nullptr;
    QToolButton* b_conciliar = nullptr;
    QToolButton* b_divergencia = nullptr;
    QToolButton* b_taxas = nullptr;
    QGroupBox* GroupBox_Divergencias = nullptr;
    framework::BandedGridView* cxGrid1DBBandedTableView1 = nullptr;
    PainelAgrupamentos* Painel_Agrupamentos = nullptr;

    db::Query* Q_Empresa = nullptr;
    db::Query* Q_Conta = nullptr;
    db::Query* Q_Saldo = nullptr;
    db::Query* Q_Conciliacao = nullptr;
    db::Query* Q_LogConciliacao = nullptr;
    db::DataSource* DS_Empresa = nullptr;
    db::DataSource* DS_Saldo = nullptr;
    db::DataSource* DS_LogConciliacao = nullptr;

    // Handlers, public so that tests can run them as the controls do.
    void FormShow();
    void DBLookupComboBox1CloseUp();
    void Edit_ContaExit();
    void AdrockDateTimeEdit1Exit();
    void b_conciliarClick();
    void b_divergenciaClick();
    void HistoricoExtratoClick();

    // The divergence report's heading: what the screen shows of the chosen
    // account.
    DivergenceHeading cabecalhoDivergencias() const;

    // The status of the statement on screen ("A", "D" or "C"), as Label6
    // shows it; empty while it shows none.
    const QString& situacao() const { return m_situacao; }
    // The divergence of the current row of Q_LogConciliacao, on the
    // account and day on screen.
    statements::Divergencia divergencia() const;

    // The status lookup and the reload of the balances.
    void PesquisaSituacao();
    // The window on one account's day of a company, its status and balances
    // read, as a clerk's typing would leave it.
    void abreDia(const QVariant& empresa, double conta, const QDate& dia);
    void CarregaSaldos();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QWidget* buildAccountPanel();
    QWidget* buildBalancePanel();
    QWidget* buildDivergenceGrid();
    void wireEvents();

    void mostraConta();
    void limpaSituacao();
    void semConta();
    void limpaDivergencias();
    void Q_SaldoAfterOpen();
    void mostraSaldoInformado();
    void Q_LogConciliacaoAfterOpen();

    accounts::ControlesConta m_controlesConta;
    // What the divergence list on screen belongs to.
    QVariant m_divergenciasConta;
    QDate m_divergenciasData;
    // The company the account on screen was resolved in.
    QVariant m_empresaDaConta;
    QString m_situacao;
    // Read at every show: reconciling alters the day's statement.
    db::Direitos m_direitos;
};

} // namespace reconciliation
