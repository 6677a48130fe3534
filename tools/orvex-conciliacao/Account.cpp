/*
 * Turns an account number typed for a company into one usable account, or into a CliError that
 * says why there is none. The company is tested first against the list the user may see, so a
 * withheld company is reported before an account is looked up. After that the kind of failure the
 * lookup reports picks the message.
 */
#include "Account.h"

#include "CliError.h"
#include "Text.h"

#include "db/Query.h"
#include "reconciliation/core/ConciliacaoSql.h"

namespace orvexcli {

namespace {

using reconciliation::ContaCorrente;
using reconciliation::ResolucaoConta;

// Q_Empresa: the companies the user may see.
bool empresaVisivel(db::Database& database, int empresa) {
    db::Query query;
    query.setDatabaseName(database.databaseName());
    query.setSql(reconciliation::empresaSql());
    query.open();
    for (query.first(); !query.eof(); query.next()) {
        if (query.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger() == empresa)
            return true;
    }
    // A company that does not exist and one withheld from the user end here alike, which is why
    // the caller's message names both.
    return false;
}

QString describe(const ContaCorrente& conta) {
    return tr("%1 %2 (banco %3, agência %4)")
        .arg(conta.numeroComDigito(), conta.nome, conta.codigoBanco, conta.codigoAgencia);
}

} // namespace

ContaCorrente resolveAccount(db::Database& database, int empresa, const QString& numero) {
    if (!empresaVisivel(database, empresa))
        throw CliError(tr("A empresa %1 não existe ou não é permitida ao usuário.").arg(empresa));
    const ResolucaoConta resolucao = reconciliation::resolveConta(database, numero, empresa);
    switch (resolucao.falha) {
    case ResolucaoConta::Falha::Nenhuma:
        break;
    case ResolucaoConta::Falha::NaoEncontrada:
        throw CliError(
            QCoreApplication::translate("modulo", "Conta não encontrada! Por favor, verifique!") +
            QLatin1Char(' ') + tr("(conta %1, empresa %2)").arg(numero).arg(empresa));
    case ResolucaoConta::Falha::Ambigua: {
        QStringList opcoes;
        // Each candidate is spelt with its digit, so the user can copy the right one into --conta.
        for (const ContaCorrente& conta : resolucao.opcoes)
            opcoes.append(describe(conta));
        throw CliError(tr("Mais de uma conta corrente da empresa %1 tem o número %2: %3. Informe "
                          "o número com o dígito (--conta NÚMERO-DÍGITO).")
                           .arg(empresa)
                           .arg(numero, opcoes.join(QStringLiteral("; "))));
    }
    case ResolucaoConta::Falha::Inativa:
        throw CliError(tr("A conta corrente %1 está inativa.").arg(describe(resolucao.conta)));
    }
    // Reached only after Falha::Nenhuma, since the other cases above throw.
    return resolucao.conta;
}

} // namespace orvexcli
