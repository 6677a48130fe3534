/*
 * Books the fee of a group as a bank movement of its own and takes such movements back when the
 * group, the reconciliation or the whole statement is undone. Each booked movement leaves a row in
 * movimento_taxa_conciliacao holding the statement, the group and a copy of the movement's values.
 * The undo paths all go through that table: it tells which movements the module booked, and the
 * copy tells whether one still stands as it was booked. The undo functions open their own
 * transaction; booking opens none and leaves that to its caller.
 */
#include "reconciliation/core/MovimentoTaxa.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/RowLock.h"
#include "db/Transaction.h"
#include "reconciliation/core/Conciliacao.h"
#include "reconciliation/core/GroupSearch.h"
#include "reconciliation/core/TaxasCartao.h"

#include <QDate>

#include <stdexcept>

namespace reconciliation {

namespace {

void prepara(db::Query& query, db::Database& database, const QStringList& sql) {
    query.setDatabaseName(database.databaseName());
    query.setSql(sql);
}

// The statement's account and day, and the document of one of its lines.
struct LinhaDoExtrato {
    double conta = 0;
    QDate dia;
    QString documento;
};

// Looks the line up by its own key and the statement's together, so a line that belongs to another
// statement counts as missing and throws as well.
LinhaDoExtrato linhaDoExtrato(db::Database& database, qint64 extrato, qint64 item) {
    db::Query query;
    prepara(query, database,
            {QStringLiteral("select e.sequencial_conta_corrente, e.data_movimento, i.documento"),
             QStringLiteral("from orvex_fin.extrato_bancario e"),
             QStringLiteral("join orvex_fin.extrato_bancario_item i"),
             QStringLiteral("  on i.id_extrato_bancario = e.id_extrato_bancario"),
             QStringLiteral("where e.id_extrato_bancario = :extrato"),
             QStringLiteral("and i.id_extrato_bancario_item = :item")});
    query.setParam(QStringLiteral("extrato"), extrato);
    query.setParam(QStringLiteral("item"), item);
    query.open();
    if (query.isEmpty())
        throw std::runtime_error(
            Texto::tr("O lançamento deste agrupamento não existe mais.").toStdString());
    // Read by position: the order must follow the select list above and the member order of
    // LinhaDoExtrato.
    return {query.field(0).asFloat(), query.field(1).asDate(), query.field(2).asString()};
}

// Takes back the fee movements the module booked for the statement (one
// group, or all when `grupo` is 0) and forgets them; those the ERP changed
// or reconciled since stay, each with a warning.
QStringList retiraTaxas(db::Database& database, qint64 extrato, qint64 grupo) {
    db::Query marcas;
    // Two counts per mark, each 0 or 1 as long as the movement key is unique. intacto requires the
    // movement to be outside status 'C' and to agree with the copied values, the date by day only;
    // existe asks just for the key. The two together separate an untouched movement, a changed one
    // and one that is gone.
    prepara(marcas, database,
            {QStringLiteral("select t.sequencial_movimento_bancario,"),
             QStringLiteral(" (select count(*) from orvex_fin.movimento_bancario m"),
             QStringLiteral("   where m.sequencial_movimento_bancario ="),
             QStringLiteral("         t.sequencial_movimento_bancario"),
             QStringLiteral("     and m.situacao <> 'C'"),
             QStringLiteral("     and m.codigo_especie_movimento = t.codigo_especie_movimento"),
             QStringLiteral("     and m.codigo_historico = t.codigo_historico"),
             QStringLiteral("     and coalesce(m.documento, '') = coalesce(t.documento, '')"),
             QStringLiteral("     and trunc(m.data) = trunc(t.data)"),
             QStringLiteral("     and m.valor = t.valor) intacto,"),
             QStringLiteral(" (select count(*) from orvex_fin.movimento_bancario m"),
             QStringLiteral("   where m.sequencial_movimento_bancario ="),
             QStringLiteral("         t.sequencial_movimento_bancario) existe"),
             QStringLiteral("from orvex_fin.movimento_taxa_conciliacao t"),
             QStringLiteral("where t.id_extrato_bancario = :extrato"),
             QStringLiteral("and (:grupo = 0 or t.id_agrupamento = :grupo)"),
             QStringLiteral("order by t.sequencial_movimento_bancario")});
    marcas.setParam(QStringLiteral("extrato"), extrato);
    marcas.setParam(QStringLiteral("grupo"), grupo);
    marcas.open();
    QList<qint64> intactos;
    QList<qint64> todos;
    QStringList avisos;
    for (marcas.first(); !marcas.eof(); marcas.next()) {
        const qint64 movimento = marcas.field(0).asInteger();
        todos.append(movimento);
        if (marcas.field(1).asInteger() > 0)
            intactos.append(movimento);
        else if (marcas.field(2).asInteger() > 0)
            avisos << Texto::tr("O movimento de taxa %1 foi alterado ou conciliado fora da "
                                "conciliação e não foi excluído.")
                          .arg(movimento);
    }
    db::Query exclui;
    prepara(exclui, database, {QStringLiteral("select exclui_movimento(:movimento) from dual")});
    db::Query esquece;
    prepara(esquece, database,
            {QStringLiteral("delete from orvex_fin.movimento_taxa_conciliacao"),
             QStringLiteral("where sequencial_movimento_bancario = :movimento")});
    for (qint64 movimento : std::as_const(todos)) {
        // Forgotten first: the ERP's movement is no longer the module's.
        esquece.setParam(QStringLiteral("movimento"), movimento);
        esquece.execSQL();
        // A changed movement loses its mark but stays in the books, so a later undo will not find
        // it or warn about it again.
        if (intactos.contains(movimento)) {
            exclui.setParam(QStringLiteral("movimento"), movimento);
            exclui.execSQL();
        }
    }
    return avisos;
}

} // namespace

// Expects a proposal with fees, whose single item is a statement line, and an alternativa that is
// a valid index into its taxas. The rule, the kind of movement and the statement line are all
// checked before anything is written, so those failures throw with no movement booked.
qint64 lancaTaxa(db::Database& database, qint64 extrato, qint64 grupo, const Agrupamento& proposta,
                 qsizetype alternativa) {
    const std::optional<RegraTaxa> regra = regraTaxa(database, proposta.regraTaxa);
    if (!regra)
        throw std::runtime_error(
            Texto::tr("A taxa de cartão deste agrupamento não existe mais.").toStdString());
    const QString especie = especieDaTaxa(database, regra->historico);
    if (especie.isEmpty())
        throw std::runtime_error(
            Texto::tr("O histórico da taxa deve ter uma espécie de débito.").toStdString());
    const LinhaDoExtrato linha = linhaDoExtrato(database, extrato, proposta.unico);
    // The fee is held in cents and is never negative, being an absolute difference: 350 becomes
    // 3.50. That the movement is a debit comes from especie, not from a sign.
    const double valor = double(proposta.taxas[alternativa]) / 100;

    db::Query inclui;
    prepara(inclui, database,
            {QStringLiteral("select inclui_movimento(:conta, :especie, :historico,"),
             QStringLiteral(" :documento, :dia, :valor) movimento from dual")});
    inclui.setParam(QStringLiteral("conta"), linha.conta);
    inclui.setParam(QStringLiteral("especie"), especie);
    inclui.setParam(QStringLiteral("historico"), double(regra->historico));
    inclui.setParam(QStringLiteral("documento"), linha.documento);
    inclui.setParam(QStringLiteral("dia"), linha.dia);
    inclui.setParam(QStringLiteral("valor"), valor);
    inclui.open();
    const qint64 movimento = inclui.field(0).asInteger();

    // The copy is selected from the stored movement rather than taken from the values bound above.
    // retiraTaxas compares against it later, so anything the database adjusted while booking does
    // not pass for a change made afterwards.
    db::Query marca;
    prepara(
        marca, database,
        {QStringLiteral("insert into orvex_fin.movimento_taxa_conciliacao"),
         QStringLiteral(" (sequencial_movimento_bancario, id_extrato_bancario, id_agrupamento,"),
         QStringLiteral("  codigo_especie_movimento, codigo_historico, documento, data, valor)"),
         QStringLiteral("select m.sequencial_movimento_bancario, :extrato, :grupo,"),
         QStringLiteral(" m.codigo_especie_movimento, m.codigo_historico, m.documento,"),
         QStringLiteral(" m.data, m.valor from orvex_fin.movimento_bancario m"),
         QStringLiteral("where m.sequencial_movimento_bancario = :movimento")});
    marca.setParam(QStringLiteral("extrato"), extrato);
    marca.setParam(QStringLiteral("grupo"), grupo);
    marca.setParam(QStringLiteral("movimento"), movimento);
    marca.execSQL();
    return movimento;
}

namespace {

// Runs the host's routine on the statement and takes its fee movements
// back, in one transaction.
Desfeito comTaxas(db::Database& database, qint64 extrato, const char* rotina) {
    db::Transaction transacao(database);
    db::Query query;
    prepara(query, database,
            {QStringLiteral("select %1(:extrato) from dual").arg(QLatin1String(rotina))});
    query.setParam(QStringLiteral("extrato"), double(extrato));
    query.execSQL();
    Desfeito desfeito;
    // Runs after the routine, so the untouched check sees the movements in the state the routine
    // left them. Group 0 takes the marks of the whole statement.
    desfeito.avisos = retiraTaxas(database, extrato, 0);
    transacao.commit();
    return desfeito;
}

} // namespace

Desfeito desfazConciliacao(db::Database& database, qint64 extrato) {
    return comTaxas(database, extrato, "desfazer_conciliacao");
}

Desfeito excluiExtrato(db::Database& database, qint64 extrato) {
    return comTaxas(database, extrato, "exclui_extrato_bancario");
}

Desfeito desfazAgrupamento(db::Database& database, qint64 extrato, qint64 grupo) {
    db::Transaction transacao(database);
    Desfeito desfeito;
    // The row is locked before its status is read, so that the check below and the deletes rest on
    // the same state. A row that cannot be found ends in a refusal, not an exception, and like the
    // other refusals it returns before the commit.
    if (!db::lockRow(database, QStringLiteral("orvex_fin.extrato_bancario"),
                     QStringLiteral("id_extrato_bancario"), extrato)) {
        desfeito.recusa = Texto::tr("O extrato deste agrupamento não existe mais.");
        return desfeito;
    }
    db::Query situacao;
    prepara(situacao, database,
            {QStringLiteral("select situacao from orvex_fin.extrato_bancario"),
             QStringLiteral("where id_extrato_bancario = :extrato")});
    situacao.setParam(QStringLiteral("extrato"), extrato);
    situacao.open();
    if (situacao.field(0).asString() == QLatin1String("C")) {
        desfeito.recusa = Texto::tr("O extrato deste agrupamento já está conciliado: desfaça a "
                                    "conciliação do dia primeiro.");
        return desfeito;
    }
    // Puts the same condition behind both commands, so the count and the delete cover the same
    // rows. The command must therefore end where a where clause can follow.
    const auto doGrupo = [&](db::Query& query, const char* comando) {
        prepara(
            query, database,
            {QLatin1String(comando),
             QStringLiteral("where id_extrato_bancario = :extrato and id_agrupamento = :grupo")});
        query.setParam(QStringLiteral("extrato"), extrato);
        query.setParam(QStringLiteral("grupo"), grupo);
    };
    db::Query existe;
    doGrupo(existe, "select count(*) from orvex_fin.agrupamento_conciliacao");
    existe.open();
    // Besides catching a group that was already undone, this keeps a grupo of 0 that matches no
    // row from reaching retiraTaxas, where 0 would take back the fees of every group of the
    // statement.
    if (existe.field(0).asInteger() == 0) {
        desfeito.recusa = Texto::tr("Este agrupamento não existe mais.");
        return desfeito;
    }
    db::Query esquece;
    doGrupo(esquece, "delete from orvex_fin.agrupamento_conciliacao");
    esquece.execSQL();
    // Shares the transaction with the delete above, so the group and its fee movement go together.
    desfeito.avisos = retiraTaxas(database, extrato, grupo);
    transacao.commit();
    return desfeito;
}

} // namespace reconciliation
