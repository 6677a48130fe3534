/*
 * Renders one resolved account as a JSON object with fixed keys and as a line of text, both taking
 * the number from numeroComDigito() so that the two reports spell it alike.
 */
#include "AccountJson.h"

#include "Text.h"

namespace orvexcli {

QJsonObject accountJson(const reconciliation::ContaCorrente& conta) {
    return {{QStringLiteral("chave"), conta.chave},
            {QStringLiteral("numero"), conta.numeroComDigito()},
            {QStringLiteral("nome"), conta.nome},
            {QStringLiteral("banco"), conta.codigoBanco},
            {QStringLiteral("agencia"), conta.codigoAgencia}};
}

QString accountText(const reconciliation::ContaCorrente& conta, int empresa) {
    return tr("Conta %1 %2 (banco %3, agência %4), empresa %5")
        .arg(conta.numeroComDigito(), conta.nome, conta.codigoBanco, conta.codigoAgencia)
        .arg(empresa);
}

} // namespace orvexcli
