/*
 * Imports one account's statements out of a camt or MT940 file and finds register accounts by key
 * or by identification. The import reads the file, narrows it to the chosen account and period,
 * totals and keys what is left, stages it, drops the lines already held and runs the checks. Each
 * step works on what the previous one left, so their order matters. One transaction guards the
 * whole run, and only the way out that leads to the review releases it.
 */
#include "import/core/StatementSetImport.h"

#include "import/core/FixedWidthImport.h"
#include "import/core/ImportChecks.h"
#include "import/core/ImportSql.h"
#include "import/core/LineKeys.h"
#include "import/core/Texto.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace importcore {

namespace {

// Carries no where clause: each lookup appends its own. The left join keeps accounts without an
// identification, so accountByKey can still find them and its callers can tell that the
// identification is empty.
const QStringList accountSql = {
    QStringLiteral("select c.sequencial_conta_corrente, i.identificacao,"),
    QStringLiteral("       a.codigo_banco, a.codigo_agencia, a.digito digito_agencia,"),
    QStringLiteral("       c.numero_conta, c.digito digito_conta"),
    QStringLiteral("  from orvex_fin.conta_corrente c"),
    QStringLiteral("  join orvex_fin.agencia a on a.sequencial_agencia = c.sequencial_agencia"),
    QStringLiteral("  left join orvex_fin.conta_corrente_identificacao i"),
    QStringLiteral("    on i.sequencial_conta_corrente = c.sequencial_conta_corrente"),
};

// Reads the query's current row, so the caller must have ruled out eof first.
IdentifiedAccount accountOf(db::Query& query) {
    IdentifiedAccount account;
    account.key = query.fieldByName(QStringLiteral("sequencial_conta_corrente")).asFloat();
    account.identification =
        query.fieldByName(QStringLiteral("identificacao")).asString().trimmed();
    account.staged.bank = query.fieldByName(QStringLiteral("codigo_banco")).asInteger();
    account.staged.agency = query.fieldByName(QStringLiteral("codigo_agencia")).value();
    account.staged.agencyDigit = query.fieldByName(QStringLiteral("digito_agencia")).asString();
    account.staged.account = query.fieldByName(QStringLiteral("numero_conta")).asString();
    account.staged.accountDigit = query.fieldByName(QStringLiteral("digito_conta")).asString();
    return account;
}

// The lines' sums, as the staged totals: those of the lines imported.
void totalLines(StatementFile& file) {
    // Starts again from zero because the totals from statementsOf cover the whole file. With
    // debits of 80.00 outside the period and 20.00 inside it, the file arrives with 100.00 and
    // leaves with 20.00. A type other than "D" counts as credit.
    file.totalDebitCents = file.totalCreditCents = 0;
    for (const StatementLine& line : std::as_const(file.lines))
        (line.type == QLatin1String("D") ? file.totalDebitCents : file.totalCreditCents) +=
            line.amountCents;
}

// Lines staged as the bank gives them: the reference stands in for the
// document, the history upper-cased as the rules compare it.
StagingSql setStagingSql() {
    StagingSql sql{QString(), TextForm::Trimmed, TextForm::Trimmed};
    sql.accountDigit = TextForm::Trimmed;
    sql.documentLength = 100;
    sql.documentOrId = true;
    sql.upperHistory = true;
    return sql;
}

ImportOutcome stopped(ImportOutcome::Stop stop, const QString& message) {
    ImportOutcome result;
    result.stop = stop;
    result.message = message;
    return result;
}

} // namespace

std::optional<IdentifiedAccount> accountByKey(db::Database& database, double account) {
    db::Query query;
    query.setDatabaseName(database.databaseName());
    query.setSql(accountSql +
                 QStringList{QStringLiteral(" where c.sequencial_conta_corrente = :conta")});
    query.setParam(QStringLiteral("conta"), account);
    query.open();
    if (query.eof())
        return std::nullopt;
    return accountOf(query);
}

