/*
 * Runs the reconciliation of one account and day and collects what it leaves behind. concilia
 * locks the account's row and hands over to conciliaNaVez, which reads the statement's status,
 * stops on the cases that may not run and otherwise executes the database routine. Divergences and
 * status are read after the routine, because both are its results. The SQL comes from
 * ConciliacaoSql, and the parameter and column names used here must match that text.
 */
#include "reconciliation/core/Conciliacao.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/RowLock.h"
#include "db/Transaction.h"
#include "reconciliation/core/ConciliacaoSql.h"

namespace reconciliation {

QString mensagemExtratosNaoConciliados() {
    return Texto::tr("Não será possível conciliar este extrato, pois existem extratos lançados "
                     "anteriormente que ainda não foram conciliados !");
}

QString mensagemExtratoNaoLancado() {
    return Texto::tr("O Extrato Bancário ainda não foi lançado para esta conta nesta data!");
}

namespace {

// A query of the statements built at run time, on the given connection.
void prepara(db::Query& query, db::Database& database, const QStringList& sql) {
    // Neither binds nor runs anything: the caller sets the parameters its SQL names, then opens or
    // executes the query.
    query.setDatabaseName(database.databaseName());
    query.setSql(sql);
}

QString texto(db::Query& query, const char* field) {
    return query.fieldByName(QLatin1String(field)).asString();
}

} // namespace

std::optional<QString> situacaoExtrato(db::Database& database, double conta, const QDate& dia) {
    db::Query query;
    prepara(query, database, situacaoSql());
    query.setParam(QStringLiteral("conta"), conta);
    query.setParam(QStringLiteral("data"), dia);
    query.open();
    // No row and an empty status stay distinct: the first ends in SemExtrato, the second is a
    // status podeConciliar refuses.
    if (query.isEmpty())
        return std::nullopt;
    return texto(query, "SITUACAO");
}

QString textoSituacao(const QString& situacao) {
    if (situacao == QLatin1String("A"))
        return Texto::tr("Aberto");
    if (situacao == QLatin1String("D"))
        return Texto::tr("Divergente");
    if (situacao == QLatin1String("C"))
        return Texto::tr("Conciliado");
    return {};
}

bool haExtratosNaoConciliados(db::Database& database, double conta, const QDate& dia) {
    db::Query query;
    prepara(query, database, extratosNaoConciliadosSql());
    query.setParam(QStringLiteral("data_movimento"), dia);
    query.setParam(QStringLiteral("sequencial_conta_corrente"), conta);
    query.open();
    // A count(*) without grouping returns one row even when nothing matches, so the field can be
    // read without an isEmpty() test.
    return query.field(0).asInteger() > 0;
}

void executaConciliacao(db::Query& qConciliacao, double conta, const QDate& dia) {
    db::Transaction transaction(qConciliacao.database());
    qConciliacao.setParam(QStringLiteral("sq"), conta);
    qConciliacao.setParam(QStringLiteral("data"), dia);
    qConciliacao.execSQL();
    // Called from concilia, this runs inside the turn transaction, so the row lock and the
    // routine's changes wait for that outer commit.
    transaction.commit();
}

QList<Divergencia> divergencias(db::Database& database) {
    db::Query query;
    // The query names no account or day, so it has to run on the connection that ran the routine,
    // before another run there.
    prepara(query, database, logConciliacaoSql());
    query.open();
    QList<Divergencia> rows;
    for (query.first(); !query.eof(); query.next()) {
        // Codes and amounts stay variants so that a missing side remains null instead of turning
        // into 0.
        const auto value = [&query](const char* field) {
            return query.fieldByName(QLatin1String(field)).value();
        };
        // Filled by position: the order is that of Divergencia's fields, not of the select list,
        // and two swapped variants would still compile.
        rows.append({value("CODIGO_HISTORICO_EXTRATO"), texto(query, "DESCRICAO_HISTORICO_EXTRATO"),
                     value("VALOR_EXTRATO"), texto(query, "DOCUMENTO_EXTRATO"),
                     value("CODIGO_HISTORICO_MOVIMENTO"),
                     texto(query, "DESCRICAO_HISTORICO_MOVIMENTO"), value("VALOR_MOVIMENTO"),
                     texto(query, "DOCUMENTO_MOVIMENTO")});
    }
    return rows;
}

namespace {

// Expects the caller to hold the account's lock. The order of the checks decides the reported
// stop: a day at "C" with open earlier statements gives JaConciliado, not ExtratosAnteriores.
ResultadoConciliacao conciliaNaVez(db::Database& database, double conta, const QDate& dia) {
    using Parada = ResultadoConciliacao::Parada;
    ResultadoConciliacao resultado;
    const std::optional<QString> antes = situacaoExtrato(database, conta, dia);
    if (!antes) {
        resultado.parada = Parada::SemExtrato;
        resultado.mensagem = mensagemExtratoNaoLancado();
        return resultado;
    }
    // Set before the remaining checks so that a stopped run still reports the status it found.
    resultado.situacao = *antes;
    if (*antes == QLatin1String("C")) {
        resultado.parada = Parada::JaConciliado;
        return resultado;
    }
    if (!podeConciliar(*antes)) {
        resultado.parada = Parada::SituacaoDesconhecida;
        return resultado;
    }
    if (haExtratosNaoConciliados(database, conta, dia)) {
        resultado.parada = Parada::ExtratosAnteriores;
        resultado.mensagem = mensagemExtratosNaoConciliados();
        return resultado;
    }
    db::Query qConciliacao;
    prepara(qConciliacao, database, conciliacaoSql());
    executaConciliacao(qConciliacao, conta, dia);
    resultado.divergencias = divergencias(database);
    resultado.situacao = situacaoExtrato(database, conta, dia).value_or(QString());
    return resultado;
}

} // namespace

ResultadoConciliacao concilia(db::Database& database, double conta, const QDate& dia) {
    // Runs for one account take turns from reading the status to their
    // commit: of two started together, the second reads the status the
    // first left ("C") and stops there as any run on a reconciled day.
    db::Transaction turn(database);
    db::lockRow(database, QStringLiteral("orvex_fin.conta_corrente"),
                QStringLiteral("sequencial_conta_corrente"), conta);
    // parada keeps its default Nenhuma when the routine ran, divergences or not, so a day that
    // ends at "D" is committed too.
    ResultadoConciliacao resultado = conciliaNaVez(database, conta, dia);
    // Stopped before the run, the turn goes back uncommitted.
    if (resultado.parada == ResultadoConciliacao::Parada::Nenhuma)
        turn.commit();
    return resultado;
}

} // namespace reconciliation
