/*
 * Lists an account's statement days still marked A or D and reconciles them in date order, account
 * by account. The lists of all the accounts are read before the first reconciliation, which fixes
 * the total that the progress callback is told. A day that does not end reconciled stops its own
 * account and the run moves to the next one, whereas a false from the callback ends the whole run.
 */
#include "overview/core/DiasEmAberto.h"

#include "db/Database.h"
#include "db/IsoDates.h"
#include "db/Query.h"
#include "reconciliation/core/Conciliacao.h"

namespace overview {

QList<QDate> diasEmAberto(db::Database& database, double conta) {
    db::Query query;
    query.setDatabaseName(database.databaseName());
    // With no start date configured, MAX gives null and COALESCE falls back to the row's own date,
    // so the filter lets the row through.
    query.setSql({QStringLiteral("SELECT E.DATA_MOVIMENTO FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
                  QStringLiteral(" WHERE E.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
                  QStringLiteral("   AND E.SITUACAO IN ('A', 'D')"),
                  QStringLiteral("   AND E.DATA_MOVIMENTO >= COALESCE((SELECT MAX(O.DATA_INICIO_"
                                 "CONCILIACAO) FROM ORVEX.CONFIG_ORVEX O), E.DATA_MOVIMENTO)"),
                  QStringLiteral(" ORDER BY E.DATA_MOVIMENTO")});
    query.setParam(QStringLiteral("CONTA"), conta);
    query.open();
    QList<QDate> dias;
    for (query.first(); !query.eof(); query.next()) {
        const QVariant value = query.field(0).value();
        dias.append(value.typeId() == QMetaType::QDate
                        ? value.toDate()
                        : db::isoDate(QStringView(value.toString()).left(10)));
    }
    return dias;
}

QList<ResultadoDiasEmAberto> conciliaDiasEmAberto(db::Database& database,
                                                  const QList<double>& contas,
                                                  const Andamento& andamento) {
    QList<std::pair<double, QList<QDate>>> trabalho;
    int total = 0;
    for (double conta : contas) {
        trabalho.append({conta, diasEmAberto(database, conta)});
        total += int(trabalho.last().second.size());
    }
    QList<ResultadoDiasEmAberto> resultados;
    int feitos = 0;
    for (const auto& [conta, dias] : std::as_const(trabalho)) {
        ResultadoDiasEmAberto resultado;
        resultado.conta = conta;
        // Example: accounts with 5 and 3 days make a total of 8; if the first stops at its second
        // day, feitos is 2 and restantes 3, so the second account starts at 5 of 8.
        int restantes = int(dias.size());
        for (const QDate& dia : dias) {
            // The account under way is still reported, with parouEm null; the accounts after it
            // get no entry.
            if (andamento && !andamento(feitos, total)) {
                resultados.append(resultado);
                return resultados;
            }
            const reconciliation::ResultadoConciliacao r =
                reconciliation::concilia(database, conta, dia);
            ++feitos;
            --restantes;
            if (r.parada == reconciliation::ResultadoConciliacao::Parada::Nenhuma &&
                r.situacao == QLatin1String("C")) {
                ++resultado.conciliados;
                continue;
            }
            resultado.parouEm = dia;
            resultado.situacao = r.situacao;
            resultado.mensagem = r.mensagem;
            break;
        }
        // The days skipped after a stop count as done.
        feitos += restantes;
        resultados.append(resultado);
    }
    if (andamento)
        andamento(feitos, total);
    return resultados;
}

} // namespace overview