std::optional<IdentifiedAccount> accountByIdentification(db::Database& database, int empresa,
                                                         const QString& identification) {
    const QString wanted = accountIdentification(identification);
    if (wanted.isEmpty())
        return std::nullopt;
    db::Query query;
    query.setDatabaseName(database.databaseName());
    // The query narrows by company and active state only. The identification is compared in the
    // loop, since the register may hold it with blanks or in lower case.
    query.setSql(accountSql + QStringList{
                                  QStringLiteral(" where c.codigo_empresa = :empresa"),
                                  QStringLiteral("   and c.ativa = 'S'"),
                                  QStringLiteral("   and i.identificacao is not null"),
                              });
    query.setParam(QStringLiteral("empresa"), empresa);
    query.open();
    std::optional<IdentifiedAccount> found;
    for (; !query.eof(); query.next()) {
        const IdentifiedAccount account = accountOf(query);
        if (accountIdentification(account.identification) != wanted)
            continue;
        // A second match makes the choice ambiguous, so the search ends with no account rather
        // than the first one found.
        if (found)
            return std::nullopt;
        found = account;
    }
    return found;
}

StatementFile accountStatementsOf(db::Database& database, const QByteArray& bytes, Layout layout,
                                  double account) {
    const std::optional<IdentifiedAccount> found = accountByKey(database, account);
    // Leaves before the bytes are parsed, so an account without identification gives an empty file
    // even when the content is unreadable.
    if (!found || found->identification.isEmpty())
        return {};
    StatementFile file = statementsOf(readStatementSet(bytes, layout), found->identification);
    assignLineKeys(file);
    return file;
}

QString noIdentificationMessage() {
    return Texto::tr("A conta corrente selecionada não tem a identificação para extratos camt e "
                     "MT940 (IBAN ou outra). Informe-a no cadastro da conta.");
}

ImportOutcome importStatementSet(db::Database& database, const QByteArray& bytes,
                                 const StatementSetRequest& request) {
    // Every way out but the review's rolls the import back.
    db::Transaction transaction(database, db::Transaction::Start::Fresh);
    // Read before staging is emptied: a ReadError thrown here leaves the staged lines of an
    // earlier import in place.
    const StatementSet set = readStatementSet(bytes, request.layout);
    const std::optional<IdentifiedAccount> account = accountByKey(database, request.account);
    if (!account || account->identification.isEmpty())
        return stopped(ImportOutcome::Stop::NoStatement, noIdentificationMessage());
    // Only the chosen account's statements: a file of several accounts is
    // never filed under one of them.
    StatementFile file = statementsOf(set, account->identification);
    // Looks at the statements, not the lines. An account whose statement has no movement passes
    // here and ends further down as NoData.
    if (file.statements.isEmpty())
        return stopped(ImportOutcome::Stop::NoStatement,
                       Texto::tr("O arquivo não contém extrato da conta corrente selecionada!"));
    ImportOutcome result;
    result.pending = set.pending;
    // removeIf returns how many lines it took out, which is the count reported. The declared
    // statements stay, even those whose lines all fall outside the period.
    result.outsidePeriod = int(file.lines.removeIf(
        [&](const StatementLine& line) { return !request.period.contains(line.date); }));
    // Has to follow the period filter, or the staged totals would include lines that are not
    // imported.
    totalLines(file);
    assignLineKeys(file);

    Staging staging(database);
    staging.empty();
    result.staged = staging.stage(file, setStagingSql(), &account->staged);
    // Lines the account holds already stay out: a day's file again adds
    // only what is new.
    result.known = dropKnownLines(database, request.account);
    // Leaves in staged only what is new: 10 lines staged with known counts of 3 and 2 give 5.
    for (const int known : std::as_const(result.known))
        result.staged -= known;
    // Covers a file whose lines all fell outside the period as well as one imported before; only
    // the latter has known lines.
    if (result.staged == 0) {
        result.stop = result.known.isEmpty() ? ImportOutcome::Stop::NoData
                                             : ImportOutcome::Stop::AlreadyImported;
        result.message = result.known.isEmpty() ? noDataMessage() : alreadyImportedMessage();
        // Rolled back by hand, ahead of the guard's own exit, so that the discard runs after this
        // import's work is undone.
        transaction.rollback();
        descartaImportacao(database);
        return result;
    }

    CheckOptions options;
    options.bankText = request.bankText;
    options.account = request.account;
    options.statements = file.statements;
    // The result goes back as the checks left it, and the guard rolls the import back.
    if (!checkStaged(database, options, result))
        return result;
    // Put first, so the clerk reads that the figures may change before the other warnings.
    if (!set.final)
        result.checks.warnings.prepend(
            {notFinalWarning(),
             Texto::tr("Importe o extrato final do dia quando o banco o enviar."),
             QStringLiteral("S"),
             {},
             {},
             {}});
    // From here the guard no longer rolls back, and the staged lines remain for the review.
    transaction.release();
    return result;
}

} // namespace importcore
