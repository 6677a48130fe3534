/*
 * Checks a statement entry as the clerk leaves its fields and again before it is written, and
 * fills in what the chosen history implies. A check returns nothing when the entry passes, or the
 * first failure found, with its text, its gravity and the column to focus. The entry row is the
 * state they share: they read its current values, look up related rows with short queries, and
 * some write back into it. The chart in use, the company and the statement's situation come from
 * the context and decide which rules apply.
 */
#include "statements/core/ItemValidacao.h"

#include "db/Query.h"
#include "statements/ItemLookups.h"
#include "statements/core/ItemChecks.h"

#include <QCoreApplication>
#include <QStringList>

namespace statements {

namespace {

// The checks' messages reach the clerk in the session's language.
struct Texto {
    // Gives Texto a static tr() bound to this translation context, since free functions have none
    // of their own. Texts marked elsewhere with QT_TRANSLATE_NOOP have to name the same context,
    // or tr() will not find their translation.
    Q_DECLARE_TR_FUNCTIONS(statements::ItemValidacao)
};

// Reads the field's current value. The cast only lets checks that take a const row call
// fieldByName; nothing is written through it.
QVariant campo(const db::Query& item, const char* nome) {
    return const_cast<db::Query&>(item).fieldByName(QLatin1String(nome)).value();
}

// Null, empty and all-space values count as blank. The text "0" does not, so a code of zero is
// treated as filled in.
bool vazio(const QVariant& valor) {
    return valor.isNull() || valor.toString().trimmed().isEmpty();
}

// A blank or non-numeric commitment gives 0 here, so a caller that must tell a blank code from a
// real one tests vazio first.
qint64 conta(const db::Query& item) {
    return contaComoInteiro(campo(item, "CODIGO_EMPENHO").toString());
}

FalhaItem falha(Gravidade gravidade, const QString& texto, ColunaItem foco) {
    return FalhaItem{gravidade, texto, foco};
}

// The cost object against the entry's account, for the chart in use: no
// row, or the row's ativo.
std::optional<qint64> ativoDoObjeto(const db::Query& item, int unificado) {
    db::Query q;
    // The two charts answer differently for an inactive object. With separate charts the object
    // must be tied to the commitment in empenho_conta, and its ativo comes back as stored, so 0 is
    // possible. With the unified chart inactive objects are filtered out and give no row. There
    // the left joins and COALESCE also let through an object without any account link: object 12
    // linked only to commitment 300 is found for 300 and not for 400, but with no links it is
    // found for both.
    if (unificado == 0)
        q.setSql(QStringList{
            QStringLiteral("SELECT /*PRG #6420*/ o.ativo from ORVEX_ger.objeto_custo o,"
                           " orvex_ger.empenho_conta e"),
            QStringLiteral(" where o.codigo_objeto_custo = :codigo_objeto_custo  "),
            QStringLiteral("   and o.codigo_objeto_custo = e.codigo_objeto_custo "),
            QStringLiteral("   and e.codigo_empenho      = :codigo_empenho       "),
        });
    else
        q.setSql(QStringList{
            QStringLiteral("SELECT /*PRG #6420*/ o.ativo "),
            QStringLiteral("  FROM ORVEX_GER.Objeto_Custo O "),
            QStringLiteral("  LEFT JOIN ORVEX_FIS.Conta_Contabil_Objeto_Custo E "),
            QStringLiteral("    ON O.Codigo_Objeto_Custo = E.Codigo_Objeto_Custo "),
            QStringLiteral("  LEFT JOIN orvex_ger.empenho EM "),
            QStringLiteral("    ON E.Codigo_Conta_Contabil = EM.ID_CONTA_CONTABIL "),
            QStringLiteral(" WHERE O.Codigo_Objeto_Custo = :codigo_objeto_custo "),
            QStringLiteral("  and O.Ativo               = 1 "),
            QStringLiteral("  AND COALESCE(EM.Codigo_Empenho,:codigo_empenho ) = :codigo_empenho "),
        });
    // Both codes are bound as integers, so a blank commitment is searched as 0. Callers decide
    // afterwards whether a missing row matters in that case.
    q.setParam(QStringLiteral("codigo_objeto_custo"),
               contaComoInteiro(campo(item, "CODIGO_OBJETO_CUSTO").toString()));
    q.setParam(QStringLiteral("codigo_empenho"), conta(item));
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return q.fieldByName(QStringLiteral("ATIVO")).asInteger();
}

// Runs a query with a single parameter and tells whether it gives at least one row.
bool existe(const QStringList& sql, const QString& parametro, const QVariant& valor) {
    db::Query q;
    q.setSql(sql);
    q.setParam(parametro, valor);
    q.open();
    return !q.isEmpty();
}

// The commitment's permission for bank movements; null when it has no row.
QVariant permiteMovimentoBancario(qint64 empenho) {
    // A row whose permission column is null gives null as well, so the caller cannot tell it from
    // a missing commitment and treats both alike.
    db::Query q;
    q.setSql(QStringLiteral(
        "SELECT permite_movimento_bancario FROM orvex_ger.empenho WHERE codigo_empenho = :1"));
    q.setParam(QStringLiteral("1"), QString::number(empenho));
    q.open();
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

// Only marks the text for translation. The translation itself happens in Texto::tr when a check
// fails, so it follows the language in use then and not the one at program start.
const char* const objetoInativo =
    QT_TRANSLATE_NOOP("statements::ItemValidacao", "Objeto de Custo não esta Ativo !");

} // namespace

// Finds the account whose conta equals the commitment code, in the company itself or in a company
// that lists it as a branch. possuiObjetoCusto is a count of linked cost objects and not a yes or
// no: an account with three links gives 3. The checks depend on this, since some rules start at
// one link and others at more than one. Only the first row is read.
DadosConta leConta(qint64 codigoEmpenho, int empresa) {
    db::Query q;
    q.setSql(QStringList{
        QStringLiteral("SELECT /*PRG# 3719*/"),
        QStringLiteral("       Tmp.*,"),
        QStringLiteral("       o.descricao"),
        QStringLiteral(" FROM("),
        QStringLiteral("      SELECT e.codigo_empenho,"),
        QStringLiteral("             c.possui_centro_custo,"),
        QStringLiteral(
            "             (SELECT COUNT(1) FROM orvex_fis.conta_contabil_objeto_custo co"),
        QStringLiteral("               WHERE co.codigo_conta_contabil = c.codigo_conta_contabil)"
                       " possui_objeto_custo,"),
        QStringLiteral("             CASE WHEN (SELECT COUNT(1) FROM"
                       " orvex_fis.conta_contabil_objeto_custo co"),
        QStringLiteral("                         WHERE co.codigo_conta_contabil ="
                       " c.codigo_conta_contabil) = 1"),
        QStringLiteral("                  THEN (SELECT MIN(co.codigo_objeto_custo) FROM"
                       " orvex_fis.conta_contabil_objeto_custo co"),
        QStringLiteral("                         WHERE co.codigo_conta_contabil ="
                       " c.codigo_conta_contabil)"),
        QStringLiteral("             END codigo_objeto_custo,"),
        QStringLiteral("             c.codigo_conta_contabil,"),
        QStringLiteral("             c.conta"),
        QStringLiteral("        FROM orvex_ger.empenho e,"),
        QStringLiteral("             orvex_fis.conta_contabil c"),
        QStringLiteral("       WHERE e.codigo_empenho = c.conta"),
        QStringLiteral("         and e.codigo_empenho = :codigo_empenho"),
        QStringLiteral("         AND ((c.codigo_empresa = :codigo_empresa) OR"),
        QStringLiteral("                     (c.codigo_empresa IN (SELECT f.codigo_empresa"),
        QStringLiteral("                                           FROM orvex_fis.filial f"),
        QStringLiteral("                                          WHERE f.codigo_empresa_filial ="
                       " :codigo_empresa)))"),
        QStringLiteral("     )tmp"),
        QStringLiteral("     LEFT JOIN orvex_ger.objeto_custo o"),
        QStringLiteral("       ON tmp.codigo_objeto_custo = o.codigo_objeto_custo"),
    });
    q.setParam(QStringLiteral("codigo_empenho"), codigoEmpenho);
    q.setParam(QStringLiteral("codigo_empresa"), empresa);
    q.open();
    DadosConta d;
    if (q.isEmpty())
        return d;
    d.possuiObjetoCusto = q.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger();
    d.possuiCentroCusto = q.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger();
    d.codigoContaContabil = q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asInteger();
    return d;
}

// Copies the history's commitment and cost object into the row, and its species when the row has
// none. It reads the history code from the row itself, so the code must be set there before the
// call.
void preencheHistorico(db::Query& item) {
    const QVariant codigo = campo(item, "CODIGO_HISTORICO_BANCARIO");
    // A row being inserted always takes the defaults. An existing row takes them only when its
    // code changed since it was read; otherwise leaving the field untouched would overwrite a
    // commitment or cost object the clerk chose by hand.
    if (item.state() != db::DataSetState::Insert) {
        const QVariant lido =
            item.fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).oldValue();
        // Null and 0 both convert to 0.0, so nullness is compared as well: going from null to 0
        // counts as a change, while going from 15 to 15 does not.
        if (lido.isNull() == codigo.isNull() && lido.toDouble() == codigo.toDouble())
            return;
    }
    const ConfiguracaoHistorico h = leHistorico(codigo);
    // An unknown history clears the commitment and the cost object but leaves the species and the
    // document as they are.
    if (!h.existe) {
        item.setFieldValue(QStringLiteral("CODIGO_EMPENHO"), QVariant());
        item.setFieldValue(QStringLiteral("CODIGO_OBJETO_CUSTO"), QVariant());
        return;
    }
    // The species is filled in only when blank, and the document becomes "." along with it. A row
    // that already has a species keeps both.
    if (vazio(campo(item, "CODIGO_ESPECIE_MOVIMENTO"))) {
        item.setFieldValue(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), h.codigoEspecie.toString());
        item.setFieldValue(QStringLiteral("DOCUMENTO"), QStringLiteral("."));
    }
    // These two are replaced without looking at what the row held, even when the history gives
    // null for them.
    item.setFieldValue(QStringLiteral("CODIGO_EMPENHO"), h.codigoEmpenho);
    item.setFieldValue(QStringLiteral("CODIGO_OBJETO_CUSTO"), h.codigoObjetoCusto);
}

