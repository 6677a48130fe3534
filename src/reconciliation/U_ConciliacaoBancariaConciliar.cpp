// The reconciliation window's statement side: status, balances, the
// reconciliation run, the divergence report and the drill-down link.
#include "reconciliation/U_ConciliacaoBancaria.h"

#include "accounts/EntradaConta.h"
#include "db/Database.h"
#include "db/DisplayFormat.h"
#include "db/Query.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "framework/printing/C_Preview.h"
#include "host/Services.h"
#include "reconciliation/DivergenceReport.h"
#include "reconciliation/PainelAgrupamentos.h"
#include "reconciliation/SaldoQuery.h"
#include "reconciliation/SituacaoExtrato.h"
#include "reconciliation/core/Agrupamentos.h"
#include "reconciliation/core/Conciliacao.h"
#include "reconciliation/core/SaldoInformado.h"
#include "report/Report.h"
#include "statements/CorrigeDivergencia.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace reconciliation {

// Without an account on screen there is nothing to look up. A list of another day is dropped
// before the new day's status and balances appear beside it; leaving the field with the date
// unchanged keeps the list.
void TF_ConciliacaoBancaria::AdrockDateTimeEdit1Exit() {
    if (!entradaConta->contaExibida())
        return;
    if (AdrockDateTimeEdit1->date() != m_divergenciasData)
        limpaDivergencias();
    PesquisaSituacao();
    CarregaSaldos();
}

// Has three outcomes. No statement on the day warns, clears the status and blocks the run. A code
// that situacaoExibida doesn't know changes nothing. Any other code sets the status, its colour
// and the button together.
void TF_ConciliacaoBancaria::PesquisaSituacao() {
    const std::optional<QString> situacao = situacaoExtrato(
        Q_Conciliacao->database(), entradaConta->contaEscolhida(), AdrockDateTimeEdit1->date());
    if (!situacao) {
        host::services().messages().warning(mensagemExtratoNaoLancado());
        limpaSituacao();
        b_conciliar->setEnabled(false);
        return;
    }
    const auto shown = situacaoExibida(*situacao);
    if (!shown)
        return;
    m_situacao = *situacao;
    Label6->setText(shown->texto);
    QPalette palette = Label6->palette();
    palette.setColor(QPalette::WindowText, shown->cor);
    Label6->setPalette(palette);
    // The status must allow the run and the user must have the right to update; either one alone
    // leaves the button disabled.
    b_conciliar->setEnabled(shown->conciliar && !m_direitos.NO_Update);
}

// The query is closed before its parameters change, and its text is set only on the first load.
// mostraSaldoInformado comes last because it reads SALDO_ATUAL from the open query.
void TF_ConciliacaoBancaria::CarregaSaldos() {
    Q_Saldo->close();
    if (Q_Saldo->sql().isEmpty())
        Q_Saldo->setSql({saldoQueryText(Q_Saldo->database().dialect())});
    Q_Saldo->setParam(QStringLiteral("CONTA"), entradaConta->contaEscolhida());
    Q_Saldo->setParam(QStringLiteral("DATA"), AdrockDateTimeEdit1->date());
    Q_Saldo->open();
    mostraSaldoInformado();
}

// Empty while the bank declared nothing for the day or no balances are shown.
void TF_ConciliacaoBancaria::mostraSaldoInformado() {
    L_SaldoInformado->clear();
    L_DiferencaSaldo->clear();
    if (!Q_Saldo->isActive() || Q_Saldo->isEmpty())
        return;
    const std::optional<double> banco =
        saldoInformado(Q_Saldo->database(), entradaConta->contaEscolhida(),
                       AdrockDateTimeEdit1->date())
            .final;
    if (!banco)
        return;
    const QString format = QStringLiteral("###,###,###,##0.00");
    L_SaldoInformado->setText(db::formatFloat(*banco, format));
    const std::optional<double> diferenca =
        diferencaSaldo(banco, Q_Saldo->fieldByName(QStringLiteral("SALDO_ATUAL")).asFloat());
    // A zero difference leaves the label blank, so a figure appears only when bank and books
    // disagree.
    if (diferenca && *diferenca != 0)
        L_DiferencaSaldo->setText(db::formatFloat(*diferenca, QStringLiteral("#,0.00;-#,0.00")));
}

