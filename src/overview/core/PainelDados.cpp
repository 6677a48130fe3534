/*
 * Reads what the panel shows: a summary row for each active account of a company, and one
 * account's balances day by day. linhasPainel takes its figures from one query, then compares the
 * calendar's business days with the days that have a statement to find the missing ones. diasConta
 * merges statements, a running book balance and holidays over the drawn span. Both are given
 * yesterday and the calendar instead of working them out, so they agree when passed the same pair.
 * That calendar must reach back to inicioDaBusca, which can lie before the period.
 */
#include "overview/core/PainelDados.h"

#include "db/Database.h"
#include "db/IsoDates.h"
#include "db/Query.h"
#include "reconciliation/core/SaldoInformado.h"

#include <QHash>

#include <algorithm>

namespace overview {

namespace {

void prepara(db::Query& query, db::Database& database, const QStringList& sql) {
    query.setDatabaseName(database.databaseName());
    query.setSql(sql);
}

// A date column as either backend gives it: a date, or SQLite's text.
QDate dia(db::Field& field) {
    // Null is expected here: MAX over an account without statements gives it, and so does the
    // opening-balance row in diasConta.
    if (field.isNull())
        return {};
    const QVariant value = field.value();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    // Cutting at ten characters drops any time after the day; text that is not an ISO date is left
    // to the field's own conversion.
    const QDate iso = db::isoDate(QStringView(value.toString()).left(10));
    return iso.isValid() ? iso : field.asDate();
}

// Keeps a balance the bank did not give apart from a balance of zero.
std::optional<double> valor(db::Field& field) {
    return field.isNull() ? std::nullopt : std::optional<double>(field.asFloat());
}

// The statements' aggregates per account come from the unique index on
// (account, day): every subquery reads one account's range of it.
const QStringList linhasSql{
    QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE CONTA, C.NUMERO_CONTA, C.DIGITO, C.NOME,"),
    QStringLiteral(
        "       B.CODIGO_BANCO, B.NOME NOME_BANCO, A.CODIGO_AGENCIA, A.NOME NOME_AGENCIA,"),
    QStringLiteral("       (SELECT MAX(E.DATA_MOVIMENTO) FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
    QStringLiteral("         WHERE E.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"),
    QStringLiteral("       ) ULTIMO_EXTRATO,"),
    QStringLiteral("       (SELECT MAX(E.DATA_MOVIMENTO) FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
    QStringLiteral("         WHERE E.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"),
    QStringLiteral("           AND E.SITUACAO = 'C') ULTIMO_CONCILIADO,"),
    QStringLiteral("       (SELECT SUM(CASE WHEN E.SITUACAO = 'A' THEN 1 ELSE 0 END)"),
    QStringLiteral("          FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
    QStringLiteral("         WHERE E.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"),
    QStringLiteral("           AND E.DATA_MOVIMENTO BETWEEN :INICIO AND :FIM) ABERTOS,"),
    QStringLiteral("       (SELECT SUM(CASE WHEN E.SITUACAO = 'D' THEN 1 ELSE 0 END)"),
    QStringLiteral("          FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
    QStringLiteral("         WHERE E.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"),
    QStringLiteral("           AND E.DATA_MOVIMENTO BETWEEN :INICIO AND :FIM) DIVERGENTES,"),
    QStringLiteral("       (SELECT MAX(E.DATA_MOVIMENTO) FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
    QStringLiteral("         WHERE E.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"),
    QStringLiteral("           AND E.SALDO_FINAL_BANCO IS NOT NULL) DIA_SALDO_BANCO,"),
    QStringLiteral("       (SELECT E.SALDO_FINAL_BANCO FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
    QStringLiteral("         WHERE E.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"),
    QStringLiteral("           AND E.SALDO_FINAL_BANCO IS NOT NULL"),
    QStringLiteral("         ORDER BY E.DATA_MOVIMENTO DESC LIMIT 1) SALDO_BANCO,"),
    QStringLiteral("       (SELECT COALESCE(SUM(S.VALOR_CREDITO) - SUM(S.VALOR_DEBITO), 0)"),
    QStringLiteral("          FROM ORVEX_FIN.SALDO_CONTA S"),
    QStringLiteral("         WHERE S.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"),
    QStringLiteral("           AND S.DATA <= COALESCE((SELECT MAX(E.DATA_MOVIMENTO)"),
    QStringLiteral("                                     FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
    QStringLiteral("                                    WHERE E.SEQUENCIAL_CONTA_CORRENTE ="),
    QStringLiteral("                                          C.SEQUENCIAL_CONTA_CORRENTE"),
    QStringLiteral("                                      AND E.SALDO_FINAL_BANCO IS NOT NULL),"),
    QStringLiteral("                                  :ONTEM)) SALDO_LIVROS"),
    QStringLiteral("  FROM ORVEX_FIN.CONTA_CORRENTE C"),
    QStringLiteral("  JOIN ORVEX_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
    QStringLiteral("  JOIN ORVEX_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"),
    QStringLiteral(" WHERE C.CODIGO_EMPRESA = :EMPRESA AND C.ATIVA = 'S'"),
    QStringLiteral(" ORDER BY B.CODIGO_BANCO, C.NUMERO_CONTA, C.SEQUENCIAL_CONTA_CORRENTE"),
};

// Statement days of the company's active accounts after `desde`.
const QStringList diasComExtratoSql{
    QStringLiteral("SELECT E.SEQUENCIAL_CONTA_CORRENTE, E.DATA_MOVIMENTO"),
    QStringLiteral("  FROM ORVEX_FIN.CONTA_CORRENTE C"),
    QStringLiteral("  JOIN ORVEX_FIN.EXTRATO_BANCARIO E"),
    QStringLiteral("    ON E.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"),
    QStringLiteral("   AND E.DATA_MOVIMENTO > :DESDE AND E.DATA_MOVIMENTO <= :ONTEM"),
    QStringLiteral(" WHERE C.CODIGO_EMPRESA = :EMPRESA AND C.ATIVA = 'S'"),
};

// Null when no start date is set: MAX over an empty table still returns a row, holding null, which
// dia turns into a null date.
QDate inicioConciliacao(db::Database& database) {
    db::Query query;
    prepara(query, database,
            {QStringLiteral("SELECT MAX(DATA_INICIO_CONCILIACAO) FROM ORVEX.CONFIG_ORVEX")});
    query.open();
    return query.isEmpty() ? QDate() : dia(query.field(0));
}

// The missing days are looked for after this day.
QDate buscaDesde(const LinhaPainel& linha, const QDate& inicio) {
    // The day returned is itself left out of the search. With inicio on 1 March, an account last
    // reconciled on 10 March is searched from the 11th; one last reconciled on 20 February, or
    // never, is searched from 1 March.
    if (linha.ultimoConciliado.isValid())
        return std::max(linha.ultimoConciliado, inicio.addDays(-1));
    return inicio.addDays(-1);
}

} // namespace

Periodo mesDe(const QDate& dia) {
    const QDate inicio(dia.year(), dia.month(), 1);
    // Going one month on from the first and one day back finds the month's end whatever its
    // length: for February 2024, 1 March less a day is the 29th.
    return {inicio, inicio.addMonths(1).addDays(-1)};
}

// The worst state wins: one divergent day gives D even beside open ones. A missing statement
// counts as open, so C needs no divergent, open or missing day.
QString LinhaPainel::situacao() const {
    if (divergentes > 0)
        return QStringLiteral("D");
    if (abertos > 0 || !diasSemExtrato.isEmpty())
        return QStringLiteral("A");
    return QStringLiteral("C");
}

// The configured start date comes first and the period's first day is a fallback, so missing days
// do not depend on the chosen period once that date is set.
QDate inicioDaBusca(db::Database& database, const Periodo& periodo) {
    const QDate inicio = inicioConciliacao(database);
    return inicio.isValid() ? inicio : periodo.inicio;
}

QList<LinhaPainel> linhasPainel(db::Database& database, int empresa, const Periodo& periodo,
                                const QDate& ontem, const Calendario& calendario) {
    db::Query query;
    // In this query the period limits just the open and divergent counts; the last days and
    // balances look at all the statements. The books are summed up to the day of the bank's latest
    // balance, so the two compare like with like: with that balance on the 10th and yesterday the
    // 20th, movements after the 10th stay out. An account without any bank balance has its books
    // summed up to yesterday.
    prepara(query, database, linhasSql);
    query.setParam(QStringLiteral("EMPRESA"), empresa);
    query.setParam(QStringLiteral("INICIO"), periodo.inicio);
    query.setParam(QStringLiteral("FIM"), periodo.fim);
    query.setParam(QStringLiteral("ONTEM"), ontem);
    query.open();
    const auto field = [&query](const char* name) -> db::Field& {
        return query.fieldByName(QLatin1String(name));
    };
    QList<LinhaPainel> linhas;
    for (query.first(); !query.eof(); query.next()) {
        LinhaPainel l;
        l.conta = field("CONTA").asFloat();
        l.numero = field("NUMERO_CONTA").asString();
        // The digit is optional: 12345 with digit 6 shows as 12345-6, without one as 12345.
        if (!field("DIGITO").isNull())
            l.numero += QLatin1Char('-') + field("DIGITO").asString();
        l.nome = field("NOME").asString();
        l.banco = field("CODIGO_BANCO").asString();
        l.nomeBanco = field("NOME_BANCO").asString();
        l.agencia = field("CODIGO_AGENCIA").asString();
        l.nomeAgencia = field("NOME_AGENCIA").asString();
        l.ultimoExtrato = dia(field("ULTIMO_EXTRATO"));
        l.ultimoConciliado = dia(field("ULTIMO_CONCILIADO"));
        l.abertos = int(field("ABERTOS").asInteger());
        l.divergentes = int(field("DIVERGENTES").asInteger());
        l.diaSaldoBanco = dia(field("DIA_SALDO_BANCO"));
        l.saldoBanco = valor(field("SALDO_BANCO"));
        l.saldoLivros = field("SALDO_LIVROS").asFloat();
        l.diferenca = reconciliation::diferencaSaldo(l.saldoBanco, l.saldoLivros);
        linhas.append(l);
    }
    // With no active account there is nothing to compare, so the remaining queries are skipped.
    if (linhas.isEmpty())
        return linhas;

    // One read of the statement days since the earliest account's last
    // reconciled day; each account keeps those after its own.
    const QDate inicio = inicioDaBusca(database, periodo);
    // Lowered to the earliest search day among the accounts. With accounts searched after 5 and
    // after 10 March, the query reads from the 6th; the second account gets some days it does not
    // need, which its own loop never asks about.
    QDate desde = ontem;
    for (const LinhaPainel& l : std::as_const(linhas))
        desde = std::min(desde, buscaDesde(l, inicio));
    db::Query dias;
    prepara(dias, database, diasComExtratoSql);
    dias.setParam(QStringLiteral("EMPRESA"), empresa);
    dias.setParam(QStringLiteral("DESDE"), desde);
    dias.setParam(QStringLiteral("ONTEM"), ontem);
    dias.open();
    // Accounts are doubles in the rows but integer keys here; filling and lookup must convert
    // alike or no day would be found.
    QHash<qint64, QSet<QDate>> comExtrato;
    for (dias.first(); !dias.eof(); dias.next())
        comExtrato[dias.field(0).asInteger()].insert(dia(dias.field(1)));
    for (LinhaPainel& l : linhas) {
        // An account without statements gets an empty set, so all its business days count as
        // missing.
        const QSet<QDate>& tem = comExtrato[qint64(l.conta)];
        // Any statement counts, whatever its status. If the account was last reconciled on Friday
        // 8 March 2024, yesterday is Wednesday the 13th and a statement exists for the 12th, the
        // 11th and 13th are listed and the weekend is not.
        for (const QDate& d : calendario.diasUteis(buscaDesde(l, inicio).addDays(1), ontem))
            if (!tem.contains(d))
                l.diasSemExtrato.append(d);
    }
    return linhas;
}

QList<DiaConta> diasConta(db::Database& database, double conta, const Periodo& periodo,
                          const QDate& ontem, const Calendario& calendario) {
    // The drawing ends at the day after ontem, even if the period runs on: for 1 to 31 March with
    // ontem on the 13th, the last day is the 14th. A period that starts later than that gives an
    // empty list.
    const QDate fim = std::min(periodo.fim, ontem.addDays(1));
    if (fim < periodo.inicio)
        return {};
    db::Query extratos;
    prepara(extratos, database,
            {QStringLiteral("SELECT E.DATA_MOVIMENTO, E.SITUACAO, E.SALDO_FINAL_BANCO"),
             QStringLiteral("  FROM ORVEX_FIN.EXTRATO_BANCARIO E"),
             QStringLiteral(" WHERE E.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
             QStringLiteral("   AND E.DATA_MOVIMENTO BETWEEN :INICIO AND :FIM")});
    extratos.setParam(QStringLiteral("CONTA"), conta);
    extratos.setParam(QStringLiteral("INICIO"), periodo.inicio);
    extratos.setParam(QStringLiteral("FIM"), fim);
    extratos.open();
    QHash<QDate, std::pair<QString, std::optional<double>>> porDia;
    for (extratos.first(); !extratos.eof(); extratos.next())
        porDia.insert(dia(extratos.field(0)),
                      {extratos.field(1).asString(), valor(extratos.field(2))});

    // The books' balance: what came before the period, then each day's
    // credits less debits.
    db::Query saldos;
    // The first SELECT gives one row with a null date, the balance before the period, and 0 when
    // nothing came before. UNION ALL matters: a plain UNION would merge rows with equal day and
    // amount and lose money from the balance.
    prepara(saldos, database,
            {QStringLiteral(
                 "SELECT NULL DATA, COALESCE(SUM(S.VALOR_CREDITO) - SUM(S.VALOR_DEBITO), 0)"),
             QStringLiteral("  FROM ORVEX_FIN.SALDO_CONTA S"),
             QStringLiteral(" WHERE S.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND S.DATA < :INICIO"),
             QStringLiteral("UNION ALL"),
             QStringLiteral("SELECT S.DATA, S.VALOR_CREDITO - S.VALOR_DEBITO"),
             QStringLiteral("  FROM ORVEX_FIN.SALDO_CONTA S"),
             QStringLiteral(" WHERE S.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
             QStringLiteral("   AND S.DATA BETWEEN :INICIO AND :FIM")});
    saldos.setParam(QStringLiteral("CONTA"), conta);
    saldos.setParam(QStringLiteral("INICIO"), periodo.inicio);
    saldos.setParam(QStringLiteral("FIM"), fim);
    saldos.open();
    double anterior = 0;
    QHash<QDate, double> movimento;
    for (saldos.first(); !saldos.eof(); saldos.next()) {
        // The null date is what tells the opening balance from a day's movement. Rows of the same
        // day are added together.
        if (saldos.field(0).isNull())
            anterior += saldos.field(1).asFloat();
        else
            movimento[dia(saldos.field(0))] += saldos.field(1).asFloat();
    }

    QList<DiaConta> linhas;
    double saldo = anterior;
    for (QDate d = periodo.inicio; d <= fim; d = d.addDays(1)) {
        DiaConta c;
        c.dia = d;
        // A day without movement adds 0 and carries the balance on. From an opening 1000, with 200
        // on the 2nd and -50 on the 4th, the days from the 1st show 1000, 1200, 1200 and 1150.
        saldo += movimento.value(d);
        c.saldoLivros = saldo;
        const auto extrato = porDia.constFind(d);
        // A day without a statement keeps an empty situacao, which the next test relies on; a
        // statement without a bank balance has its situacao set but no saldoBanco.
        if (extrato != porDia.constEnd()) {
            c.situacao = extrato->first;
            c.saldoBanco = extrato->second;
        }
        // The day after ontem is drawn but not flagged, since its statement is not due yet;
        // neither are weekends and holidays.
        c.semExtrato = c.situacao.isEmpty() && d <= ontem && calendario.diaUtil(d);
        // Empty on a day that is no holiday.
        c.feriado = calendario.feriado(d).nome;
        linhas.append(c);
    }
    return linhas;
}

} // namespace overview
