#include "reconciliation/SituacaoExtrato.h"

namespace reconciliation {

std::optional<SituacaoExibida> situacaoExibida(const QString& situacao) {
    if (situacao == QLatin1String("A"))
        return SituacaoExibida{QStringLiteral("Aberto"), QColor(Qt::blue), true};
    if (situacao == QLatin1String("D"))
        return SituacaoExibida{QLatin1String(situacaoDivergente), QColor(Qt::red), true};
    if (situacao == QLatin1String("C"))
        return SituacaoExibida{QStringLiteral("Conciliado"), QColor(0x00, 0x80, 0x00), false};
    return std::nullopt;
}

} // namespace reconciliation