// Checks the history code and, if it is known, brings the description and the defaults in line
// with it. The code must stay on the same side as the previous one with regard to
// geraCreditoIndefinido; if it does not, the previous code is put back and the change refused.
Verificacao saidaHistorico(db::Query& item, const ContextoItem& contexto) {
    const QVariant codigo = campo(item, "CODIGO_HISTORICO_BANCARIO");
    // A blank or zero code ends the check before the situation test, and nothing in the row is
    // cleared.
    if (vazio(codigo) || codigo.toDouble() == 0)
        return std::nullopt;
    // Only a statement in situation "A" or "D" accepts a change of history. This refusal comes
    // before the first write, so the row is left untouched.
    if (contexto.situacao != QLatin1String("A") && contexto.situacao != QLatin1String("D"))
        return falha(Gravidade::Erro,
                     Texto::tr("O Extrato Bancário não está em aberto. O Histórico não pode "
                               "ser alterado. !"),
                     ColunaItem::Historico);
    // A new row, or one whose stored code was null or 0, has no earlier history to agree with.
    // Taking the current code as the previous one makes both flags equal below, so the comparison
    // passes.
    QVariant anterior = item.fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).oldValue();
    if (item.state() == db::DataSetState::Insert || anterior.toDouble() == 0)
        anterior = codigo;
    const int creditoAntigo = leHistorico(anterior).geraCreditoIndefinido;
    const ConfiguracaoHistorico atual = leHistorico(codigo);
    if (!atual.existe) {
        item.setFieldValue(QStringLiteral("CODIGO_EMPENHO"), QVariant());
        item.setFieldValue(QStringLiteral("CODIGO_OBJETO_CUSTO"), QVariant());
        return falha(Gravidade::Erro, Texto::tr("Histórico Bancário inexistente !"),
                     ColunaItem::Historico);
    }
    // DESCRICAO was filled by the join when the row was read and does not follow a changed code by
    // itself.
    item.setFieldValue(QStringLiteral("DESCRICAO"), atual.descricao);
    preencheHistorico(item);
    if (atual.geraCreditoIndefinido == creditoAntigo)
        return std::nullopt;
    // Say the stored history 10 has flag 0 and the clerk enters 20 with flag 1: the row goes back
    // to 10, and the message asks for a new entry instead.
    item.setFieldValue(QStringLiteral("CODIGO_HISTORICO_BANCARIO"), anterior);
    if (atual.geraCreditoIndefinido == 1)
        return falha(Gravidade::Erro,
                     Texto::tr("O Histórico não pode ser alterado pois o novo historico Gera "
                               "Crédito Indefinido, divergindo do anterior! Faça um novo "
                               "lançamento"),
                     ColunaItem::Historico);
    if (atual.geraCreditoIndefinido == 0)
        return falha(Gravidade::Erro,
                     Texto::tr("O Histórico não pode ser alterado pois o novo historico Não "
                               "Gera Crédito Indefinido, divergindo do anterior! Faça um novo "
                               "lançamento"),
                     ColunaItem::Historico);
    // A flag other than 0 or 1 that differs from the previous one is refused too, but with an
    // empty text.
    return FalhaItem{Gravidade::Erro, QString(), ColunaItem::Historico};
}

