/*
 * Builds the SQL texts of the review as lists of lines, over the staging table that importcore
 * names for the dialect. They list the days, list the lines of one day, rewrite a history and sum
 * up the import. Column aliases and parameter names are a contract with the review window, which
 * uses them by name.
 */
#include "import/review/ReviewSql.h"

#include "import/core/ImportSql.h"

namespace importreview {

// Grouping leaves one row per day however many lines it has, and the numbering follows the order
// of the result: three days give TabIndex 1, 2 and 3.
QStringList dataInconsistenciasSql(const db::Dialect& dialect) {
    return {
        QStringLiteral("select tabela.data_lancamento  data"),
        QStringLiteral(",       row_number() over (order by tabela.data_lancamento) TabIndex"),
        QStringLiteral("  from (select t.data_lancamento"),
        QStringLiteral("          from ") + importcore::stagedLinesTable(dialect) +
            QStringLiteral(" t"),
        QStringLiteral("         group by t.data_lancamento) tabela"),
        QStringLiteral(" order by tabela.data_lancamento"),
    };
}

// The text from tipoPorExtenso leaves its case expression open; the line after it adds the else
// branch and the end.
QStringList movimentoExtratoSql(const db::Dialect& dialect) {
    return QStringList{
               QStringLiteral(
                   "select t.banco, t.conta, t.digito_conta, t.data_lancamento, t.valor,"),
               QStringLiteral("       t.tipo,"),
               QStringLiteral("       ") + importcore::tipoPorExtenso(QStringLiteral("t.tipo")),
               QStringLiteral("            else t.tipo end desc_tipo,"),
               QStringLiteral("       t.historico, t.numero_documento,"),
           } +
           importcore::lineKeyColumns() +
           QStringList{
               QStringLiteral("  from ") + importcore::stagedLinesTable(dialect) +
                   QStringLiteral(" t"),
               QStringLiteral(" where t.data_lancamento = :data_movimento"),
               // Read a packet at a time: lines alike in every shown value
               // and key still come in one order.
               QStringLiteral(
                   " order by t.tipo, coalesce(t.numero_documento, ''), t.historico, t.valor,"),
               QStringLiteral("          t.banco, t.agencia, t.conta, t.digito_conta"),
           };
}

// The old_ parameters carry the values before the edit. Without coalesce a null document or
// history would match nothing, as null = null is not true in SQL.
QStringList updMovimentoExtratoSql(const db::Dialect& dialect) {
    return {
        QStringLiteral("update ") + importcore::stagedLinesTable(dialect),
        QStringLiteral("   set historico = :historico"),
        QStringLiteral(
            " where coalesce(numero_documento, '') = coalesce(:old_numero_documento, '')"),
        QStringLiteral("   and coalesce(historico, '')        = coalesce(:old_historico, '')"),
        QStringLiteral("   and data_lancamento  = :old_data_lancamento"),
        QStringLiteral("   and conta            = :old_conta"),
        QStringLiteral("   and banco            = :old_banco "),
    };
}

// Debits of 10 and 5 and a credit of 25 give 15, 25 and 3. A sum over no matching line is null,
// hence the outer coalesce to 0.
QStringList totalSql(const db::Dialect& dialect) {
    return {
        QStringLiteral("select coalesce(sum(case when t.tipo = 'D' then t.valor end), 0)"
                       " TOTAL_DEBITO,"),
        QStringLiteral("       coalesce(sum(case when t.tipo = 'C' then t.valor end), 0)"
                       " TOTAL_CREDITO,"),
        QStringLiteral("       count(*) QTDE_LANCAMENTO"),
        QStringLiteral("  from ") + importcore::stagedLinesTable(dialect) + QStringLiteral(" t"),
    };
}

} // namespace importreview
