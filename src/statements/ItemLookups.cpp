/*
 * Builds the SQL text of the entry editor's lookups. The functions hold no state and run nothing:
 * they return a statement whose column aliases are the titles the lookup window shows. The caller
 * picks the result by column position, so the order of the selected columns is part of the
 * contract. The account and cost-object statements change shape with the kind of chart of accounts
 * in use.
 */
#include "statements/ItemLookups.h"

#include "framework/lookup/LookupTitles.h"

#include <QStringList>

namespace statements {

namespace {

// The lookups' column titles; the lookup shows them translated.
const char* const codigo = QT_TRANSLATE_NOOP("framework::LookupTitle", "Código");
const char* const descricao = QT_TRANSLATE_NOOP("framework::LookupTitle", "Descrição");
const char* const razaoSocial = QT_TRANSLATE_NOOP("framework::LookupTitle", "Razão Social");

} // namespace

QString pesquisaHistoricoSql() {
    // Both titles go in through one arg call, which replaces the two markers in a single pass, so
    // a percent sign inside the first title cannot be taken for a marker.
    return QStringLiteral("SELECT /*PRG #6420*/ Codigo_Historico_Bancario AS %1,\n"
                          "       Descricao AS %2\n"
                          "  FROM ORVEX_FIN.HISTORICO_BANCARIO")
        .arg(framework::titleAlias(codigo), framework::titleAlias(descricao));
}

QString pesquisaEspecieSql() {
    // The second title is a fixed quoted alias; only the code's title is translated.
    return QStringLiteral("SELECT /*PRG #6420*/ Codigo_Especie_Movimento AS %1,\n"
                          "       Tipo AS \"D/C\"\n"
                          "  FROM ORVEX_FIN.ESPECIE_MOVIMENTO")
        .arg(framework::titleAlias(codigo));
}

QString pesquisaClienteSql() {
    // The name comes first here and the code second, so the caller asks for column 2 as its
    // result. Swapping the two would store a name as the client's key.
    return QStringLiteral("SELECT /*PRG # 6359*/ c.razao_social AS %1,\n"
                          "       c.codigo_cliente AS %2\n"
                          "  FROM orvex_fin.cliente c")
        .arg(framework::titleAlias(razaoSocial), framework::titleAlias(codigo));
}

QString pesquisaEmpenhoSql(bool unificado, int empresa) {
    // The inner query picks the active accounts of the financial type and names its columns by
    // title. Wrapping it as X lets the unified case add another table and a WHERE clause after it;
    // otherwise the text ends here.
    QStringList sql{
        QStringLiteral("SELECT /*PRG #6420*/ X.* FROM ("),
        QStringLiteral("  select e.codigo_empenho AS %1, e.descricao AS %2")
            .arg(framework::titleAlias(codigo), framework::titleAlias(descricao)),
        QStringLiteral("    from ORVEX_GER.EMPENHO e"),
        QStringLiteral("  where e.ativo = 1    And e.tipo_empenho_financeiro = 1 )X "),
    };
    // With company 7, an account is kept if its row in conta_contabil belongs to company 7 or to a
    // company that has 7 as a branch in filial. The last condition keeps accounts for which
    // possui_filhos gives 0. The join refers to the code column by its alias, so it must use the
    // same titleAlias as the inner query.
    if (unificado) {
        const QString e = QString::number(empresa);
        sql << QStringLiteral("         ,orvex_fis.conta_contabil cc ")
            << QStringLiteral("    WHERE X.%1 = cc.conta ").arg(framework::titleAlias(codigo))
            << QStringLiteral("      AND ((cc.codigo_empresa = %1) OR ").arg(e)
            << QStringLiteral("           (       codigo_empresa IN (SELECT e.codigo_empresa ")
            << QStringLiteral("                                        FROM orvex_fis.filial e ")
            << QStringLiteral("                                       WHERE e.codigo_empresa_filial"
                              " = %1))) ")
                   .arg(e)
            << QStringLiteral("      AND possui_filhos(cc.codigo_conta_contabil) = 0 ");
    }
    return sql.join(QLatin1Char('\n'));
}

QString pesquisaObjetoCustoSql(bool temConta, int unificado, qint64 conta,
                               qint64 codigoContaContabil) {
    // With separate charts the account's objects come from empenho_conta. The first arg call fills
    // the two titles, and the next one takes the lowest marker left, which is %3, for the account.
    if (temConta && unificado == 0)
        return QStringLiteral("SELECT /*PRG #6420*/ O.codigo_objeto_custo AS %1,\n"
                              "       O.descricao AS %2\n"
                              "  FROM orvex_ger.Objeto_custo O, orvex_ger.empenho_conta E\n"
                              "  where O.Ativo = 1    and O.codigo_objeto_custo ="
                              " E.codigo_objeto_custo    and E.codigo_empenho      = %3")
            .arg(framework::titleAlias(codigo), framework::titleAlias(descricao))
            .arg(conta);
    // The starting point for the remaining cases: the active cost objects, which is also the full
    // list shown when the entry has no account.
    QString sql = QStringLiteral("SELECT /*PRG #6420*/ O.codigo_objeto_custo AS %1,\n"
                                 "       O.descricao AS %2\n"
                                 "  FROM ORVEX_GER.OBJETO_CUSTO O\n"
                                 "  where O.Ativo = 1 ")
                      .arg(framework::titleAlias(codigo), framework::titleAlias(descricao));
    // The first marker takes the cost table's key and the second the account. With conta 100 and
    // codigoContaContabil 55, an object stays in the list if table 55 contains it and that table's
    // account is 100. A key of 0 adds no condition.
    if (temConta && unificado == 1 && codigoContaContabil > 0)
        sql += QStringLiteral(
                   "\n   AND exists (select 1 from orvex_fis.conta_contabil_objeto_custo co,"
                   " orvex_fis.conta_contabil cc,orvex_ger.empenho E "
                   "\n                where co.codigo_objeto_custo   = O.codigo_objeto_custo "
                   "\n                  and e.codigo_empenho         = cc.conta "
                   "\n                  and co.codigo_conta_contabil = cc.codigo_conta_contabil "
                   "\n                  and co.codigo_conta_contabil = %1"
                   "\n                  and E.Codigo_Empenho         = %2"
                   "\n) ")
                   .arg(codigoContaContabil)
                   .arg(conta);
    return sql;
}

} // namespace statements
