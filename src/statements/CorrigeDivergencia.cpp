#include "statements/CorrigeDivergencia.h"

#include "host/Services.h"
#include "statements/U_ExtratoBancario.h"
#include "statements/U_ExtratoBancarioDetalhe.h"

#include <QCoreApplication>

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

void corrigeDivergencia(const Divergencia& divergencia) {
    const std::optional<qint64> codigo = codigoDoHistorico(divergencia.historicoExtrato);
    if (!codigo) {
        host::services().messages().attention(
            QCoreApplication::translate("statements::CorrigeDivergencia",
                                        "Esta divergência não tem histórico do extrato."),
            host::Icon::Information);
        return;
    }
    auto lista = std::make_unique<TF_ExtratoBancario>();
    lista->abreParaConciliacao(divergencia.empresa, divergencia.contaCorrente, divergencia.dia);
    lista->F_ExtratoBancarioDetalhe->corrigeHistorico(*codigo);
}

} // namespace statements
