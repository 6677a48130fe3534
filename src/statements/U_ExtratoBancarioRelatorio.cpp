/*
 * Builds the print dialog and turns its radio choice into a report. The preview and print events
 * run the same handler, which reopens a query of the list window, composes the report from it and
 * lets the sender decide where it goes. The listing combines the list's rows as they stand with
 * the account found by SequencialContaCorrente, so that member has to be set before the handler
 * runs. The conference sheet combines the statement's entries with header texts taken from the
 * list's current row and labels.
 */
#include "statements/U_ExtratoBancarioRelatorio.h"

#include "db/DisplayFormat.h"
#include "db/Query.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "framework/printing/ReportPrinting.h"
#include "host/U_Funcoes.h"
#include "report/Report.h"
#include "statements/U_ExtratoBancario.h"
#include "statements/core/ExtratoSql.h"
#include "statements/core/RelatoriosExtrato.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace statements {

namespace {

QString codigoENome(const QLabel* codigo, const QLabel* nome) {
    return codigo->text() + QStringLiteral(" - ") + nome->text();
}

// Bank and agency come from the labels on screen, the other statement data from the list's current
// row, so both must be showing the same account when this runs.
CabecalhoConferencia cabecalho(TF_ExtratoBancario& lista) {
    db::Query& linha = *lista.MainTable;
    const auto campo = [&linha](const char* name) {
        return linha.fieldByName(QLatin1String(name)).asString();
    };
    CabecalhoConferencia c;
    c.logotipo = lista.logotipoConferencia();
    c.empresa = lista.Q_Empresa->isActive() && !lista.Q_Empresa->isEmpty()
                    ? lista.Q_Empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString()
                    : QString();
    c.data = campo("DATA_MOVIMENTO");
    c.contaCorrente = campo("NUMERO_CONTA") + QStringLiteral(" - ") + campo("DIGITO");
    c.banco = codigoENome(lista.L_Banco, lista.L_BancoDescricao);
    c.agencia = codigoENome(lista.L_Agencia, lista.L_AgenciaDescricao);
    c.situacao = db::shownWord(campo("DESCRICAO_SITUACAO"), palavrasDoExtrato);
    // A null or absent balance skips the formatting, so it does not appear as a zero balance.
    if (const db::Field* saldo = linha.findField(QStringLiteral("SALDO_FINAL_BANCO"));
        saldo && !saldo->isNull())
        c.saldoBanco = db::formatFloat(saldo->asFloat(), QStringLiteral("#,0.00;-#,0.00"));
    c.usuario = host::UsuarioAtual();
    return c;
}

} // namespace

TF_ExtratoBancarioRelatorio::TF_ExtratoBancarioRelatorio(TF_ExtratoBancario& lista)
    : TF_Print_Form5(&lista), m_lista(lista) {
    setObjectName(QStringLiteral("F_ExtratoBancarioRelatorio"));
    setWindowTitle(tr("Imprime Extrato Bancário"));
    setWindowFlag(Qt::Window);
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(16, 12, 16, 12);
    RB_Listagem = new QRadioButton(tr("Listagem"), clientArea());
    RB_Listagem->setObjectName(QStringLiteral("RB_Listagem"));
    RB_Listagem->setChecked(true);
    RB_Conferencia = new QRadioButton(tr("Conferência"), clientArea());
    RB_Conferencia->setObjectName(QStringLiteral("RB_Conferencia"));
    layout->addWidget(RB_Listagem, 0, Qt::AlignLeft);
    layout->addWidget(RB_Conferencia, 0, Qt::AlignLeft);
    layout->addStretch();
    EventoVisualizaFilho = [this](QObject* sender) { B_VisualizaClick(sender); };
    EventoImprimeFilho = [this](QObject* sender) { B_VisualizaClick(sender); };
    // The window takes the size its layout asks for: wide enough for the
    // whole title beside the title bar's buttons, in a title font a little
    // larger than ours.
    clientArea()->setMinimumWidth(
        std::max(320, fontMetrics().horizontalAdvance(windowTitle()) * 3 / 2 + 140));
}

// The report is destroyed when this returns, so printing and preview must be done with it by then.
void TF_ExtratoBancarioRelatorio::B_VisualizaClick(QObject* sender) {
    std::unique_ptr<report::Report> relatorio;
    if (RB_Listagem->isChecked()) {
        db::Query& conta = *m_lista.Q_Conta;
        conta.close();
        conta.setParam(QStringLiteral("sequencial_conta_corrente"),
                       SequencialContaCorrente.isNull()
                           ? QVariant()
                           : QVariant(SequencialContaCorrente.toDouble()));
        conta.open();
        relatorio = criaListagem(*m_lista.MainTable, conta, host::UsuarioAtual());
    } else {
        // No parameter is set here: the statement's id has to come from the list window's side.
        m_lista.Q_ExtratoBancario->close();
        m_lista.Q_ExtratoBancario->open();
        relatorio = criaConferencia(*m_lista.Q_ExtratoBancario, cabecalho(m_lista));
    }
    // Only the print button prints; a call with another sender, or with none, ends in the preview.
    if (sender == B_Imprime)
        framework::printReport(*relatorio, this);
    else
        Preview(sender, *relatorio);
}

} // namespace statements
