/*
 * Builds the display of a status code: text and permission come from the core functions, the
 * colour is chosen here.
 */
#include "reconciliation/SituacaoExtrato.h"

#include "reconciliation/core/Conciliacao.h"

namespace reconciliation {

std::optional<SituacaoExibida> situacaoExibida(const QString& situacao) {
    const QString texto = textoSituacao(situacao);
    if (texto.isEmpty())
        return std::nullopt;
    // Blue stays for a known code other than D and C.
    QColor cor(Qt::blue);
    if (situacao == QLatin1String("D"))
        cor = QColor(Qt::red);
    else if (situacao == QLatin1String("C"))
        cor = QColor(0x00, 0x80, 0x00);
    return SituacaoExibida{texto, cor, podeConciliar(situacao)};
}

} // namespace reconciliation
