#include "statements/ItemLookups.h"

#include <QStringList>

namespace statements {

QString pesquisaHistoricoSql() {
    return QStringLiteral("SELECT /*PRG #6420*/ Codigo_Historico_Bancario AS \"Código\",\n"
                          "       Descricao AS \"Descrição\"\n"
                          "  FROM ORVEX_FIN.HISTORICO_BANCARIO");
}

QString pesquisaEspecieSql() {
    return QStringLiteral("SELECT /*PRG #6420*/ Codigo_Especie_Movimento AS \"Código\",\n"
                          "       Tipo AS \"D/C\"\n"
                          "  FROM ORVEX_FIN.ESPECIE_MOVIMENTO");
}

QString pesquisaClienteSql() {
    return QStringLiteral("SELECT /*PRG # 6359*/ c.razao_social AS \"Razão Social\",\n"
                          "       c.codigo_cliente AS \"Código\"\n"
                          "  FROM orvex_fin.cliente c");
}

QString pesquisaEmpenhoSql(bool unificado, int empresa) {
    QStringList sql{
        QStringLiteral("SELECT /*PRG #6420*/ X.* FROM ("),
        QStringLiteral("  select e.codigo_empenho AS \"Código\", e.descricao AS \"Descrição\""),
        QStringLiteral("    from ORVEX_GER.EMPENHO e"),
        QStringLiteral("  where e.ativo = 1    And e.tipo_empenho_financeiro = 1 )X "),
    };
    if (unificado) {
        const QString e = QString::number(empresa);
        sql << QStringLiteral("         ,orvex_fis.conta_contabil cc ")
            << QStringLiteral("    WHERE X.\"Código\" = cc.conta ")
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
    if (temConta && unificado == 0)
        return QStringLiteral("SELECT /*PRG #6420*/ O.codigo_objeto_custo AS \"Código\",\n"
                              "       O.descricao AS \"Descrição\"\n"
                              "  FROM orvex_ger.Objeto_custo O, orvex_ger.empenho_conta E\n"
                              "  where O.Ativo = 1    and O.codigo_objeto_custo ="
                              " E.codigo_objeto_custo    and E.codigo_empenho      = %1")
            .arg(conta);
    QString sql = QStringLiteral("SELECT /*PRG #6420*/ O.codigo_objeto_custo AS \"Código\",\n"
                                 "       O.descricao AS \"Descrição\"\n"
                                 "  FROM ORVEX_GER.OBJETO_CUSTO O\n"
                                 "  where O.Ativo = 1 ");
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

qint64 contaComoInteiro(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace statements
