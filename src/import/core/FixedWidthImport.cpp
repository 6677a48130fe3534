/*
 * Takes the bytes of a statement file to a staged, checked import. importFixedWidth opens a
 * transaction, reads the file with the reader of its layout, empties and fills the staging, drops
 * the lines already known and runs the checks on what is left. Only then is the transaction
 * released, still open; an exception on the way undoes the work.
 */
#include "import/core/FixedWidthImport.h"

#include "import/core/FebrabanReader.h"
#include "import/core/Staging.h"
#include "import/core/TxtReader.h"

#include "db/Database.h"
#include "db/Transaction.h"
#include "import/core/Texto.h"

namespace importcore {

QString noDataMessage() {
    return Texto::tr("Não existe dados para o período selecionado.! ");
}

namespace {

BankCheck bankCheckFor(const FixedWidthRequest& request) {
    // A TXT request still carries a profile, General by default; it is not looked at.
    if (request.layout != FixedWidthRequest::Layout::Febraban)
        return BankCheck::None;
    switch (request.profile) {
    case FebrabanProfile::Bank237:
        return BankCheck::Bank237;
    case FebrabanProfile::Bank637:
        return BankCheck::Bank637;
    case FebrabanProfile::General:
        break;
    }
    return BankCheck::None;
}

} // namespace

StatementFile readFixedWidth(const QByteArray& bytes, const FixedWidthRequest& request) {
    const ReadOptions readOptions{request.profile, request.period, request.bankLayout};
    StatementFile file = request.layout == FixedWidthRequest::Layout::Febraban
                             ? readFebraban(bytes, readOptions)
                             : readTxt(bytes, readOptions);
    // Done here so that both readers' lines get keys in one place, before anything is staged.
    assignLineKeys(file);
    return file;
}

FixedWidthResult importFixedWidth(db::Database& database, const QByteArray& bytes,
                                  const FixedWidthRequest& request) {
    const bool febraban = request.layout == FixedWidthRequest::Layout::Febraban;
    // Every way out but the review's rolls the import back.
    db::Transaction transaction(database, db::Transaction::Start::Fresh);
    // Read before the staging is emptied, so that a refused file costs no staged lines.
    const StatementFile file = readFixedWidth(bytes, request);

    const StagingSql sql = febraban ? stagingSqlFor(request.profile) : txtStagingSql();
    Staging staging(database);
    staging.empty(sql.tag);
    FixedWidthResult result;
    result.outsidePeriod = file.outsidePeriod;
    result.staged = staging.stage(file, sql);
    result.known = dropKnownLines(database, request.account);
    // The counts of known lines are taken off the staged total: 10 staged with counts of 2 and 1
    // leave 7. At zero the checks are skipped.
    for (const int known : std::as_const(result.known))
        result.staged -= known;
    if (result.staged == 0) {
        // Nothing to review: the emptied staging is kept and no transaction
        // is left open for later saves to commit by chance.
        transaction.commit();
        return result;
    }

    CheckOptions options;
    options.bankCheck = bankCheckFor(request);
    options.bankText = request.bankText;
    options.account = request.account;
    // The balances and totals the file declares go to the checks beside the staged lines.
    options.statements = file.statements;
    result.checks = ImportChecks(database).validaImportacao(options);
    transaction.release();
    return result;
}

} // namespace importcore
