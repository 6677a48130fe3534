/*
 * Supplies the SQL of the statement list window as lists of text lines; nothing is run here. The
 * result column names are a contract with the code that reads fields by name: the conference
 * header, for one, asks for DESCRICAO_SITUACAO, SALDO_FINAL_BANCO and RAZAO_SOCIAL. The list query
 * takes its select list and its grouping from one shared set of columns. The status and origin
 * words written in that query must stay the same as those marked for translation, or they lose
 * their translations.
 */
#include "statements/core/ExtratoSql.h"

#include <QCoreApplication>

namespace statements {

namespace {

// The words the queries below give, for the translation files.
[[maybe_unused]] const char* const palavras[] = {
    QT_TRANSLATE_NOOP("statements::PalavrasDoExtrato", "Aberto"),
    QT_TRANSLATE_NOOP("statements::PalavrasDoExtrato", "Divergente"),
    QT_TRANSLATE_NOOP("statements::PalavrasDoExtrato", "Conciliado"),
    QT_TRANSLATE_NOOP("statements::PalavrasDoExtrato", "Automático"),
    QT_TRANSLATE_NOOP("statements::PalavrasDoExtrato", "Manual")};

} // namespace

namespace {

// The header, bank, agency and account columns every level carries.
const QStringList cabecalho{
    QStringLiteral("ID_EXTRATO_BANCARIO"),
    QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
    QStringLiteral("DATA_CRIACAO"),
    QStringLiteral("USUARIO_CRIACAO"),
    QStringLiteral("DATA_MOVIMENTO"),
    QStringLiteral("SITUACAO"),
    QStringLiteral("ORIGEM"),
    QStringLiteral("DATA_CONCILIACAO"),
    QStringLiteral("USUARIO_CONCILIACAO"),
    QStringLiteral("CODIGO_BANCO"),
    QStringLiteral("NOME_BANCO"),
    QStringLiteral("CODIGO_AGENCIA"),
    QStringLiteral("NOME_AGENCIA"),
    QStringLiteral("NUMERO_CONTA"),
    QStringLiteral("DIGITO"),
    QStringLiteral("NOME_CONTA"),
    QStringLiteral("DESCRICAO_SITUACAO"),
    QStringLiteral("SALDO_FINAL_BANCO"),
};

// Puts the indent before each name and a comma and line break between names, so the result is one
// list element holding many lines. There is no comma after the last name: a caller that adds more
// columns appends it, while the GROUP BY uses the text as it is.
QString colunas(const QString& indent) {
    return indent + cabecalho.join(QStringLiteral(",\n") + indent);
}

} // namespace

// Oracle's outer joins are LEFT JOINs and its DECODE and NVL are CASE and
// COALESCE, so that one text serves both backends. The dates go through
// COALESCE so that SQLite, whose date columns are declared as text, types
// them by their values.
QStringList listaSql() {
    // Groups in two steps because debit and credit depend on the species type. The inner query
    // gives one row per statement and type, with the sum in one amount column and 0 in the other;
    // the query around it adds those rows into one per statement. Entries of 100 and 50 in debit
    // and 30 in credit first give the rows (2, 150, 0) and (1, 0, 30), then the single row (3,
    // 150, 30) of count, debit and credit.
    QStringList sql;
    sql << QStringLiteral("SELECT *") << QStringLiteral("  FROM (SELECT");
    sql << colunas(QStringLiteral("       ")) + QStringLiteral(",");
    // The LEFT JOINs keep a statement without entries in the list, with a count of 0 and zero
    // totals. An entry without a species is counted but adds to neither total. EXTRATO_BANCARIO
    // stands last in the comma list because a JOIN binds tighter than a comma, so the ON clause
    // that follows can refer to EX but not to the tables before it. A null origin reads as Manual,
    // and both ends of the date range are included.
    sql << QStringLiteral("       SUM(LANCAMENTO) LANCAMENTO,")
        << QStringLiteral("       SUM(VALOR_DEBITO) VALOR_DEBITO,")
        << QStringLiteral("       SUM(VALOR_CREDITO) VALOR_CREDITO,")
        << QStringLiteral("       CASE COALESCE(ORIGEM,'M') WHEN 'M' THEN 'Manual' WHEN 'A' "
                          "THEN 'Automático' END DESC_ORIGEM")
        << QStringLiteral("  FROM (SELECT EX.ID_EXTRATO_BANCARIO,")
        << QStringLiteral("       EX.SEQUENCIAL_CONTA_CORRENTE,")
        << QStringLiteral("       COALESCE(EX.DATA_CRIACAO, NULL) DATA_CRIACAO,")
        << QStringLiteral("       EX.USUARIO_CRIACAO,")
        << QStringLiteral("       COALESCE(EX.DATA_MOVIMENTO, NULL) DATA_MOVIMENTO,")
        << QStringLiteral("       EX.SITUACAO,") << QStringLiteral("       EX.ORIGEM,")
        << QStringLiteral("       COALESCE(EX.DATA_CONCILIACAO, NULL) DATA_CONCILIACAO,")
        << QStringLiteral("       EX.USUARIO_CONCILIACAO,")
        << QStringLiteral("       BA.CODIGO_BANCO,") << QStringLiteral("       BA.NOME NOME_BANCO,")
        << QStringLiteral("       AG.CODIGO_AGENCIA,")
        << QStringLiteral("       AG.NOME NOME_AGENCIA,")
        << QStringLiteral("       CC.NUMERO_CONTA,") << QStringLiteral("       CC.DIGITO,")
        << QStringLiteral("       CC.NOME NOME_CONTA,")
        << QStringLiteral("       CASE EX.SITUACAO WHEN 'A' THEN 'Aberto' WHEN 'D' THEN "
                          "'Divergente' WHEN 'C' THEN 'Conciliado' END DESCRICAO_SITUACAO,")
        << QStringLiteral("       EX.SALDO_FINAL_BANCO,")
        << QStringLiteral("       COUNT(DISTINCT IT.ID_EXTRATO_BANCARIO_ITEM) LANCAMENTO,")
        << QStringLiteral(
               "       CASE ES.TIPO WHEN 'D' THEN SUM(IT.VALOR) ELSE 0 END VALOR_DEBITO,")
        << QStringLiteral(
               "       CASE ES.TIPO WHEN 'C' THEN SUM(IT.VALOR) ELSE 0 END VALOR_CREDITO")
        << QStringLiteral("  FROM ORVEX_FIN.BANCO BA,")
        << QStringLiteral("       ORVEX_FIN.AGENCIA AG,")
        << QStringLiteral("       ORVEX_FIN.CONTA_CORRENTE CC,")
        << QStringLiteral("       ORVEX_FIN.EXTRATO_BANCARIO EX")
        << QStringLiteral("  LEFT JOIN ORVEX_FIN.EXTRATO_BANCARIO_ITEM IT")
        << QStringLiteral("    ON EX.ID_EXTRATO_BANCARIO       = IT.ID_EXTRATO_BANCARIO")
        << QStringLiteral("  LEFT JOIN ORVEX_FIN.ESPECIE_MOVIMENTO ES")
        << QStringLiteral("    ON ES.CODIGO_ESPECIE_MOVIMENTO = IT.CODIGO_ESPECIE_MOVIMENTO")
        << QStringLiteral(" WHERE AG.CODIGO_BANCO              = BA.CODIGO_BANCO")
        << QStringLiteral("   AND CC.SEQUENCIAL_AGENCIA        = AG.SEQUENCIAL_AGENCIA")
        << QStringLiteral("   AND EX.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE")
        << QStringLiteral("   AND EX.DATA_MOVIMENTO        BETWEEN :DATA_INICIAL AND :DATA_FINAL")
        << QStringLiteral("   AND EX.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE")
        << QStringLiteral(" GROUP BY EX.ID_EXTRATO_BANCARIO, EX.SEQUENCIAL_CONTA_CORRENTE,")
        << QStringLiteral("          EX.DATA_CRIACAO, EX.USUARIO_CRIACAO, EX.DATA_MOVIMENTO,")
        << QStringLiteral("          EX.SITUACAO, EX.ORIGEM, EX.DATA_CONCILIACAO,")
        << QStringLiteral("          EX.USUARIO_CONCILIACAO, BA.CODIGO_BANCO, BA.NOME,")
        << QStringLiteral("          AG.CODIGO_AGENCIA, AG.NOME, CC.NUMERO_CONTA, CC.DIGITO,")
        << QStringLiteral("          CC.NOME, EX.SALDO_FINAL_BANCO, ES.TIPO) INTERNO");
    sql << QStringLiteral(" GROUP BY");
    // A column added to the shared list reaches this grouping and the select above together, but
    // it must also be written by hand into the innermost select and, unless it is an aggregate,
    // into that query's own GROUP BY. DESC_ORIGEM needs no entry here because it is derived from
    // ORIGEM, which is grouped.
    sql << colunas(QStringLiteral("          "));
    // The date is the only sort key, so statements of the same day have no fixed order among
    // themselves.
    sql << QStringLiteral(" ORDER BY DATA_MOVIMENTO) EXTRATOS");
    return sql;
}

// The movement date reaches the row as a day (the editor's date field and
// the new-row default hold no time), so no trunc() is needed, which
// PostgreSQL could not choose for an untyped parameter.
QStringList insereCabecalhoSql() {
    // The id is a parameter like the rest, so the row needs its key before the insert runs. The
    // creation date, creation user and final bank balance are not in the column list; this insert
    // leaves them to the database.
    return {
        QStringLiteral("insert into ORVEX_FIN.EXTRATO_BANCARIO"),
        QStringLiteral("  (ID_EXTRATO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA_MOVIMENTO, "
                       "SITUACAO, ORIGEM, DATA_CONCILIACAO, USUARIO_CONCILIACAO)"),
        QStringLiteral("values"),
        QStringLiteral("  (:ID_EXTRATO_BANCARIO, :SEQUENCIAL_CONTA_CORRENTE, "),
        QStringLiteral("   :DATA_MOVIMENTO, :SITUACAO, :ORIGEM, :DATA_CONCILIACAO, "),
        QStringLiteral("   :USUARIO_CONCILIACAO)"),
    };
}

// Writes all five columns each time, changed or not, so the row must carry current values for each
// of them. The movement date and the final bank balance are not in the set list: a change to
// either on an existing header is not stored by this statement. The key to search by is a
// parameter of its own, apart from the new values.
QStringList alteraCabecalhoSql() {
    return {
        QStringLiteral("update ORVEX_FIN.EXTRATO_BANCARIO"),
        QStringLiteral("set"),
        QStringLiteral("  SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("  SITUACAO = :SITUACAO,"),
        QStringLiteral("  ORIGEM = :ORIGEM,"),
        QStringLiteral("  DATA_CONCILIACAO = :DATA_CONCILIACAO,"),
        QStringLiteral("  USUARIO_CONCILIACAO = :USUARIO_CONCILIACAO"),
        QStringLiteral("where"),
        QStringLiteral("  ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO"),
    };
}

// Removes the header row alone. The entries in EXTRATO_BANCARIO_ITEM are not mentioned, so what
// becomes of them is settled outside this text.
QStringList excluiCabecalhoSql() {
    return {
        QStringLiteral("delete from ORVEX_FIN.EXTRATO_BANCARIO"),
        QStringLiteral("where"),
        QStringLiteral("  ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO"),
    };
}

// The code shows with two digits after a blank, as Oracle's to_char(n, '09')
// writes it.
QStringList empresaSql() {
    // Code 7 gives the label "( 07) " and code 12 gives "( 12) ", each followed by the company's
    // name. The label takes over the name razao_social, so the final ordering goes by the label,
    // code first, and the conference sheet prints the code with the name. A company without a row
    // in parametros drops out of the join, while a null lock setting counts as 0, not locked.
    return {
        QStringLiteral("select * from("),
        QStringLiteral("    select empresa.codigo_empresa,"),
        QStringLiteral("     '(' || ' ' || CASE WHEN empresa.codigo_empresa BETWEEN 0 AND 9 THEN "
                       "'0' ELSE '' END || empresa.codigo_empresa || ') ' || "
                       "empresa.razao_social razao_social,"),
        QStringLiteral("     coalesce(parametros.bloquear_alteracao_extrato_imp,0) "
                       "bloquear_alteracao_extrato_imp"),
        QStringLiteral("      from orvex_fis.empresa,"),
        QStringLiteral("           orvex_fin.parametros"),
        QStringLiteral("     where parametros.codigo_empresa = empresa.codigo_empresa"),
        QStringLiteral("       and permissao_empresa(empresa.codigo_empresa) = 1"),
        QStringLiteral(") empresas order by razao_social"),
    };
}

// The account, its agency and its bank are joined strictly and the account must be active, so the
// result can be empty even for an account that exists. In contadigito, number 12345 with digit 6
// gives "12345-6" and without a digit "12345"; the CASE is needed because outside Oracle joining a
// null to a text makes the whole text null.
QStringList contaSql() {
    return {
        QStringLiteral("select C.sequencial_conta_corrente,"),
        QStringLiteral("       C.numero_conta,"),
        QStringLiteral("       C.nome nome_conta,"),
        QStringLiteral("       C.numero_conta||CASE WHEN c.digito IS NULL THEN '' ELSE "
                       "'-'||c.digito END contadigito,"),
        QStringLiteral("       B.codigo_banco,"),
        QStringLiteral("       B.nome nome_banco,"),
        QStringLiteral("       A.codigo_agencia,"),
        QStringLiteral("       A.nome nome_agencia,"),
        QStringLiteral("       A.sequencial_agencia"),
        QStringLiteral("from orvex_fin.conta_corrente C,"),
        QStringLiteral("     orvex_fin.agencia A,"),
        QStringLiteral("     orvex_fin.banco B"),
        QStringLiteral("where C.sequencial_conta_corrente = :sequencial_conta_corrente"),
        QStringLiteral("  and A.sequencial_agencia = C.sequencial_agencia"),
        QStringLiteral("  and B.codigo_banco       = A.codigo_banco"),
        QStringLiteral("  and C.ativa              = 'S'"),
    };
}

// The strict join to especie_movimento drops entries without a species, so this can return fewer
// rows than the entry count in listaSql, which keeps them. The other joins are LEFT JOINs: an
// entry lacking a history, empenho or objeto de custo still appears, with a null description. The
// parameter fixes a single statement, so in effect the rows come in the order of their entry ids.
QStringList itensSql() {
    return {
        QStringLiteral("select /*prg #6420*/ ext.*"),
        QStringLiteral("  from ("),
        QStringLiteral("        select i.id_extrato_bancario_item,"),
        QStringLiteral("               i.id_extrato_bancario,"),
        QStringLiteral("               i.codigo_historico_bancario,"),
        QStringLiteral("               h.descricao descricao_hist_bancario,"),
        QStringLiteral("               i.documento,"),
        QStringLiteral("               i.valor,"),
        QStringLiteral("               i.id_movimento_gerado,"),
        QStringLiteral("               i.codigo_especie_movimento,"),
        QStringLiteral("               i.codigo_objeto_custo,"),
        QStringLiteral("               o.descricao descricao_objetocusto,"),
        QStringLiteral("               i.codigo_empenho,"),
        QStringLiteral("               e.descricao descricao_empenho,"),
        QStringLiteral("               em.compensacao"),
        QStringLiteral("          from orvex_fin.extrato_bancario_item i"),
        QStringLiteral("          join orvex_fin.especie_movimento     em"),
        QStringLiteral(
            "            on em.codigo_especie_movimento    = i.codigo_especie_movimento"),
        QStringLiteral("          left join orvex_ger.empenho          e"),
        QStringLiteral("            on e.codigo_empenho               = i.codigo_empenho"),
        QStringLiteral("          left join orvex_ger.objeto_custo     o"),
        QStringLiteral("            on o.codigo_objeto_custo          = i.codigo_objeto_custo"),
        QStringLiteral("          left join orvex_fin.historico_bancario h"),
        QStringLiteral(
            "            on h.codigo_historico_bancario    = i.codigo_historico_bancario"),
        QStringLiteral("         where i.id_extrato_bancario          = :id_extrato_bancario"),
        QStringLiteral("        order by i.id_extrato_bancario,"),
        QStringLiteral("                 i.id_extrato_bancario_item) ext"),
    };
}

} // namespace statements
