/*
 * Builds the SQL text for the reconciliation and its company and account lookups. Most queries are
 * lists of lines with named parameters, while pesquisaContaSql joins one string because its column
 * titles are translated at run time. Callers bind parameters and read columns by the names written
 * here, so renaming either side alone breaks the pair.
 */
#include "reconciliation/core/ConciliacaoSql.h"
#include "reconciliation/core/Conciliacao.h"

namespace reconciliation {

// The code shows with two digits after a blank, as Oracle's to_char(n, '09')
// writes it; the CASE keeps the text the same on both backends.
QStringList empresaSql() {
    // Code 7 reads "( 07) " before the name, 12 reads "( 12) " and 100 reads "( 100) ". The sort
    // is on this built text, so 100 comes before 12. Companies for which permissao_empresa does
    // not return 1 are left out.
    return {
        QStringLiteral("select codigo_empresa,"),
        QStringLiteral("       '(' || ' ' || CASE WHEN codigo_empresa BETWEEN 0 AND 9 THEN '0' "
                       "ELSE '' END || codigo_empresa || ') ' || razao_social razao_social"),
        QStringLiteral("from orvex_fis.empresa"),
        QStringLiteral("where permissao_empresa(empresa.codigo_empresa) = 1"),
        QStringLiteral("order by 2"),
    };
}

QStringList contaSql() {
    // The joins are inner: an inactive account, or one whose agency or bank is not found, gives no
    // row at all.
    return {
        QStringLiteral("select C.sequencial_conta_corrente,"),
        QStringLiteral("       C.numero_conta,"),
        QStringLiteral("       C.nome nome_conta,"),
        QStringLiteral("       B.codigo_banco,"),
        QStringLiteral("       B.nome nome_banco,"),
        QStringLiteral("       A.codigo_agencia,"),
        QStringLiteral("       A.nome nome_agencia"),
        QStringLiteral("from orvex_fin.conta_corrente C,"),
        QStringLiteral("     orvex_fin.agencia A,"),
        QStringLiteral("     orvex_fin.banco B"),
        QStringLiteral("where C.sequencial_conta_corrente = :sequencial_conta_corrente"),
        QStringLiteral("and A.sequencial_agencia = C.sequencial_agencia"),
        QStringLiteral("and B.codigo_banco       = A.codigo_banco"),
        QStringLiteral("and C.ativa              = 'S'"),
    };
}

QStringList logConciliacaoSql() {
    // The history table is joined once for each side. Both joins are outer because a divergence
    // may have one side only, and an inner join would drop exactly those rows.
    return {
        QStringLiteral("SELECT l.codigo_historico_extrato,"),
        QStringLiteral("       he.descricao descricao_historico_extrato,"),
        QStringLiteral("       l.codigo_historico_movimento,"),
        QStringLiteral("       hm.descricao descricao_historico_movimento,"),
        QStringLiteral("       l.valor_extrato,"),
        QStringLiteral("       l.valor_movimento,"),
        QStringLiteral("       l.documento_extrato,"),
        QStringLiteral("       l.documento_movimento"),
        QStringLiteral("FROM orvex_fin.log_conciliacao l"),
        QStringLiteral("LEFT JOIN orvex_fin.historico_bancario he"),
        QStringLiteral("  ON l.codigo_historico_extrato = he.codigo_historico_bancario"),
        QStringLiteral("LEFT JOIN orvex_fin.historico_bancario hm"),
        QStringLiteral("  ON l.codigo_historico_movimento = hm.codigo_historico_bancario"),
    };
}

// The day is bound without its time and the routine keeps only the day, so
// no trunc() is needed, which PostgreSQL could not choose for an untyped
// parameter.
QStringList conciliacaoSql() {
    // The routine is called through a select but run for its effects: executaConciliacao uses
    // execSQL and reads no result.
    return {QStringLiteral("select gera_conciliacao(:sq, :data) from dual")};
}

QStringList contagemContaSql() {
    // Inactive accounts count too. :CONTA is one bound value despite the IN, so a text such as
    // "1,2" is compared whole and not split into two numbers.
    return {
        QStringLiteral("SELECT COUNT(1) QTDE"),
        QStringLiteral("FROM ORVEX_FIN.CONTA_CORRENTE C,"),
        QStringLiteral("ORVEX_FIN.AGENCIA A"),
        QStringLiteral("WHERE C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA"),
        QStringLiteral("AND C.NUMERO_CONTA IN (:CONTA)"),
        QStringLiteral("AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

QStringList contasDoNumeroSql() {
    // Filters by number and company as contagemContaSql does, and keeps inactive accounts, with
    // ATIVA to tell them apart. The bank join is outer, so an agency without a bank still yields
    // its account, with null bank columns. Sorting by the key keeps the order stable when several
    // accounts share the number.
    return {
        QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("       C.NUMERO_CONTA,"),
        QStringLiteral("       C.DIGITO,"),
        QStringLiteral("       C.NOME NOME_CONTA,"),
        QStringLiteral("       C.ATIVA,"),
        QStringLiteral("       A.SEQUENCIAL_AGENCIA,"),
        QStringLiteral("       A.CODIGO_AGENCIA,"),
        QStringLiteral("       A.NOME NOME_AGENCIA,"),
        QStringLiteral("       B.CODIGO_BANCO,"),
        QStringLiteral("       B.NOME NOME_BANCO"),
        QStringLiteral("FROM ORVEX_FIN.CONTA_CORRENTE C"),
        QStringLiteral("JOIN ORVEX_FIN.AGENCIA A ON C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA"),
        QStringLiteral("LEFT JOIN ORVEX_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"),
        QStringLiteral("WHERE C.NUMERO_CONTA IN (:CONTA)"),
        QStringLiteral("AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("ORDER BY C.SEQUENCIAL_CONTA_CORRENTE"),
    };
}

QStringList situacaoSql() {
    // trunc drops the stored time, so a statement saved at 14:30 is still found by its day; :data
    // must therefore carry no time of its own.
    return {
        QStringLiteral("select situacao"),
        QStringLiteral("from orvex_fin.extrato_bancario"),
        QStringLiteral("where sequencial_conta_corrente = :conta"),
        QStringLiteral("and trunc(data_movimento) = :data"),
    };
}

QStringList extratosNaoConciliadosSql() {
    // The range includes the start date and excludes the day itself, so the statement being
    // reconciled does not block its own run. If the configured start is null or has no row, the
    // comparison is unknown and the count is 0. The subquery may return one row at most.
    return {
        QStringLiteral(" SELECT count(*) ExtratosNaoConciados"),
        QStringLiteral("FROM orvex_fin.extrato_bancario e"),
        QStringLiteral("WHERE e.data_movimento < :data_movimento"),
        QStringLiteral(
            "AND e.data_movimento >= (select data_inicio_conciliacao from orvex.config_orvex)"),
        QStringLiteral("AND e.sequencial_conta_corrente = :sequencial_conta_corrente"),
        QStringLiteral("AND e.situacao <> 'C'"),
    };
}

namespace {

// A column title of the lookup, in the session's language.
QString titulo(const QString& text) {
    // Inside a quoted SQL identifier a double quote is written twice; undoubled, one in a
    // translation would end the title early. For example, Conta "A" becomes "Conta ""A""".
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString pesquisaContaSql(int empresa, bool numeroInformado) {
    // The three titles go through a single arg call, which replaces the markers in one pass, so a
    // "%2" inside a translated title is left as it is. The company is an int, so joining it to the
    // text can add nothing but a number.
    QString sql = QStringLiteral("SELECT c.NUMERO_CONTA %1, c.nome %2, a.nome %3, "
                                 "C.SEQUENCIAL_CONTA_CORRENTE \"ID\" ")
                      .arg(titulo(Texto::tr("Número Conta")), titulo(Texto::tr("Nome")),
                           titulo(Texto::tr("Agência"))) +
                  QStringLiteral("FROM orvex_fin.conta_corrente c, orvex_fin.agencia a "
                                 "WHERE a.sequencial_agencia = c.sequencial_agencia "
                                 "AND c.ativa = 'S' AND c.codigo_empresa = ") +
                  QString::number(empresa);
    // The parameter exists in the text only in this case, so the caller binds it only when it
    // passed numeroInformado as true. Without it the lookup lists every active account of the
    // company that has an agency.
    if (numeroInformado)
        sql += QStringLiteral(" AND c.numero_conta = :") + QLatin1String(pesquisaContaParametro);
    return sql;
}

} // namespace reconciliation
