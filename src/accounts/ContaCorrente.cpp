#include "accounts/ContaCorrente.h"

#include "db/Query.h"
#include "host/U_Funcoes.h"
#include "reconciliation/core/ContaPorNumero.h"

namespace accounts {

// Without a company no account matches, as a null key matches none.
int quantidadeContas(const QString& numero, const QVariant& empresa) {
    if (empresa.isNull())
        return 0;
    const db::Query dataBase; // Data_Base
    return reconciliation::quantidadeContas(dataBase.database(), numero, empresa.toDouble());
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

} // namespace accounts