// Also runs when the groups panel reports an acceptance, so it has to be repeatable: the old
// results are closed first, then the list, status, balances and groups are read again.
void TF_ConciliacaoBancaria::b_conciliarClick() {
    Q_LogConciliacao->close();
    Q_Conciliacao->close();
    const double conta = entradaConta->contaEscolhida();
    Q_Conciliacao->setParam(QStringLiteral("sq"), conta);
    // A run stopped here leaves the log closed; b_divergenciaClick opens it again when the report
    // is asked for.
    if (haExtratosNaoConciliados(Q_Conciliacao->database(), conta, AdrockDateTimeEdit1->date())) {
        host::services().messages().attention(mensagemExtratosNaoConciliados());
        return;
    }
    executaConciliacao(*Q_Conciliacao, conta, AdrockDateTimeEdit1->date());
    Q_LogConciliacao->open();
    // Marks whose list is on screen. mostraConta compares the account and AdrockDateTimeEdit1Exit
    // the day, and either drops the list on a mismatch.
    m_divergenciasConta = entradaConta->Sequencial_Conta_Corrente;
    m_divergenciasData = AdrockDateTimeEdit1->date();
    PesquisaSituacao();
    CarregaSaldos();
    // Asks the database again instead of using m_situacao, which PesquisaSituacao leaves untouched
    // for an unknown code. A missing statement compares unequal to D and so clears the panel.
    if (situacaoExtrato(Q_Conciliacao->database(), conta, m_divergenciasData) ==
        QStringLiteral("D"))
        Painel_Agrupamentos->mostra(Q_Conciliacao->database(), conta, m_divergenciasData);
    else
        Painel_Agrupamentos->limpa();
}

void TF_ConciliacaoBancaria::b_divergenciaClick() {
    // The log may be closed after a run that was stopped, and the report needs it open.
    if (!Q_LogConciliacao->isActive())
        Q_LogConciliacao->open();
    const std::unique_ptr<report::Report> ppReport1 = createDivergenceReport(
        *Q_LogConciliacao, cabecalhoDivergencias(),
        agrupamentosAceitos(Q_Conciliacao->database(), entradaConta->contaEscolhida(),
                            AdrockDateTimeEdit1->date()));
    framework::previewReport(*ppReport1, this);
}

// Takes the displayed texts instead of querying, so the date comes out in the field's dd/MM/yyyy
// format.
DivergenceHeading TF_ConciliacaoBancaria::cabecalhoDivergencias() const {
    DivergenceHeading heading;
    heading.data = AdrockDateTimeEdit1->text();
    heading.empresa = DBLookupComboBox1->currentText();
    heading.banco = DivergenceHeading::codeAndName(L_Banco->text(), L_BancoDescricao->text());
    heading.agencia = DivergenceHeading::codeAndName(L_Agencia->text(), L_AgenciaDescricao->text());
    heading.contaCorrente =
        DivergenceHeading::codeAndName(entradaConta->numeroConta(), L_ContaCorrente->text());
    return heading;
}

// Leaves b_conciliar alone; PesquisaSituacao and semConta disable it themselves.
void TF_ConciliacaoBancaria::limpaSituacao() {
    m_situacao.clear();
    Label6->clear();
}

statements::Divergencia TF_ConciliacaoBancaria::divergencia() const {
    statements::Divergencia clicada{DBLookupComboBox1->keyValue(),
                                    entradaConta->Sequencial_Conta_Corrente,
                                    AdrockDateTimeEdit1->date(),
                                    {}};
    // Without a current row the history stays null, while company, account and day are still
    // filled in.
    if (Q_LogConciliacao->isActive() && !Q_LogConciliacao->isEmpty())
        clicada.historicoExtrato =
            Q_LogConciliacao->fieldByName(QStringLiteral("CODIGO_HISTORICO_EXTRATO")).value();
    return clicada;
}

void TF_ConciliacaoBancaria::HistoricoExtratoClick() {
    // Entries are corrected only while the statement shown has status D; in any other state the
    // click does nothing.
    if (m_situacao == QLatin1String("D"))
        statements::corrigeDivergencia(divergencia());
}

} // namespace reconciliation
