// import: each file staged, checked and written as the import dialog and
// its review do it, all or nothing per file.
#include "Account.h"
#include "AccountJson.h"
#include "CliError.h"
#include "Commands.h"
#include "Options.h"
#include "Output.h"
#include "ReadErrors.h"
#include "Rights.h"
#include "Session.h"
#include "StatementReading.h"
#include "Text.h"
#include "import/core/LayoutGuess.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "import/core/ImportCommit.h"
#include "import/core/ImportSql.h"
#include "import/core/LineKeys.h"
#include "import/core/Staging.h"
#include "import/core/StatementImport.h"
#include "import/core/StatementSet.h"
#include "import/core/StatementSetImport.h"
#include "import/core/StatementSource.h"

namespace orvexcli {

namespace {

using reconciliation::ContaCorrente;

// What became of one file.
struct FileResult {
    // The defaults describe a file with nothing to write: status Done, not written, no counts. The
    // helpers below start from them and set only what differs, so a new field needs a default that
    // fits that case.
    int status = Done;
    bool written = false;
    QString message; // the module's message, when it has one
    QList<importcore::InconsistencyListRow> inconsistencies;
    int staged = 0;
    int outsidePeriod = 0; // entries --de/--ate left out
    int headers = 0;
    int entries = 0;
    importcore::KnownLines known; // lines the account had already, by day
    QString leftOut;              // new lines of reconciled days, not written
};

// Serves stops that have no inconsistency rows. The counts stay 0 here; importFile() fills in
// staged, outsidePeriod and known afterwards.
FileResult stopped(int status, const QString& message) {
    FileResult result;
    result.status = status;
    result.message = message;
    return result;
}

// The staging checks left error rows: the file is not written; the rows
// are what the review would list.
FileResult inconsistent(db::Database& database, int staged) {
    FileResult result;
    result.status = NeedsAttention;
    result.staged = staged;
    // The rows are fetched now because importFile() discards the import once this result has been
    // returned.
    result.inconsistencies = importcore::listaInconsistencias(database);
    return result;
}

// The balance warnings the review would show: the clerk accepts them
// there; here --aceita-saldo does.
FileResult balanceRefused(const QList<importcore::Inconsistency>& warnings, int staged) {
    FileResult result;
    result.status = NeedsAttention;
    result.staged = staged;
    // Warnings are turned into the same row type as the staging errors, so resultJson() and
    // printResult() treat both alike.
    for (const importcore::Inconsistency& warning : warnings)
        result.inconsistencies.append(
            {warning.erro, warning.solucao, importcore::tipoInconsistencia(warning.tipo)});
    return result;
}

// Stages and checks the file (the import dialog's OK); a result when the
// file stops there, nothing when the write may follow. `checks` gets what
// was checked, `outsidePeriod` the entries the period left out.
std::optional<FileResult> stage(db::Database& database, const QByteArray& bytes,
                                importcore::Layout layout, const ContaCorrente& conta,
                                const Options& options, int* staged, int* outsidePeriod,
                                importcore::CheckOutcome* checks, importcore::KnownLines* known) {
    importcore::ImportRequest request;
    request.layout = layout;
    request.bankCode = conta.codigoBanco;
    request.period = options.period;
    request.account = conta.chave;
    request.agency = conta.sequencialAgencia;
    // The staged count, the entries outside the period and the known lines are passed out before
    // the stop is looked at, so a file that stops still reports them. The checks are set only past
    // the switch, and the caller reads them only when this function returns nothing.
    const importcore::ImportOutcome outcome = importcore::importStatement(database, bytes, request);
    *staged = outcome.staged;
    *outsidePeriod = outcome.outsidePeriod;
    *known = outcome.known;
    using Stop = importcore::ImportOutcome::Stop;
    // A file with no data or already imported is a success with nothing to write, so repeating an
    // import ends with status 0. A wrong structure or account fails, and the remaining stops ask
    // for attention.
    switch (outcome.stop) {
    case Stop::None:
        break;
    case Stop::NoData:
    case Stop::AlreadyImported:
        return stopped(Done, outcome.message);
    case Stop::InvalidStructure:
    case Stop::InvalidAccount:
        return stopped(Failed, outcome.message);
    case Stop::UnknownSpecies:
    case Stop::NoStatement:
    case Stop::Reconciled:
        return stopped(NeedsAttention, outcome.message);
    }
    *checks = outcome.checks;
    // Error rows are tested before warnings and without regard to the option, so --aceita-saldo
    // lets balance warnings pass but not an error row.
    if (outcome.checks.errorRows > 0)
        return inconsistent(database, outcome.staged);
    if (!outcome.checks.warnings.isEmpty() && !options.aceitaSaldo)
        return balanceRefused(outcome.checks.warnings, outcome.staged);
    return std::nullopt;
}

// A large file's write reports every this many statements.
constexpr int WriteProgressStatements = 100;

// The review's "&Grava".
FileResult write(db::Database& database, const QByteArray& bytes, int staged, bool large,
                 const QString& path, const importcore::DayBalances& saldos) {
    // Stays unset for a small file, which is then written without progress lines.
    importcore::CommitProgress progress;
    if (large) {
        // A few statements per day of the file and one for all its
        // entries: their count is known only as they run.
        progress = [path](int statements) {
            // A call with 0 announces the write. After that only multiples of 100 print, so 100
            // and 200 do and 150 does not. The path is captured by copy, so the callback holds its
            // own string.
            if (statements == 0)
                Output::progress(tr("%1: gravando...").arg(path));
            else if (statements % WriteProgressStatements == 0)
                Output::progress(
                    tr("%1: gravando, %2 comandos executados...").arg(path).arg(statements));
        };
    }
    // New lines of a reconciled day wait for a clerk who may reopen it.
    const importcore::CommitOutcome outcome = importcore::gravaExtratos(
        database, bytes, progress, saldos, importcore::OnReconciled::LeaveOut);
    using Stop = importcore::CommitOutcome::Stop;
    // What is set before the switch holds for each stop except Inconsistencies, which returns a
    // fresh result carrying the rows instead.
    FileResult result;
    result.staged = staged;
    result.message = outcome.message;
    result.known = outcome.known;
    result.leftOut = outcome.reconciledLines;
    switch (outcome.stop) {
    case Stop::None:
        // A commit may end without a stop and still have had no entry to write. It then counts as
        // not written, and importFile() discards the import.
        result.written = outcome.entries > 0;
        result.headers = outcome.headers;
        result.entries = outcome.entries;
        // Written and NeedsAttention can go together: a file with new entries for an open day and
        // for a reconciled one is written and still sends the left out lines to a clerk.
        if (!result.leftOut.isEmpty())
            result.status = NeedsAttention;
        break;
    // Keeps the default status Done, in line with what stage() answers for the same stop.
    case Stop::AlreadyImported:
        break;
    case Stop::ReconciledDates:
    case Stop::StatementExists:
        result.status = NeedsAttention;
        break;
    case Stop::Inconsistencies:
        return inconsistent(database, staged);
    case Stop::Failed:
        result.status = Failed;
        break;
    }
    return result;
}

// Takes one file through staging, write and clean-up. A result from stage() ends the file; only an
// empty answer leads to write(). The import is discarded after a stop, after a write with no
// entries and after an exception, which is then passed on to the caller.
FileResult importFile(db::Database& database, const QString& path, const ContaCorrente& conta,
                      const Options& options) {
    const QByteArray bytes = importcore::readStatementFile(path);
    const importcore::Layout layout = layoutOf(bytes, options.layout);
    const bool large = lineCount(bytes) > ProgressLines;
    if (large)
        Output::progress(
            tr("%1: %2 linhas; lendo e conferindo...").arg(path).arg(lineCount(bytes)));
    int staged = 0, outsidePeriod = 0;
    // Filled by stage() and needed by the write, which takes the balance of each day from the
    // statements found during the checks.
    importcore::CheckOutcome checks;
    // Kept apart from the lines the write itself finds known. The two are added day by day at the
    // end, so 3 lines known at the reading and 2 more at the write give 5.
    importcore::KnownLines known;
    FileResult result;
    try {
        if (std::optional<FileResult> stop = stage(database, bytes, layout, conta, options, &staged,
                                                   &outsidePeriod, &checks, &known))
            result = *stop;
        else
            result = write(database, bytes, staged, large, path,
                           importcore::dayBalances(checks.options.statements));
    } catch (...) {
        try {
            importcore::descartaImportacao(database);
        } catch (const std::exception&) {
            // The first error is the one to report; a lost connection
            // took the transaction with it.
        }
        throw;
    }
    // Only a written file keeps anything of its import, and no staged line.
    if (!result.written)
        importcore::descartaImportacao(database);
    // Set again because a result made by stopped() carries 0, while the report should give what
    // was read.
    result.staged = staged;
    result.outsidePeriod = outsidePeriod;
    // Those the reading left out, and those another import wrote meanwhile.
    for (auto day = known.cbegin(); day != known.cend(); ++day)
        result.known[day.key()] += day.value();
    if (large)
        Output::progress(tr("%1: concluído.").arg(path));
    return result;
}

// The key lido is fixed to true because a file that cannot be read throws ReadError and does not
// get this far. The key status carries this file's own exit status, while the run's status is the
// worst of them.
QJsonObject resultJson(const FileResult& result) {
    QJsonArray rows;
    for (const importcore::InconsistencyListRow& row : result.inconsistencies)
        rows.append(QJsonObject{{QStringLiteral("tipo"), row.tipo},
                                {QStringLiteral("erro"), row.erro},
                                {QStringLiteral("solucao"), row.solucao}});
    QJsonObject object{{QStringLiteral("lido"), true},
                       {QStringLiteral("gravado"), result.written},
                       {QStringLiteral("status"), result.status},
                       {QStringLiteral("lancamentosLidos"), result.staged},
                       {QStringLiteral("foraDoPeriodo"), result.outsidePeriod},
                       {QStringLiteral("extratos"), result.headers},
                       {QStringLiteral("lancamentos"), result.entries},
                       {QStringLiteral("inconsistencias"), rows}};
    QJsonArray known;
    for (auto day = result.known.cbegin(); day != result.known.cend(); ++day)
        known.append(QJsonObject{{QStringLiteral("dia"), day.key().toString(Qt::ISODate)},
                                 {QStringLiteral("lancamentos"), day.value()}});
    object.insert(QStringLiteral("jaImportados"), known);
    QJsonArray leftOut;
    // The left out lines come as one text split at its line breaks. Skipping empty parts matters
    // when there are none, as a plain split of an empty text would give an array with one empty
    // string.
    for (const QString& line : result.leftOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        leftOut.append(line);
    object.insert(QStringLiteral("diasConciliados"), leftOut);
    if (!result.message.trimmed().isEmpty())
        object.insert(QStringLiteral("mensagem"), trModule(result.message).trimmed());
    return object;
}

// The first case that fits gives the heading: written, refused with rows, nothing to write, or not
// written for the reason in the message. Written is tested first because such a file may also have
// the status NeedsAttention. The notes that follow do not depend on the heading.
void printResult(const Output& output, const QString& path, const FileResult& result) {
    if (result.written)
        output.line(tr("%1: gravado: %2 extrato(s), %3 lançamento(s).")
                        .arg(path)
                        .arg(result.headers)
                        .arg(result.entries));
    else if (!result.inconsistencies.isEmpty())
        output.line(tr("%1: não gravado: %2 inconsistência(s).")
                        .arg(path)
                        .arg(result.inconsistencies.size()));
    else if (result.status == Done)
        output.line(tr("%1: nada a gravar.").arg(path));
    else
        output.line(tr("%1: não gravado.").arg(path));
    if (!result.message.trimmed().isEmpty())
        output.line(QStringLiteral("  ") + trModule(result.message).trimmed());
    if (result.outsidePeriod > 0)
        output.line(QStringLiteral("  ") +
                    tr("%1 lançamento(s) fora do período.").arg(result.outsidePeriod));
    // The note can span several lines, so it is split to indent each one under the file's heading.
    if (!result.known.isEmpty())
        for (const QString& line :
             importcore::knownLinesNote(result.known).split(QLatin1Char('\n')))
            output.line(QStringLiteral("  ") + line);
    if (!result.leftOut.isEmpty()) {
        output.line(QStringLiteral("  ") +
                    tr("Lançamentos novos de dias conciliados, não gravados (desfazer a "
                       "conciliação do dia para importá-los):"));
        for (const QString& line : result.leftOut.split(QLatin1Char('\n')))
            output.line(QStringLiteral("    ") + line);
    }
    for (const importcore::InconsistencyListRow& row : result.inconsistencies) {
        output.line(QStringLiteral("  [%1] ").arg(row.tipo) + tr("erro: %1").arg(row.erro));
        // Lines the solution up under the error. With a type of 4 letters, the first line spends 9
        // columns on two spaces, the brackets with the type and a space; here 2 spaces and 4 + 3
        // more give 9 as well.
        output.line(QStringLiteral("  ") + QString(row.tipo.size() + 3, QLatin1Char(' ')) +
                    tr("solução: %1").arg(row.solucao));
    }
}

// The account of the company a camt or MT940 statement names: the one
// given when it is that, else the active one with that identification.
std::optional<ContaCorrente> accountIdentifiedBy(db::Database& database, const QString& id,
                                                 const ContaCorrente& given, int empresa,
                                                 QString* why) {
    // Both identifications pass through accountIdentification(), so spellings that it reduces to
    // the same form match. When the given account is the one named, no other is searched.
    const std::optional<importcore::IdentifiedAccount> own =
        importcore::accountByKey(database, given.chave);
    if (own && importcore::accountIdentification(own->identification) ==
                   importcore::accountIdentification(id))
        return given;
    const std::optional<importcore::IdentifiedAccount> found =
        importcore::accountByIdentification(database, empresa, id);
    // An exit without an account sets why first, because the caller prints it as the only
    // explanation.
    if (!found) {
        *why = tr("Nenhuma conta corrente ativa da empresa %1 tem a identificação %2.")
                   .arg(empresa)
                   .arg(id);
        return std::nullopt;
    }
    // Going through resolveAccount() holds this account to the same rules as a number typed by the
    // user, with the digit added as in "98765-4" when there is one. Its CliError would end the
    // whole run, so it is caught and becomes the reason for this account alone.
    try {
        const QString digit = found->staged.accountDigit.trimmed();
        return resolveAccount(database, empresa,
                              digit.isEmpty() ? found->staged.account
                                              : found->staged.account + QLatin1Char('-') + digit);
    } catch (const CliError& error) {
        *why = error.message();
        return std::nullopt;
    }
}

// A file of several accounts' statements: each account's into that
// account, one result per account.
QJsonObject importEachAccount(db::Database& database, const QString& path,
                              const ContaCorrente& given, const Options& options,
                              const Output& output, int* status) {
    // The set is read here to learn which accounts the file names. Then importFile() reads the
    // file again for each of them, with only conta differing between the calls.
    const QByteArray bytes = importcore::readStatementFile(path);
    const importcore::StatementSet set =
        importcore::readStatementSet(bytes, layoutOf(bytes, options.layout));
    QJsonArray accounts;
    bool allWritten = true;
    for (const QString& id : importcore::accountsOf(set)) {
        const QString label = QStringLiteral("%1 [%2]").arg(path, id);
        QString why;
        const std::optional<ContaCorrente> conta =
            accountIdentifiedBy(database, id, given, options.empresa, &why);
        QJsonObject object;
        // An account that cannot be matched is reported and the loop goes on, so the others in the
        // file still get their turn.
        if (!conta) {
            object = {{QStringLiteral("gravado"), false},
                      {QStringLiteral("status"), NeedsAttention},
                      {QStringLiteral("mensagem"), why}};
            output.line(tr("%1: não gravado.").arg(label) + QLatin1Char(' ') + why);
            *status = worst(*status, NeedsAttention);
            allWritten = false;
        } else {
            const FileResult result = importFile(database, path, *conta, options);
            object = resultJson(result);
            object.insert(QStringLiteral("conta"), accountJson(*conta));
            printResult(output, label, result);
            *status = worst(*status, result.status);
            // The file counts as written only if each of its accounts was. One with nothing new
            // makes it false although its own status is Done, and a file naming no account gives
            // false as well.
            allWritten = allWritten && result.written;
        }
        // Added on both branches, so a script can match a result to the file's statement even when
        // no account was found for it.
        object.insert(QStringLiteral("identificacao"), id);
        accounts.append(object);
    }
    return {{QStringLiteral("lido"), true},
            {QStringLiteral("gravado"), allWritten && !accounts.isEmpty()},
            {QStringLiteral("final"), set.final},
            {QStringLiteral("contas"), accounts}};
}

} // namespace

// The right and the account are settled before the loop, so a refusal or an unknown account ends
// the run before a file is read. Inside the loop a read or database error becomes that file's
// result and the next file is tried; other exceptions end the run.
int runImport(const Options& options, Output& output) {
    Session session(options.database, options.usuario);
    db::Database& database = session.database();
    requireRight(database, Writes::Statements);
    const ContaCorrente conta = resolveAccount(database, options.empresa, options.conta);
    output.line(accountText(conta, options.empresa));

    int status = Done;
    QJsonArray files;
    for (const QString& path : options.files) {
        QJsonObject object;
        try {
            // The layout alone picks the path: one that can hold a statement set goes account by
            // account, even when this file names a single account.
            if (importcore::holdsStatementSet(
                    layoutOf(importcore::readStatementFile(path), options.layout))) {
                object = importEachAccount(database, path, conta, options, output, &status);
            } else {
                const FileResult result = importFile(database, path, conta, options);
                object = resultJson(result);
                printResult(output, path, result);
                status = worst(status, result.status);
            }
        } catch (const importcore::ReadError& error) {
            object = readErrorJson(error);
            // Added so that gravado is present in each file's result, whichever branch built it.
            object.insert(QStringLiteral("gravado"), false);
            output.line(tr("%1: não gravado.").arg(path) + QLatin1Char(' ') +
                        tr("erro: %1").arg(readErrorText(error)));
            status = Failed;
        } catch (const db::DatabaseError& error) {
            // Rolled back; the next file gets its own try.
            const QString message = databaseErrorText(error, options.verbose);
            // There is no lido key here, since a database error does not tell whether the file
            // could be read.
            object = {{QStringLiteral("gravado"), false}, {QStringLiteral("erro"), message}};
            output.line(tr("%1: não gravado.").arg(path) + QLatin1Char(' ') + message);
            // Failed is the highest status, so assigning it directly cannot hide a worse one from
            // an earlier file.
            status = Failed;
        }
        object.insert(QStringLiteral("arquivo"), path);
        files.append(object);
    }
    output.document().insert(QStringLiteral("comando"), QStringLiteral("import"));
    output.document().insert(QStringLiteral("empresa"), options.empresa);
    // This is the account given in the options. The results of a statement set name the accounts
    // they went to in their own contas.
    output.document().insert(QStringLiteral("conta"), accountJson(conta));
    output.document().insert(QStringLiteral("arquivos"), files);
    return status;
}

} // namespace orvexcli
