// conciliar: the reconciliation of one account and day, as "&Conciliar"
// runs it in the window.
#include "Account.h"
#include "AccountJson.h"
#include "CliError.h"
#include "Commands.h"
#include "Options.h"
#include "Output.h"
#include "Rights.h"
#include "Session.h"
#include "Text.h"

#include "reconciliation/core/Agrupamentos.h"
#include "reconciliation/core/Conciliacao.h"
#include "reconciliation/core/SaldoInformado.h"
#include "reconciliation/core/TaxasCartao.h"

namespace orvexcli {

namespace {

using reconciliation::Divergencia;
using reconciliation::ResultadoConciliacao;

// A database NULL becomes JSON null rather than 0, so a missing value stays distinct from a zero
// one.
QJsonValue number(const QVariant& value) {
    return value.isNull() ? QJsonValue() : QJsonValue(value.toDouble());
}

QJsonObject side(const QVariant& historico, const QString& descricao, const QString& documento,
                 const QVariant& valor) {
    return {{QStringLiteral("historico"), number(historico)},
            {QStringLiteral("descricao"), descricao},
            {QStringLiteral("documento"), documento},
            {QStringLiteral("valor"), number(valor)}};
}

// A side with no history, document or value prints as a single dash. Otherwise a missing history
// or value keeps its place as a dash, while a missing document is dropped. History 12 with the
// description TARIFA and no document gives "12 TARIFA", a comma and the amount.
QString sideText(const QVariant& historico, const QString& descricao, const QString& documento,
                 const QVariant& valor) {
    if (historico.isNull() && documento.isEmpty() && valor.isNull())
        return QStringLiteral("-");
    QStringList parts;
    // The history is read as a double, and rounding instead of cutting turns 11.9999 into 12. The
    // description is printed only after a code, so it does not appear when the code is null.
    parts << (historico.isNull()
                  ? QStringLiteral("-")
                  : QString::number(qRound64(historico.toDouble())) +
                        (descricao.isEmpty() ? QString() : QLatin1Char(' ') + descricao));
    if (!documento.isEmpty())
        parts << tr("doc. %1").arg(documento);
    parts << (valor.isNull() ? QStringLiteral("-") : money(valor.toDouble()));
    return parts.join(QStringLiteral(", "));
}

// A code without a known text is shown as it came, so the report still says something about it.
QString situacaoText(const QString& situacao) {
    const QString texto = reconciliation::textoSituacao(situacao);
    return texto.isEmpty() ? situacao : trModule(texto);
}

// JSON numbers are held as doubles here, which are exact for whole numbers up to 2^53, so keys
// must stay within that range.
QJsonArray ids(const QList<qint64>& keys) {
    QJsonArray array;
    for (qint64 key : keys)
        array.append(double(key));
    return array;
}

// One side's keys of an alternative: {"extrato": [...], "movimentos": [...]}.
QJsonObject lados(const reconciliation::Agrupamento& proposta, const QList<qint64>& membros) {
    // The flag unicoNoExtrato says which side holds the single key; the other side gets the
    // members. With the single key 10 on the statement and members 21 and 22, extrato is [10] and
    // movimentos is [21, 22]; with the flag false the two change places.
    const QList<qint64> unico{proposta.unico};
    return {{QStringLiteral("extrato"), ids(proposta.unicoNoExtrato ? unico : membros)},
            {QStringLiteral("movimentos"), ids(proposta.unicoNoExtrato ? membros : unico)}};
}

// Cents as a decimal string, exact: "1203.64".
QString decimal(qint64 centavos) {
    // The remainder is padded to two digits: 1205 gives "12.05", where no padding would give
    // "12.5". Working on integers avoids the rounding of a division in floating point.
    return QStringLiteral("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

// An alternative's fee: gross, fee and net as decimal strings.
void taxaJson(QJsonObject& item, const reconciliation::Agrupamento& proposta,
              qsizetype alternativa) {
    // The fees run parallel to the alternatives and are read here without a test, so callers ask
    // comTaxa() first. The net is the group's amount and the same for each alternative; gross and
    // fee depend on which one is chosen.
    item.insert(QStringLiteral("bruto"), decimal(proposta.bruto(alternativa)));
    item.insert(QStringLiteral("taxa"), decimal(proposta.taxas[alternativa]));
    item.insert(QStringLiteral("liquido"), decimal(proposta.centavos));
}

// The proposals: the items every alternative shares at the top (the whole
// group when there is one), each alternative below.
QJsonArray agrupamentosJson(const QList<reconciliation::Agrupamento>& propostas, Output& output) {
    // Prints the proposals while it builds the array, so the place of the call in runConciliar()
    // decides where these lines stand in the report. The heading is left out when there are no
    // proposals.
    QJsonArray array;
    if (!propostas.isEmpty())
        output.line(tr("Agrupamentos sugeridos: %1").arg(propostas.size()));
    for (const reconciliation::Agrupamento& proposta : propostas) {
        const bool uma = proposta.alternativas.size() == 1;
        // With several alternatives the members are left empty here: the single key 10 with the
        // alternatives 21 + 22 or 23 gives [10] and [] at the top, because the choice is still
        // open. The fee follows the same rule just below.
        QJsonObject item = lados(proposta, uma ? proposta.alternativas.first() : QList<qint64>());
        item.insert(QStringLiteral("valor"), double(proposta.centavos) / 100);
        item.insert(QStringLiteral("tipo"),
                    proposta.credito ? QStringLiteral("C") : QStringLiteral("D"));
        if (proposta.comTaxa()) {
            item.insert(QStringLiteral("adquirente"), proposta.adquirente);
            if (uma)
                taxaJson(item, proposta, 0);
        }
        QJsonArray alternativas;
        QStringList textos;
        for (qsizetype a = 0; a < proposta.alternativas.size(); ++a) {
            const QList<qint64>& membros = proposta.alternativas[a];
            QJsonObject alternativa = lados(proposta, membros);
            QStringList chaves;
            for (qint64 membro : membros)
                chaves << QString::number(membro);
            // Keys within an alternative are joined by plus signs and the alternatives by bars, so
            // the printed line can end in "21 + 22 | 23".
            QString texto = chaves.join(QStringLiteral(" + "));
            if (proposta.comTaxa()) {
                taxaJson(alternativa, proposta, a);
                texto += QLatin1Char(' ') + tr("(%1: bruto %2, taxa %3)")
                                                .arg(proposta.adquirente,
                                                     money(double(proposta.bruto(a)) / 100),
                                                     money(double(proposta.taxas[a]) / 100));
            }
            alternativas.append(alternativa);
            textos << texto;
        }
        item.insert(QStringLiteral("alternativas"), alternativas);
        item.insert(QStringLiteral("completa"), proposta.completa);
        // This JSON key is a yes or no, whether the proposal can be accepted on its own, and not
        // the item's key held by proposta.unico.
        item.insert(QStringLiteral("unico"), proposta.aceitavelSozinho());
        array.append(item);
        output.line(
            QStringLiteral("  ") +
            tr("%1 %2 de %3 = %4")
                .arg(proposta.unicoNoExtrato ? tr("lançamento do extrato") : tr("movimento"))
                .arg(proposta.unico)
                .arg(money(double(proposta.centavos) / 100), textos.join(QStringLiteral(" | "))));
    }
    return array;
}

} // namespace

// Runs the day and, if it diverges, looks for groups; with the option on it accepts those that
// leave no choice and runs the day again. The report describes the last run. The right is asked
// before the account is resolved or the day is run, and since requireRight() returns nothing, a
// refusal can only leave by an exception.
int runConciliar(const Options& options, Output& output) {
    Session session(options.database, options.usuario);
    requireRight(session.database(), Writes::Reconciliation);
    const reconciliation::ContaCorrente conta =
        resolveAccount(session.database(), options.empresa, options.conta);
    ResultadoConciliacao resultado =
        reconciliation::concilia(session.database(), conta.chave, options.data);
    // A divergent day: the groups the search proposes; unattended, the
    // unique ones are accepted and the day runs again.
    reconciliation::AgrupamentosDoDia agrupamentos;
    int aceitos = 0;
    // The result is captured by reference, so each call judges the latest run, the second one
    // included. A run that stopped early does not count as divergent, whatever its situacao.
    const auto divergente = [&resultado] {
        return resultado.parada == ResultadoConciliacao::Parada::Nenhuma &&
               resultado.situacao == QLatin1String("D");
    };
    // Without the option these proposals go into the report as they are, for a clerk to choose
    // from.
    if (divergente())
        agrupamentos =
            reconciliation::agrupamentosSugeridos(session.database(), conta.chave, options.data);
    // A fee the user may not book stays for a clerk, and the night says why.
    QString semDireito;
    if (options.aceitaAgrupamentos && divergente()) {
        for (const reconciliation::Agrupamento& proposta : std::as_const(agrupamentos.propostas)) {
            // The right is asked last, and no more once the message is set, so it is looked up
            // only for a proposal that carries a fee and could be accepted. The loop must come
            // before agrupamentos is replaced below, since it speaks of the proposals offered to
            // this run.
            if (proposta.aceitavelSozinho() && proposta.comTaxa() && semDireito.isEmpty() &&
                !reconciliation::podeIncluirMovimento(session.database()))
                semDireito = trModule(reconciliation::mensagemSemDireitoMovimento());
        }
        // The count covers what this call stored, so it may be 0 while the second run still finds
        // the day reconciled.
        aceitos = reconciliation::aceitaAgrupamentosUnicos(session.database(), agrupamentos);
        // Again even when none was stored here: a run beside this one may
        // have accepted them first, and its groups count as well.
        resultado = reconciliation::concilia(session.database(), conta.chave, options.data);
        // The search is repeated because the old list would still offer groups that were just
        // accepted. A day that no longer diverges gets an empty list.
        agrupamentos = divergente() ? reconciliation::agrupamentosSugeridos(
                                          session.database(), conta.chave, options.data)
                                    : reconciliation::AgrupamentosDoDia{};
    }

    using Parada = ResultadoConciliacao::Parada;
    // Only situacao decides the status: a value other than "C", an empty one included, asks for
    // attention whatever the stop was.
    const bool conciliado = resultado.situacao == QLatin1String("C");
    const int status = conciliado ? Done : NeedsAttention;

    output.line(accountText(conta, options.empresa) + QStringLiteral(", ") +
                tr("dia %1").arg(day(options.data)));
    if (!resultado.mensagem.isEmpty())
        output.line(trModule(resultado.mensagem));
    if (resultado.parada == Parada::JaConciliado)
        output.line(tr("O extrato já estava conciliado; nada foi executado."));
    if (!resultado.situacao.isEmpty())
        output.line(tr("Situação: %1").arg(situacaoText(resultado.situacao)));
    QJsonArray divergencias;
    // Printed for zero as well, which tells a day that ran without divergences from one that did
    // not run.
    if (resultado.parada == Parada::Nenhuma)
        output.line(tr("Divergências: %1").arg(resultado.divergencias.size()));
    for (const Divergencia& d : resultado.divergencias) {
        output.line(QStringLiteral("  ") +
                    tr("extrato: %1 | movimento: %2")
                        .arg(sideText(d.historicoExtrato, d.descricaoHistoricoExtrato,
                                      d.documentoExtrato, d.valorExtrato),
                             sideText(d.historicoMovimento, d.descricaoHistoricoMovimento,
                                      d.documentoMovimento, d.valorMovimento)));
        divergencias.append(QJsonObject{
            {QStringLiteral("extrato"), side(d.historicoExtrato, d.descricaoHistoricoExtrato,
                                             d.documentoExtrato, d.valorExtrato)},
            {QStringLiteral("movimento"), side(d.historicoMovimento, d.descricaoHistoricoMovimento,
                                               d.documentoMovimento, d.valorMovimento)}});
    }

    if (aceitos > 0)
        output.line(tr("Agrupamentos aceitos: %1").arg(aceitos));
    if (!semDireito.isEmpty()) {
        output.line(semDireito);
        output.document().insert(QStringLiteral("aviso"), semDireito);
    }
    const QJsonArray agrupamentosDoc = agrupamentosJson(agrupamentos.propostas, output);

    // The bank's declared closing beside the books' balance of the day.
    const reconciliation::SaldoInformado informado =
        reconciliation::saldoInformado(session.database(), conta.chave, options.data);
    const double livros =
        reconciliation::saldoLivros(session.database(), conta.chave, options.data);
    const std::optional<double> diferenca = reconciliation::diferencaSaldo(informado.final, livros);
    output.line(tr("Saldo informado pelo banco: %1")
                    .arg(informado.final ? money(*informado.final) : tr("não informado")));
    output.line(tr("Saldo dos livros: %1").arg(money(livros)));
    // Printed only when it is known and not zero. The JSON has no key for it and carries the two
    // balances instead.
    if (diferenca && *diferenca != 0)
        output.line(tr("Diferença: %1").arg(money(*diferenca)));

    // Indexed below by the numeric value of Parada, so the names must follow the order of the
    // enum. A value added there needs a name here, or the index would run past the array.
    static const char* const paradas[] = {"nenhuma", "sem_extrato", "ja_conciliado",
                                          "extratos_anteriores", "situacao_desconhecida"};
    QJsonObject& doc = output.document();
    doc.insert(QStringLiteral("comando"), QStringLiteral("conciliar"));
    doc.insert(QStringLiteral("empresa"), options.empresa);
    doc.insert(QStringLiteral("conta"), accountJson(conta));
    doc.insert(QStringLiteral("data"), jsonDay(options.data));
    doc.insert(QStringLiteral("executada"), resultado.parada == Parada::Nenhuma);
    doc.insert(QStringLiteral("parada"), QLatin1String(paradas[int(resultado.parada)]));
    if (!resultado.mensagem.isEmpty())
        doc.insert(QStringLiteral("mensagem"), trModule(resultado.mensagem));
    // An empty situacao becomes JSON null, so a script can tell the lack of a situation from a
    // code.
    doc.insert(QStringLiteral("situacao"),
               resultado.situacao.isEmpty() ? QJsonValue() : QJsonValue(resultado.situacao));
    doc.insert(QStringLiteral("situacaoTexto"), situacaoText(resultado.situacao));
    doc.insert(QStringLiteral("divergencias"), divergencias);
    doc.insert(QStringLiteral("agrupamentos"), agrupamentosDoc);
    doc.insert(QStringLiteral("agrupamentosAceitos"), aceitos);
    // Null when the bank declared no closing, since 0 would read as a real balance.
    doc.insert(QStringLiteral("saldoBanco"),
               informado.final ? QJsonValue(*informado.final) : QJsonValue());
    doc.insert(QStringLiteral("saldoLivros"), livros);
    return status;
}

} // namespace orvexcli