// A blank code passes, as the commitment is optional here. Otherwise existence, activity and
// release for finance are tested in that order, and the first one that fails gives the single
// warning.
Verificacao saidaEmpenho(const db::Query& item) {
    if (vazio(campo(item, "CODIGO_EMPENHO")))
        return std::nullopt;
    db::Query q;
    q.setSql(QStringList{
        QStringLiteral(
            " Select /*PRG #6420*/ ativo, tipo_empenho_financeiro from orvex_ger.empenho "),
        QStringLiteral("  Where codigo_empenho = :codigo_empenho "),
    });
    q.setParam(QStringLiteral("codigo_empenho"), conta(item));
    q.open();
    QString texto;
    if (q.isEmpty())
        texto = Texto::tr("Empenho não encontrado!!");
    else if (q.fieldByName(QStringLiteral("ATIVO")).asInteger() == 0)
        texto = Texto::tr("Empenho Desativado!!");
    else if (q.fieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).asInteger() == 0)
        texto = Texto::tr("Empenho não ativado para Financeiro!!");
    if (texto.isEmpty())
        return std::nullopt;
    return falha(Gravidade::Aviso, texto, ColunaItem::Empenho);
}

// Warns about an inactive cost object, or one that does not go with the entry's commitment. A
// blank object passes.
Verificacao saidaObjetoCusto(const db::Query& item, const ContextoItem& contexto) {
    if (vazio(campo(item, "CODIGO_OBJETO_CUSTO")))
        return std::nullopt;
    const std::optional<qint64> ativo = ativoDoObjeto(item, contexto.planoContasUnificado);
    // This can be met only with separate charts; the unified query leaves inactive objects out, so
    // they arrive below as a missing row.
    if (ativo && *ativo == 0)
        return falha(Gravidade::Aviso, Texto::tr(objetoInativo), ColunaItem::ObjetoCusto);
    // A missing row matters only once a commitment is filled in, since without one there is
    // nothing to belong to. With the unified chart the account must also have more than one linked
    // object: with 3 links the clerk is warned, with 1 or 0 the check passes. leConta stands last
    // so that its query runs only when the answer depends on it.
    if (!ativo && !vazio(campo(item, "CODIGO_EMPENHO")) &&
        (contexto.planoContasUnificado == 0 ||
         (contexto.planoContasUnificado == 1 &&
          leConta(conta(item), contexto.empresa).possuiObjetoCusto > 1)))
        return falha(Gravidade::Aviso,
                     Texto::tr("Objeto de Custo não cadastrado ou não pertence a Conta "
                               "Contábil informada !"),
                     ColunaItem::ObjetoCusto);
    return std::nullopt;
}

