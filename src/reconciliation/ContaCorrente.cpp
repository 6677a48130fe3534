#include "reconciliation/ContaCorrente.h"

#include "db/Query.h"
#include "host/U_Funcoes.h"
#include "reconciliation/ConciliacaoSql.h"

namespace reconciliation {

int quantidadeContas(const QString& numero, const QVariant& empresa) {
    db::Query query;
    query.setSql(contagemContaSql());
    query.setParam(QStringLiteral("CONTA"), numero);
    query.setParam(QStringLiteral("CODIGO_EMPRESA"),
                   empresa.isNull() ? QVariant() : QVariant(empresa.toDouble()));
    query.open();
    return int(query.fieldByName(QStringLiteral("QTDE")).asInteger());
}

// The company key comes from the company list, never from typed text, so it
// may stand in the condition.
QVariant chaveConta(const QString& numero, const QVariant& empresa) {
    return host::BuscaValor(QStringLiteral("ORVEX_FIN.CONTA_CORRENTE"),
                            QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                            QStringLiteral("NUMERO_CONTA"),
                            QStringLiteral("codigo_empresa = '") +
                                QString::number(qRound64(empresa.toDouble())) + QStringLiteral("'"),
                            numero);
}

} // namespace reconciliation
