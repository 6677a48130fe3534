/*
 * Supplies the SQL that reads, inserts, updates and deletes the entries of a bank statement, as
 * lists of text lines. The functions hold no state and run nothing: the caller binds the named
 * parameters and executes the text. The query takes one statement's id and returns its entries
 * with columns joined from the history and species tables, while the write statements address the
 * entry table alone.
 */
#include "statements/core/ItemSql.h"

namespace statements {

// One text for both servers: CASE and COALESCE stand for the older
// server-specific forms.
QStringList itemSelectSql() {
    // The joins are inner, so an entry whose history or species code is null or unmatched does not
    // come back. The filter marker stands inside the WHERE clause: text put there has to start
    // with AND and can use the aliases H, EM and I. Left alone, it is a plain SQL comment. A null
    // ORIGEM reads as 'M' and so as 'Manual'.
    return {
        QStringLiteral("SELECT /*PRG #6420*/ *"),
        QStringLiteral("  FROM ("),
        QStringLiteral("        SELECT I.ID_EXTRATO_BANCARIO_ITEM,"),
        QStringLiteral("               I.ID_EXTRATO_BANCARIO,"),
        QStringLiteral("               I.CODIGO_HISTORICO_BANCARIO,"),
        QStringLiteral("               I.DOCUMENTO,"),
        QStringLiteral("               I.VALOR,"),
        QStringLiteral("               I.ID_MOVIMENTO_GERADO,"),
        QStringLiteral("               I.CODIGO_ESPECIE_MOVIMENTO,"),
        QStringLiteral("               I.CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("               I.CODIGO_EMPENHO,"),
        QStringLiteral("               H.DESCRICAO,"),
        QStringLiteral("               EM.COMPENSACAO,"),
        QStringLiteral("               COALESCE(I.ORIGEM,'M') ORIGEM,"),
        QStringLiteral("               CASE COALESCE(I.ORIGEM,'M') WHEN 'M' THEN 'Manual'"
                       " WHEN 'A' THEN 'Automático' END DESC_ORIGEM,"),
        QStringLiteral("               I.CODIGO_CLIENTE"),
        QStringLiteral("          FROM ORVEX_FIN.HISTORICO_BANCARIO H,"),
        QStringLiteral("               ORVEX_FIN.ESPECIE_MOVIMENTO EM,"),
        QStringLiteral("               ORVEX_FIN.EXTRATO_BANCARIO_ITEM I"),
        QStringLiteral("         WHERE H.CODIGO_HISTORICO_BANCARIO = I.CODIGO_HISTORICO_BANCARIO"),
        QStringLiteral("           AND EM.CODIGO_ESPECIE_MOVIMENTO = I.CODIGO_ESPECIE_MOVIMENTO"),
        QStringLiteral("           AND I.ID_EXTRATO_BANCARIO       = :ID_EXTRATO_BANCARIO"),
        QStringLiteral("           /*FILTRO*/"),
        QStringLiteral("       ) X"),
        QStringLiteral(" ORDER BY ID_EXTRATO_BANCARIO_ITEM"),
    };
}

// ORIGEM is not among the columns, so a new row takes the table's default for it. The entry's own
// id has to be bound by the caller. The amount is rounded by the server: 10.126 is stored as
// 10.13.
QStringList itemInsertSql() {
    return {
        QStringLiteral("insert into /*PRG #6420*/ ORVEX_FIN.EXTRATO_BANCARIO_ITEM"),
        QStringLiteral(
            "  (ID_EXTRATO_BANCARIO_ITEM, ID_EXTRATO_BANCARIO, CODIGO_HISTORICO_BANCARIO,"),
        QStringLiteral("   DOCUMENTO, VALOR, CODIGO_ESPECIE_MOVIMENTO, CODIGO_EMPENHO,"),
        QStringLiteral("   CODIGO_OBJETO_CUSTO, CODIGO_CLIENTE)"),
        QStringLiteral("values"),
        QStringLiteral(
            "  (:ID_EXTRATO_BANCARIO_ITEM, :ID_EXTRATO_BANCARIO, :CODIGO_HISTORICO_BANCARIO,"),
        QStringLiteral("   :DOCUMENTO,"),
        QStringLiteral("   round(:VALOR,2),"),
        QStringLiteral("   :CODIGO_ESPECIE_MOVIMENTO, :CODIGO_EMPENHO,"),
        QStringLiteral("   :CODIGO_OBJETO_CUSTO, :CODIGO_CLIENTE)"),
    };
}

// The key columns are matched but not set, so an edit cannot move an entry to another statement.
// No match updates zero rows without an SQL error.
QStringList itemModifySql() {
    return {
        QStringLiteral("update /*PRG #6420*/ ORVEX_FIN.EXTRATO_BANCARIO_ITEM"),
        QStringLiteral("set"),
        QStringLiteral("  CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,"),
        QStringLiteral("  DOCUMENTO = :DOCUMENTO,"),
        QStringLiteral("  VALOR = round(:VALOR,2),"),
        QStringLiteral("  CODIGO_ESPECIE_MOVIMENTO = :CODIGO_ESPECIE_MOVIMENTO,"),
        QStringLiteral("  CODIGO_EMPENHO = :CODIGO_EMPENHO,"),
        QStringLiteral("  CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("  CODIGO_CLIENTE = :CODIGO_CLIENTE"),
        QStringLiteral("where"),
        QStringLiteral("  ID_EXTRATO_BANCARIO_ITEM = :OLD_ID_EXTRATO_BANCARIO_ITEM and"),
        QStringLiteral("  ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO"),
    };
}

// Both ids have to match: an entry id paired with another statement's id deletes nothing.
QStringList itemDeleteSql() {
    return {
        QStringLiteral("delete from /*PRG #6420*/ ORVEX_FIN.EXTRATO_BANCARIO_ITEM"),
        QStringLiteral("where"),
        QStringLiteral("  ID_EXTRATO_BANCARIO_ITEM = :OLD_ID_EXTRATO_BANCARIO_ITEM and"),
        QStringLiteral("  ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO"),
    };
}

} // namespace statements
