// The account entry of the reconciliation window, and what the window shows
// around it: status, balances and divergences only for the account on screen.
#include "reconciliation/U_ConciliacaoBancaria.h"

#include "accounts/EntradaConta.h"
#include "db/Query.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "reconciliation/PainelAgrupamentos.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace reconciliation {

void TF_ConciliacaoBancaria::DBLookupComboBox1CloseUp() {
    entradaConta->empresaEscolhida();
    // The account on screen belongs to the company it was resolved in.
    if (entradaConta->contaExibida() && DBLookupComboBox1->keyValue() != m_empresaDaConta)
        entradaConta->limpaRotulos();
}

void TF_ConciliacaoBancaria::Edit_ContaExit() {
    entradaConta->sai();
    // Without an account on screen there is nothing to look up.
    if (!entradaConta->contaExibida())
        return;
    if (!Edit_Conta->text().isEmpty())
        PesquisaSituacao();
    if (!entradaConta->Sequencial_Conta_Corrente.isNull())
        CarregaSaldos();
}

void TF_ConciliacaoBancaria::mostraConta() {
    m_empresaDaConta = DBLookupComboBox1->keyValue();
    if (entradaConta->Sequencial_Conta_Corrente != m_divergenciasConta)
        limpaDivergencias();
}

// The labels read "-": nothing of an account may stay on screen or be run.
void TF_ConciliacaoBancaria::semConta() {
    limpaSituacao();
    b_conciliar->setEnabled(false);
    Q_Saldo->close();
    mostraSaldoInformado();
    limpaDivergencias();
}

void TF_ConciliacaoBancaria::limpaDivergencias() {
    Q_LogConciliacao->close();
    Painel_Agrupamentos->limpa();
    b_divergencia->setEnabled(false);
    m_divergenciasConta.clear();
    m_divergenciasData = QDate();
}

} // namespace reconciliation
