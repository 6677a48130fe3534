#pragma once

#include "db/Dialect.h"

#include <QString>

namespace reconciliation {

// The reconciliation window's balance query (Q_Saldo) as both backends run
// it: the balances of account :CONTA on day :DATA, one row. Each branch fills
// some columns and puts 0 in the others, so every outer sum simply adds the
// branches up; a branch that finds nothing gives nulls that the sums skip.
// The outstanding payments of the third and fourth branches are summed in
// two disjoint halves (not reconciled; reconciled after the day) so that
// each half finds its rows through an index: SQLite uses no index for "<>"
// inside an OR. An old day must not read every movement reconciled since:
// the post-dated cheques are found among those with a due date (which both
// forms of the parameter require), the reversed ones from their reversals
// (CROSS JOIN: SQLite keeps that order).
inline const char* const saldoQuery = R"(SELECT SUM(SALDO_ANTERIOR) SALDO_ANTERIOR,
       SUM(VALOR_DEBITO) VALOR_DEBITO,
       SUM(VALOR_CREDITO) VALOR_CREDITO,
       (SUM(SALDO_ANTERIOR) - SUM(VALOR_DEBITO) + SUM(VALOR_CREDITO)) SALDO_ATUAL,
       (SUM(SALDO_ANTERIOR) - SUM(VALOR_DEBITO) + SUM(VALOR_CREDITO) + SUM(CHEQUES_PRE) + SUM(CHEQUES_ESTORNADOS)) SALDO_SEM_CHEQUE_PRE,
       (SUM(SALDO_ANTERIOR) - SUM(VALOR_DEBITO_EXTRATO) + SUM(VALOR_CREDITO_EXTRATO) + VALOR_NAO_COMPENSADO(:CONTA, :DATA) ) SALDO_BANCO
  FROM (SELECT SALDO_ANTERIOR(:CONTA,:DATA) SALDO_ANTERIOR,
               0 VALOR_DEBITO, 0 VALOR_CREDITO, 0 CHEQUES_PRE, 0 CHEQUES_ESTORNADOS,
               0 VALOR_DEBITO_EXTRATO, 0 VALOR_CREDITO_EXTRATO
          FROM DUAL
        UNION ALL
        SELECT 0 SALDO_ANTERIOR,
               COALESCE(SALDO_CONTA.VALOR_DEBITO,0) VALOR_DEBITO,
               COALESCE(SALDO_CONTA.VALOR_CREDITO,0) VALOR_CREDITO,
               0, 0, 0, 0
          FROM ORVEX_FIN.SALDO_CONTA
         WHERE TRUNC(SALDO_CONTA.DATA) = :DATA
           AND SALDO_CONTA.SEQUENCIAL_CONTA_CORRENTE = :CONTA
        UNION ALL
        SELECT 0, 0, 0,
               SUM(M.VALOR) CHEQUES_PRE,
               0, 0, 0
          FROM ORVEX_FIN.MOVIMENTO_BANCARIO M,
               ORVEX_FIN.ESPECIE_MOVIMENTO E,
               ORVEX_FIN.CONTA_CORRENTE CC,
               ORVEX_FIN.PARAMETROS P
         WHERE E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO
           AND CC.CODIGO_EMPRESA = P.CODIGO_EMPRESA
           AND M.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE
           AND E.TIPO = 'D'
           AND E.COMPENSACAO = 1
           AND M.SITUACAO <> 'C'
           AND M.SEQUENCIAL_CONTA_CORRENTE = :CONTA
           AND %1 <= :DATA
           AND M.DATA_VENCIMENTO IS NOT NULL
           AND ((P.FORMA_SALDO_SEM_CHEQUE_PRE = 'V' AND TRUNC(M.DATA_VENCIMENTO) > :DATA) OR (P.FORMA_SALDO_SEM_CHEQUE_PRE = 'C' AND M.DATA_VENCIMENTO IS NOT NULL))
           AND NOT EXISTS (SELECT 1
                             FROM ORVEX_FIN.ESTORNO_PAGAMENTO E
                            WHERE E.ID_MOVIMENTO_ESTORNADO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
                              AND E.DATA <= :DATA)
        UNION ALL
        SELECT 0, 0, 0,
               SUM(M.VALOR) CHEQUES_PRE,
               0, 0, 0
          FROM ORVEX_FIN.MOVIMENTO_BANCARIO M,
               ORVEX_FIN.ESPECIE_MOVIMENTO E,
               ORVEX_FIN.CONTA_CORRENTE CC,
               ORVEX_FIN.PARAMETROS P
         WHERE E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO
           AND CC.CODIGO_EMPRESA = P.CODIGO_EMPRESA
           AND M.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE
           AND E.TIPO = 'D'
           AND E.COMPENSACAO = 1
           AND M.SITUACAO = 'C' AND %2 > :DATA
           AND M.SEQUENCIAL_CONTA_CORRENTE = :CONTA
           AND %1 <= :DATA
           AND M.DATA_VENCIMENTO IS NOT NULL
           AND ((P.FORMA_SALDO_SEM_CHEQUE_PRE = 'V' AND TRUNC(M.DATA_VENCIMENTO) > :DATA) OR (P.FORMA_SALDO_SEM_CHEQUE_PRE = 'C' AND M.DATA_VENCIMENTO IS NOT NULL))
           AND NOT EXISTS (SELECT 1
                             FROM ORVEX_FIN.ESTORNO_PAGAMENTO E
                            WHERE E.ID_MOVIMENTO_ESTORNADO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
                              AND E.DATA <= :DATA)
        UNION ALL
        SELECT 0, 0, 0, 0,
               SUM(M.VALOR) CHEQUES_ESTORNADOS,
               0, 0
          FROM ORVEX_FIN.MOVIMENTO_BANCARIO M,
               ORVEX_FIN.ESPECIE_MOVIMENTO E
         WHERE E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO
           AND E.TIPO = 'D'
           AND E.COMPENSACAO = 1
           AND M.SITUACAO <> 'C'
           AND M.SEQUENCIAL_CONTA_CORRENTE = :CONTA
           AND %1 <= :DATA
           AND M.SEQUENCIAL_MOVIMENTO_BANCARIO IN (SELECT E.ID_MOVIMENTO_ESTORNADO
                                                     FROM ORVEX_FIN.ESTORNO_PAGAMENTO E
                                                    WHERE E.DATA <= :DATA)
        UNION ALL
        SELECT 0, 0, 0, 0,
               SUM(M.VALOR) CHEQUES_ESTORNADOS,
               0, 0
          FROM (SELECT DISTINCT R.ID_MOVIMENTO_ESTORNADO
                  FROM ORVEX_FIN.ESTORNO_PAGAMENTO R
                 WHERE R.DATA <= :DATA) R
         CROSS JOIN ORVEX_FIN.MOVIMENTO_BANCARIO M,
               ORVEX_FIN.ESPECIE_MOVIMENTO E
         WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.ID_MOVIMENTO_ESTORNADO
           AND E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO
           AND E.TIPO = 'D'
           AND E.COMPENSACAO = 1
           AND M.SITUACAO = 'C' AND %2 > :DATA
           AND M.SEQUENCIAL_CONTA_CORRENTE = :CONTA
           AND %1 <= :DATA
        UNION ALL
        SELECT 0, 0, 0, 0, 0,
               SUM(V.VALOR_DEBITO) VALOR_DEBITO_EXTRATO,
               SUM(V.VALOR_CREDITO) VALOR_CREDITO_EXTRATO
          FROM (SELECT CASE WHEN E.TIPO = 'D' THEN M.VALOR ELSE 0 END VALOR_DEBITO,
                       CASE WHEN E.TIPO = 'C' THEN M.VALOR ELSE 0 END VALOR_CREDITO
                  FROM ORVEX_FIN.MOVIMENTO_BANCARIO M,
                       ORVEX_FIN.HISTORICO_BANCARIO H,
                       ORVEX_FIN.ESPECIE_MOVIMENTO E,
                       ORVEX_FIN.AGENCIA A,
                       ORVEX_FIN.CONTA_CORRENTE C
                 WHERE H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO
                   AND E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO
                   AND M.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE
                   AND C.SEQUENCIAL_CONTA_CORRENTE = :CONTA
                   AND A.SEQUENCIAL_AGENCIA        = C.SEQUENCIAL_AGENCIA
                   AND E.COMPENSACAO               = 0
                   AND %1                      = :DATA
                UNION ALL
                SELECT CASE WHEN E.TIPO = 'D' THEN M.VALOR ELSE 0 END VALOR_DEBITO,
                       CASE WHEN E.TIPO = 'C' THEN M.VALOR ELSE 0 END VALOR_CREDITO
                  FROM ORVEX_FIN.MOVIMENTO_BANCARIO M,
                       ORVEX_FIN.HISTORICO_BANCARIO H,
                       ORVEX_FIN.ESPECIE_MOVIMENTO E,
                       ORVEX_FIN.AGENCIA A,
                       ORVEX_FIN.CONTA_CORRENTE C
                 WHERE H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO
                   AND E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO
                   AND M.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE
                   AND C.SEQUENCIAL_CONTA_CORRENTE = :CONTA
                   AND A.SEQUENCIAL_AGENCIA        = C.SEQUENCIAL_AGENCIA
                   AND E.COMPENSACAO               = 1
                   AND %2          = :DATA) V) X)";

// The days of a movement and of its reconciliation (%1, %2 above) in the
// dialect's form, which its indexes on days serve.
inline QString saldoQueryText(const db::Dialect& dialect) {
    return QString::fromLatin1(saldoQuery)
        .arg(dialect.dayOf(QStringLiteral("M.DATA")),
             dialect.dayOf(QStringLiteral("M.DATA_CONCILIACAO")));
}

} // namespace reconciliation
