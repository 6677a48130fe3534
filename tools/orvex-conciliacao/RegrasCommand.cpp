// regras: a bank's history rules listed, added, or tried on a file, with
// the rules core the import and the rules window use.
#include "CliError.h"
#include "Commands.h"
#include "Options.h"
#include "Output.h"
#include "ReadErrors.h"
#include "Rights.h"
#include "Session.h"
#include "StatementReading.h"
#include "Text.h"

#include "import/core/HistoryRules.h"
#include "import/core/RuleTrial.h"
#include "import/core/StatementSource.h"

namespace orvexcli {

namespace {

using importcore::HistoryRule;

// An unset code becomes JSON null, so a reader of the document can tell it from a code of 0.
QJsonValue code(const QVariant& value) {
    return value.isNull() ? QJsonValue() : QJsonValue(value.toLongLong());
}

// Code 12 described as "TARIFA" gives "12 TARIFA", without a description just "12", and an unset
// code "-".
QString codeText(const QVariant& value, const QString& description) {
    if (value.isNull())
        return QStringLiteral("-");
    return description.isEmpty() ? value.toString()
                                 : QStringLiteral("%1 %2").arg(value.toString(), description);
}

// One pass fills both the JSON rows and the text lines. A bank without rules still gets an empty
// "regras" array and ends as Done, since an empty list is no failure.
int list(db::Database& database, const Options& options, Output& output) {
    QJsonArray rows;
    const QList<HistoryRule> rules = importcore::historyRules(database, options.banco);
    for (const HistoryRule& rule : rules) {
        rows.append(QJsonObject{{QStringLiteral("texto"), rule.texto},
                                {QStringLiteral("forma"), importcore::formName(rule.forma)},
                                {QStringLiteral("historicoCredito"), code(rule.credito)},
                                {QStringLiteral("descricaoCredito"), rule.descricaoCredito},
                                {QStringLiteral("historicoDebito"), code(rule.debito)},
                                {QStringLiteral("descricaoDebito"), rule.descricaoDebito},
                                {QStringLiteral("ativa"), rule.ativa}});
        // All the strings go into a single arg() call, which replaces the markers in one pass: a
        // rule text that itself holds "%2" is printed as it stands.
        output.line(tr("%1 (%2): crédito %3; débito %4%5")
                        .arg(rule.texto, importcore::formText(rule.forma),
                             codeText(rule.credito, rule.descricaoCredito),
                             codeText(rule.debito, rule.descricaoDebito),
                             rule.ativa ? QString() : tr("; desativada")));
    }
    if (rules.isEmpty())
        output.line(tr("Banco %1 sem regras.").arg(options.banco));
    output.document().insert(QStringLiteral("regras"), rows);
    return Done;
}

// The right is checked before the rule is built or handed to the core, so a user without it gets
// the refusal about rights whatever the rule holds.
int add(db::Database& database, const Options& options, Output& output) {
    requireRight(database, Writes::Rule);
    HistoryRule rule;
    rule.banco = options.banco;
    rule.texto = options.regra.texto;
    rule.forma = options.regra.forma;
    rule.credito = options.regra.credito;
    rule.debito = options.regra.debito;
    // Only the core's own refusal is turned into a Refusal, with "regra_recusada" as its code; a
    // database error passes through to the caller unchanged.
    try {
        importcore::addHistoryRule(database, rule);
    } catch (const importcore::RuleRefused& refused) {
        throw Refusal(refused.message(), QStringLiteral("regra_recusada"));
    }
    // The message trims and uppercases the text for itself: " pix " is reported as "PIX".
    output.line(tr("Regra incluída: %1 (%2).")
                    .arg(rule.texto.trimmed().toUpper(), importcore::formText(rule.forma)));
    output.document().insert(QStringLiteral("incluida"), true);
    return Done;
}

// Each distinct direction and text of the file, and the rule it takes.
int test(db::Database& database, const Options& options, Output& output) {
    // One status covers all the files: it starts as Done and is raised by texts that need
    // attention and by files that cannot be read.
    int status = Done;
    QJsonArray files;
    for (const QString& path : options.files) {
        QJsonObject object{{QStringLiteral("arquivo"), path}};
        // The try stands inside the loop so that an unreadable file is reported under its own path
        // and the files after it are still tried. Errors other than ReadError end the command.
        try {
            // Without a layout option the layout is guessed anew for each file, so one run can mix
            // formats.
            const ReadStatement read =
                readStatement(importcore::readStatementFile(path), options.layout);
            QJsonArray texts;
            output.line(path + QLatin1Char(':'));
            for (const importcore::RuleChoice& choice :
                 importcore::fileRuleChoices(database, options.banco, read.file)) {
                QJsonObject row{{QStringLiteral("historico"), choice.historico},
                                {QStringLiteral("tipo"), choice.tipo}};
                QString taken = tr("sem regra");
                // A text no rule takes keeps "sem regra" and its row has no "regra", "forma" or
                // "historicoBancario" members.
                if (choice.matched) {
                    row.insert(QStringLiteral("regra"), choice.texto);
                    row.insert(QStringLiteral("forma"), importcore::formName(choice.forma));
                    // The rule may match and still have no code for this direction; the member is
                    // then present but null, unlike the row of an unmatched text.
                    row.insert(QStringLiteral("historicoBancario"), code(choice.codigoHistorico));
                    taken = tr("regra %1 (%2), histórico %3")
                                .arg(choice.texto, importcore::formText(choice.forma),
                                     choice.codigoHistorico.isNull()
                                         ? tr("não configurado para %1").arg(choice.tipo)
                                         : choice.codigoHistorico.toString());
                }
                // Both cases leave a line without a bank history code: no rule at all, or a rule
                // that has a code for credits, say, but none for debits.
                if (!choice.matched || choice.codigoHistorico.isNull())
                    status = worst(status, NeedsAttention);
                texts.append(row);
                output.line(
                    QStringLiteral("  %1 [%2]: %3").arg(choice.historico, choice.tipo, taken));
            }
            object.insert(QStringLiteral("historicos"), texts);
        } catch (const importcore::ReadError& error) {
            // The texts are inserted only once the whole file has been gone through, so a file's
            // object holds either "historicos" or "erro", not both.
            object.insert(QStringLiteral("erro"), readErrorText(error));
            output.line(QStringLiteral("%1: ").arg(path) +
                        tr("erro: %1").arg(readErrorText(error)));
            status = Failed;
        }
        files.append(object);
    }
    output.document().insert(QStringLiteral("arquivos"), files);
    return status;
}

} // namespace

// The options choose the action: a rule to add comes before files to try, and with neither the
// bank's rules are listed. The session is a local that outlives the chosen action, as the database
// reference belongs to it.
int runRegras(const Options& options, Output& output) {
    Session session(options.database, options.usuario);
    db::Database& database = session.database();
    output.document().insert(QStringLiteral("comando"), QStringLiteral("regras"));
    output.document().insert(QStringLiteral("banco"), options.banco);
    // The test is for null, not for empty: an empty text that was really given still goes to add()
    // instead of falling through to the list.
    if (!options.regra.texto.isNull())
        return add(database, options, output);
    if (!options.files.isEmpty())
        return test(database, options, output);
    return list(database, options, output);
}

} // namespace orvexcli
