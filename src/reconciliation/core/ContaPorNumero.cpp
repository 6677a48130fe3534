/*
 * Finds the current accounts of one company that carry a given number and resolves a typed number
 * to a single account. The count and the list bind the same two parameters through one helper. The
 * resolver builds on the list, not on the count: it tries the typed text as a plain number first,
 * then as number and digit, and reports a number it cannot accept in the result's falha.
 */
#include "reconciliation/core/ContaPorNumero.h"

#include "db/Query.h"
#include "reconciliation/core/ConciliacaoSql.h"

#include <QRegularExpression>

namespace reconciliation {

QString ContaCorrente::numeroComDigito() const {
    return digito.isEmpty() ? numero : numero + QLatin1Char('-') + digito;
}

namespace {

void vincula(db::Query& query, db::Database& database, const QStringList& sql,
             const QString& numero, double empresa) {
    query.setDatabaseName(database.databaseName());
    query.setSql(sql);
    query.setParam(QStringLiteral("CONTA"), numero);
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
}

} // namespace

int quantidadeContas(db::Database& database, const QString& numero, double empresa) {
    db::Query query;
    vincula(query, database, contagemContaSql(), numero, empresa);
    query.open();
    return int(query.fieldByName(QStringLiteral("QTDE")).asInteger());
}

QList<ContaCorrente> contasDoNumero(db::Database& database, const QString& numero, double empresa) {
    db::Query query;
    vincula(query, database, contasDoNumeroSql(), numero, empresa);
    query.open();
    QList<ContaCorrente> contas;
    for (query.first(); !query.eof(); query.next()) {
        const auto text = [&query](const char* field) {
            return query.fieldByName(QLatin1String(field)).asString();
        };
        ContaCorrente conta;
        conta.chave = query.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
        conta.numero = text("NUMERO_CONTA");
        conta.digito = text("DIGITO");
        conta.nome = text("NOME_CONTA");
        // Anything but exactly "S", an empty text included, reads as inactive.
        conta.ativa = text("ATIVA") == QLatin1String("S");
        conta.sequencialAgencia = query.fieldByName(QStringLiteral("SEQUENCIAL_AGENCIA")).asFloat();
        conta.codigoAgencia = text("CODIGO_AGENCIA");
        conta.nomeAgencia = text("NOME_AGENCIA");
        conta.codigoBanco = text("CODIGO_BANCO");
        conta.nomeBanco = text("NOME_BANCO");
        contas.append(conta);
    }
    return contas;
}

ResolucaoConta resolveConta(db::Database& database, const QString& numero, double empresa) {
    using Falha = ResolucaoConta::Falha;
    ResolucaoConta resolucao;
    QList<ContaCorrente> contas = contasDoNumero(database, numero, empresa);
    // "98765-4": the number with its digit, for a number several accounts carry.
    static const QRegularExpression comDigito(QStringLiteral("^(.+)-([^-]+)$"));
    // The split counts only when no account carries the whole text, so a number that itself
    // contains a hyphen wins. The first group is greedy, so the cut falls at the last hyphen:
    // "12-34-5" is looked up as "12-34" with digit "5".
    if (const QRegularExpressionMatch match = comDigito.match(numero);
        contas.isEmpty() && match.hasMatch()) {
        const QString digito = match.captured(2);
        for (const ContaCorrente& conta : contasDoNumero(database, match.captured(1), empresa)) {
            // Compared as text: "04" does not match "4". An account without a digit never matches,
            // as the pattern wants at least one character after the hyphen.
            if (conta.digito == digito)
                contas.append(conta);
        }
    }
    if (contas.isEmpty()) {
        resolucao.falha = Falha::NaoEncontrada;
    } else if (contas.size() > 1) {
        resolucao.falha = Falha::Ambigua;
        resolucao.opcoes = contas;
    } else {
        // Filled in before the active check, so a caller refusing an inactive account can still
        // name it.
        resolucao.conta = contas.constFirst();
        if (!resolucao.conta.ativa)
            resolucao.falha = Falha::Inativa;
    }
    return resolucao;
}

} // namespace reconciliation