// The client is optional, so a blank passes. Text that is not a number is searched as client 0.
Verificacao saidaCliente(const db::Query& item) {
    const QVariant cliente = campo(item, "CODIGO_CLIENTE");
    if (vazio(cliente))
        return std::nullopt;
    if (existe({QStringLiteral(" SELECT c.CODIGO_CLIENTE FROM orvex_fin.cliente c "),
                QStringLiteral("  Where c.CODIGO_CLIENTE = :CODIGO_CLIENTE ")},
               QStringLiteral("CODIGO_CLIENTE"), contaComoInteiro(cliente.toString())))
        return std::nullopt;
    return falha(Gravidade::Aviso, Texto::tr("Cliente não encontrado!"), ColunaItem::Cliente);
}

// The final check, run in a fixed order: amount, origin, bank movement, cost object against
// commitment, then the rules of the unified chart. It stops at the first failure, so later rules
// can count on the earlier ones. It may also clear the row's cost object, so the entry has to be
// written from the row as it stands after the call.
Verificacao validaItem(db::Query& item, const ContextoItem& contexto) {
    // Only a null amount is refused; zero passes.
    if (campo(item, "VALOR").isNull())
        return falha(Gravidade::Erro, Texto::tr("Valor inválido. !"), ColunaItem::Valor);
    const QVariant historico = campo(item, "CODIGO_HISTORICO_BANCARIO");
    // An automatic entry may change history only within the species the row holds. An unknown
    // history differs from every species, so it is refused here as well.
    if (campo(item, "ORIGEM").toString() == QLatin1String("A") &&
        EspecieDiferente(historico, campo(item, "CODIGO_ESPECIE_MOVIMENTO").toString()))
        return falha(Gravidade::Erro,
                     Texto::tr("Quando a Origem foi Automático, Só é pemitido alterar o "
                               "Histórico para o mesmo tipo de Espécie do Histórico anterior. "
                               "Verifique!"),
                     ColunaItem::Nenhuma);
    const bool temConta = !vazio(campo(item, "CODIGO_EMPENHO"));
    const bool temObjeto = !vazio(campo(item, "CODIGO_OBJETO_CUSTO"));
    // Only a permission stored as 0 refuses the entry. A null one, from an unknown commitment or
    // an unset column, lets it through.
    if (leHistorico(historico).gerarMovimento == 1 && temConta) {
        const QVariant permite = permiteMovimentoBancario(conta(item));
        if (!permite.isNull() && permite.toDouble() == 0)
            return falha(Gravidade::Erro,
                         Texto::tr("Empenho não permitido!\rO Histórico informado gera "
                                   "Movimento Bancário porém o Empenho não permite essa "
                                   "geração."),
                         ColunaItem::Nenhuma);
    }
    // This runs for a blank commitment too, with code 0. If no account is found the counts are
    // zero, and the rules below that need linked objects do not apply.
    const DadosConta dados = leConta(conta(item), contexto.empresa);
    const bool unificado = contexto.planoContasUnificado != 0;
    if (temObjeto && temConta) {
        const std::optional<qint64> ativo = ativoDoObjeto(item, contexto.planoContasUnificado);
        if (ativo && *ativo == 0 && (!unificado || dados.possuiObjetoCusto > 1))
            return falha(Gravidade::Aviso, Texto::tr(objetoInativo), ColunaItem::Empenho);
        // With separate charts a missing link is always reported, whatever the account's count.
        // With the unified chart it is reported only above one link. An account with exactly one
        // link passes this point and is judged by the stricter query further down.
        if (!ativo && !unificado)
            return falha(Gravidade::Aviso,
                         Texto::tr("Objeto de Custo não cadastrado ou não pertence ao "
                                   "empenho informado !"),
                         ColunaItem::Empenho);
        if (!ativo && dados.possuiObjetoCusto > 1)
            return falha(Gravidade::Aviso,
                         Texto::tr("Objeto de Custo não cadastrado ou não pertence à Conta "
                                   "Contábil informada !"),
                         ColunaItem::Empenho);
    }
    // Only the value 1 brings in these rules, although any non-zero value selects the unified
    // query and texts above.
    if (contexto.planoContasUnificado == 1) {
        // An account with at least one linked object demands an active object from among its
        // links.
        if (dados.possuiObjetoCusto >= 1) {
            db::Query q;
            q.setSql(QStringList{
                QStringLiteral("SELECT O.codigo_objeto_custo, O.descricao"),
                QStringLiteral("  FROM ORVEX_GER.OBJETO_CUSTO O"),
                QStringLiteral(" WHERE O.ATIVO = 1"),
                QStringLiteral("   AND EXISTS (SELECT 1 FROM orvex_fis.conta_contabil_objeto_custo"
                               " co WHERE co.codigo_objeto_custo = o.codigo_objeto_custo "),
                QStringLiteral("                  AND co.codigo_conta_contabil ="
                               " :codigo_conta_contabil)"),
                QStringLiteral("   AND O.codigo_objeto_custo = :codigo_objeto_custo"),
            });
            // A blank object is bound as null, which equals nothing in SQL. The query then gives
            // no row, so an account with linked objects refuses an entry without one.
            q.setParam(QStringLiteral("codigo_conta_contabil"), dados.codigoContaContabil);
            q.setParam(QStringLiteral("codigo_objeto_custo"),
                       temObjeto ? QVariant(contaComoInteiro(
                                       campo(item, "CODIGO_OBJETO_CUSTO").toString()))
                                 : QVariant());
            q.open();
            if (q.isEmpty())
                return falha(Gravidade::Erro,
                             Texto::tr("Objeto de Custo não permitido para esta Conta "
                                       "Contábil! Verificar Tabela de Rateio! "),
                             ColunaItem::Nenhuma);
        }
        // An account with possuiCentroCusto 0 keeps no cost object, so it is dropped from the row
        // without a message. The zeros read when no account is found lead here too.
        if (dados.possuiCentroCusto == 0 && temObjeto)
            item.setFieldValue(QStringLiteral("CODIGO_OBJETO_CUSTO"), QVariant());
        // The commitment must be active, released for finance and tied to an account of the
        // company or of a company that lists it as a branch. The database function POSSUI_FILHOS
        // must also give 0 for that account.
        if (temConta) {
            db::Query q;
            q.setSql(QStringList{
                QStringLiteral(" SELECT /*PRG #6420*/ E.CODIGO_EMPENHO "),
                QStringLiteral("   FROM ORVEX_GER.EMPENHO E, ORVEX_FIS.CONTA_CONTABIL CC "),
                QStringLiteral("  WHERE E.ATIVO                   = 1 "),
                QStringLiteral("    AND E.TIPO_EMPENHO_FINANCEIRO = 1 "),
                QStringLiteral("    AND E.CODIGO_EMPENHO = CC.CONTA "),
                QStringLiteral("    AND ((CC.CODIGO_EMPRESA = :CODIGO_EMPRESA) OR      "),
                QStringLiteral("           (       CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "),
                QStringLiteral("                                        FROM ORVEX_FIS.FILIAL F  "),
                QStringLiteral(
                    "                                       WHERE F.CODIGO_EMPRESA_FILIAL"
                    " = :CODIGO_EMPRESA))) "),
                QStringLiteral("       AND POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0       "),
                QStringLiteral("    AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO "),
            });
            q.setParam(QStringLiteral("CODIGO_EMPRESA"), contexto.empresa);
            q.setParam(QStringLiteral("CODIGO_EMPENHO"), conta(item));
            q.open();
            if (q.isEmpty())
                return falha(Gravidade::Erro,
                             Texto::tr("Conta Contábil inválida, não pertencente á empresa ou não "
                                       "visível no Módulo Financeiro! É necessário configurá-la no "
                                       "cadastro de Plano de Contas! "),
                             ColunaItem::Nenhuma);
        }
    }
    return std::nullopt;
}

} // namespace statements
