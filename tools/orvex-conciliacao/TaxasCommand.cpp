// taxas: an account's card fee rules listed, added or removed, with the
// core the "Taxas de Cartão" window uses.
#include "Account.h"
#include "AccountJson.h"
#include "CliError.h"
#include "Commands.h"
#include "Options.h"
#include "Output.h"
#include "Rights.h"
#include "Session.h"
#include "Text.h"

#include "reconciliation/core/Conciliacao.h"
#include "reconciliation/core/TaxasCartao.h"

#include <QLocale>

namespace orvexcli {

namespace {

using reconciliation::RegraTaxa;

// The locale is fixed to Brazilian Portuguese, so 3.5 shows as "3,50%" on every system, while
// money() follows the default locale.
QString percent(double value) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value, 'f', 2) + QLatin1Char('%');
}

// The rules are those of this account's key alone. Text and JSON come from the same pass, and an
// account without rules gives an empty "taxas" array and Done.
int list(db::Database& database, const reconciliation::ContaCorrente& conta, Output& output) {
    QJsonArray rows;
    const QList<RegraTaxa> regras = reconciliation::regrasTaxa(database, conta.chave);
    for (const RegraTaxa& regra : regras) {
        // The 64-bit id goes into JSON as a double, which holds whole numbers exactly up to 2^53.
        rows.append(QJsonObject{{QStringLiteral("codigo"), double(regra.id)},
                                {QStringLiteral("adquirente"), regra.adquirente},
                                {QStringLiteral("texto"), regra.texto},
                                {QStringLiteral("forma"), regra.prefixo ? QStringLiteral("prefixo")
                                                                        : QStringLiteral("exato")},
                                {QStringLiteral("percentualMaximo"), regra.percentualMaximo},
                                {QStringLiteral("valorMaximo"),
                                 regra.valorMaximo ? QJsonValue(*regra.valorMaximo) : QJsonValue()},
                                {QStringLiteral("historico"), double(regra.historico)}});
        // The arg() calls follow the marker order: the id takes %1, the five strings %2 to %6 and
        // the history code %7. A rule without a maximum amount passes an empty string for %6, so
        // the marker still has its value.
        output.line(
            tr("%1 %2: \"%3\" (%4), até %5%6, histórico %7")
                .arg(regra.id)
                .arg(regra.adquirente, regra.texto, regra.prefixo ? tr("prefixo") : tr("exato"),
                     percent(regra.percentualMaximo),
                     regra.valorMaximo ? tr(" e %1").arg(money(*regra.valorMaximo)) : QString())
                .arg(regra.historico));
    }
    if (regras.isEmpty())
        output.line(tr("Conta sem taxas de cartão."));
    output.document().insert(QStringLiteral("taxas"), rows);
    return Done;
}

} // namespace

// The account is resolved before anything else, so each action works within one known account. A
// removal comes before an addition, and with neither the rules are listed.
int runTaxas(const Options& options, Output& output) {
    Session session(options.database, options.usuario);
    db::Database& database = session.database();
    const reconciliation::ContaCorrente conta =
        resolveAccount(database, options.empresa, options.conta);
    output.document().insert(QStringLiteral("comando"), QStringLiteral("taxas"));
    output.document().insert(QStringLiteral("conta"), accountJson(conta));
    output.line(accountText(conta, options.empresa));
    // Zero stands for no removal asked for, so only a positive id enters here.
    if (options.excluiTaxa > 0) {
        // Only a rule of the account named.
        const std::optional<RegraTaxa> regra =
            reconciliation::regraTaxa(database, options.excluiTaxa);
        // A rule that belongs to another account gets the same answer as one that does not exist,
        // so an id typed with the wrong account removes nothing.
        if (!regra || regra->conta != conta.chave)
            throw CliError(
                trModule(reconciliation::Texto::tr("Esta taxa de cartão não existe mais.")));
        // Checked after the lookup: a user without the right who names a missing rule is told that
        // the rule is missing.
        requireRight(database, Writes::RuleRemoval);
        // The core reports a refusal as text, and an empty string means the rule was removed;
        // skipping this test would report a refused removal as done.
        const QString recusa = reconciliation::excluiRegraTaxa(database, options.excluiTaxa);
        if (!recusa.isEmpty())
            throw CliError(trModule(recusa));
        output.line(tr("Taxa de cartão excluída: %1.").arg(options.excluiTaxa));
        output.document().insert(QStringLiteral("excluida"), double(options.excluiTaxa));
        return Done;
    }
    // The text and form share the fields of the regras command, while the fee's own values come
    // from options.taxa.
    if (!options.regra.texto.isNull()) {
        RegraTaxa regra;
        regra.conta = conta.chave;
        regra.adquirente = options.taxa.adquirente;
        regra.texto = options.regra.texto;
        // Just the Prefix form sets this flag; any other form is stored as false, which the list
        // shows as "exato".
        regra.prefixo = options.regra.forma == importcore::HistoryRule::Form::Prefix;
        regra.percentualMaximo = options.taxa.percentual;
        // An absent maximum stays absent rather than becoming 0, and the list then shows the
        // percentage alone.
        regra.valorMaximo = options.taxa.valorMaximo;
        regra.historico = options.taxa.historico;
        requireRight(database, Writes::Rule);
        // This must come before the report below, which reads the rule's id from the same object
        // after the save.
        const QString recusa = reconciliation::gravaRegraTaxa(database, regra);
        if (!recusa.isEmpty())
            throw CliError(trModule(recusa));
        output.line(tr("Taxa de cartão incluída: %1 %2.").arg(regra.id).arg(regra.adquirente));
        output.document().insert(QStringLiteral("incluida"), double(regra.id));
        return Done;
    }
    return list(database, conta, output);
}

} // namespace orvexcli
