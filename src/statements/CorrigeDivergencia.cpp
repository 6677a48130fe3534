#include "statements/CorrigeDivergencia.h"

#include "db/Query.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "host/Services.h"
#include "host/U_Funcoes.h"
#include "reconciliation/EntradaConta.h"
#include "reconciliation/SituacaoExtrato.h"
#include "reconciliation/U_ConciliacaoBancaria.h"
#include "reconciliation/core/Conciliacao.h"
#include "statements/U_ExtratoBancario.h"
#include "statements/U_ExtratoBancarioDetalhe.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>

#include <cmath>
#include <memory>
#include <optional>

namespace statements {

namespace {

// The code as a number, so that the filter is a numeric comparison whatever
// the column held; none when it holds no number.
std::optional<qint64> codigoDoHistorico(const QVariant& valor) {
    if (valor.isNull())
        return std::nullopt;
    bool numero = false;
    const double codigo = valor.toString().trimmed().toDouble(&numero);
    if (!numero || !std::isfinite(codigo))
        return std::nullopt;
    return qint64(std::llround(codigo));
}

} // namespace

void corrigeDivergencia(reconciliation::TF_ConciliacaoBancaria& janela) {
    // The status as shown, in the session's language.
    if (janela.Label6->text() != reconciliation::textoSituacao(QStringLiteral("D")))
        return;
    db::Query& log = *janela.Q_LogConciliacao;
    const std::optional<qint64> codigo =
        log.isActive() && !log.isEmpty()
            ? codigoDoHistorico(log.fieldByName(QStringLiteral("CODIGO_HISTORICO_EXTRATO")).value())
            : std::nullopt;
    if (!codigo) {
        host::services().messages().attention(
            QCoreApplication::translate("statements::CorrigeDivergencia",
                                        "Esta divergência não tem histórico do extrato."),
            host::Icon::Information);
        return;
    }
    auto lista = std::make_unique<TF_ExtratoBancario>();
    db::Query& cabecalho = *lista->MainTable;
    cabecalho.close();
    const QDate dia = janela.AdrockDateTimeEdit1->date();
    cabecalho.setParam(QStringLiteral("DATA_INICIAL"), dia);
    cabecalho.setParam(QStringLiteral("DATA_FINAL"), dia);
    cabecalho.setParam(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                       janela.entradaConta->Sequencial_Conta_Corrente.isNull()
                           ? QVariant()
                           : QVariant(janela.entradaConta->Sequencial_Conta_Corrente.toDouble()));
    lista->DBLookupComboBox1->setKeyValue(janela.DBLookupComboBox1->keyValue());
    cabecalho.open();
    lista->tela_conciliacao = true;
    TF_ExtratoBancarioDetalhe& editor = *lista->F_ExtratoBancarioDetalhe;
    editor.MainTable = &cabecalho;
    host::SubstituiNoSQL(*editor.Q_Item, QStringLiteral("/*FILTRO*/"),
                         QStringLiteral("AND I.CODIGO_HISTORICO_BANCARIO = ") +
                             QString::number(*codigo));
    editor.AlteraRegistro(cabecalho);
}

} // namespace statements
