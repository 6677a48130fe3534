/*
 * Works out which cells of the entry grid can be typed into. The present read-only flags are read
 * from the grid, passed through the rules in colunasAoAbrir or colunasDaEntrada, and written back,
 * so each result builds on the flags left before it. ConfiguraColunas does this for the current
 * entry and ends with BloqueiaImportado, whose stricter lock is therefore applied last.
 */
#include "statements/U_ExtratoBancarioDetalhe.h"

#include "db/Query.h"
#include "framework/controls/DBGrid.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "statements/U_ExtratoBancario.h"
#include "statements/core/ColunasEntrada.h"
#include "statements/core/ItemChecks.h"

#include <QAction>
#include <QToolButton>

// The entry columns the clerk may change, put on the grid.

namespace statements {

namespace {

const char* const contaContabil =
    QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Conta Contábil");
const char* const empenho = QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Empenho");

} // namespace

SomenteLeitura TF_ExtratoBancarioDetalhe::colunasAtuais() const {
    SomenteLeitura colunas{};
    for (int c = 0; c < numeroDeColunas; ++c)
        colunas[c] = grd_Item->column(c).readOnly;
    return colunas;
}

void TF_ExtratoBancarioDetalhe::aplicaColunas(const SomenteLeitura& colunas) {
    for (int c = 0; c < numeroDeColunas; ++c)
        grd_Item->setColumnReadOnly(c, colunas[c]);
}

void TF_ExtratoBancarioDetalhe::colunasPorOrigem(bool automatico) {
    aplicaColunas(colunasAoAbrir(colunasAtuais(), automatico));
}

void TF_ExtratoBancarioDetalhe::ConfiguraColunas() {
    // One column serves both charts of accounts: it is titled "Empenho" when
    // plano_contas_unificado is 0 and "Conta Contábil" for other values.
    grd_Item->setColumnCaption(ColEmpenho,
                               tr(plano_contas_unificado != 0 ? contaContabil : empenho));
    // With no open query, no entry, or no history code yet, the flags stay as they are.
    if (Q_Item->isActive() && !Q_Item->isEmpty() &&
        !Q_Item->fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).isNull()) {
        SituacaoEntrada entrada;
        entrada.automatico = origemAtual() == QLatin1String("A");
        entrada.conciliacao = conciliacao();
        entrada.conciliado = situacao() == QLatin1String("C");
        try {
            entrada.configuracao = leHistorico(
                Q_Item->fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).value());
            // Set after leHistorico has returned, so a read that throws ends as Ilegivel.
            entrada.historico = SituacaoEntrada::Historico::Lido;
        } catch (const std::exception&) {
            // The lock is the answer; the failure is not the clerk's concern.
            entrada.historico = SituacaoEntrada::Historico::Ilegivel;
        }
        aplicaColunas(colunasDaEntrada(colunasAtuais(), entrada));
    }
    BloqueiaImportado();
}

void TF_ExtratoBancarioDetalhe::BloqueiaImportado() {
    if (origemAtual() != QLatin1String("A"))
        return;
    // A manual entry, or a company that does not block changes to imported statements, leaves here
    // with flags and buttons untouched. This method only locks; it does not enable the buttons
    // again.
    if (!m_lista.bloqueiaAlteracaoImportado())
        return;
    SituacaoEntrada bloqueio;
    bloqueio.automatico = true;
    bloqueio.bloqueioImportado = true;
    aplicaColunas(colunasDaEntrada(colunasAtuais(), bloqueio));
    m_bloqueado = true;
    b_Adiciona->setEnabled(false);
    b_Exclui->setEnabled(false);
    Adiciona1->setEnabled(false);
    Exclui1->setEnabled(false);
}

} // namespace statements
