/*
 * Gathers the statements of a multi-account file into a single StatementFile, either for one
 * account or for the whole set. Both ways go through append, which joins lines and declared
 * statements in order and sums the totals. Accounts are compared in the form accountIdentification
 * gives, so that spacing and case never separate two spellings.
 */
#include "import/core/StatementSet.h"

#include "import/core/CamtReader.h"
#include "import/core/Mt940Reader.h"
#include "import/core/Texto.h"

namespace importcore {

namespace {

void append(StatementFile& into, const StatementFile& file) {
    // Tested before the statements are joined below, so only the first file sets the opening:
    // openings of 100.00 and 250.00 leave 100.00.
    if (into.statements.isEmpty())
        into.openingBalanceCents = file.openingBalanceCents;
    into.lines += file.lines;
    into.statements += file.statements;
    into.totalDebitCents += file.totalDebitCents;
    into.totalCreditCents += file.totalCreditCents;
}

} // namespace

QString accountIdentification(const QString& text) {
    QString id;
    for (const QChar c : text)
        if (!c.isSpace())
            id.append(c.toUpper());
    return id;
}

StatementFile statementsOf(const StatementSet& set, const QString& identification) {
    StatementFile file;
    file.layout = set.layout;
    const QString wanted = accountIdentification(identification);
    file.accountId = identification;
    // Without this, an empty identification would match every statement that names no account.
    if (wanted.isEmpty())
        return file;
    for (const StatementFile& s : set.statements)
        if (accountIdentification(s.accountId) == wanted)
            append(file, s);
    return file;
}

QStringList accountsOf(const StatementSet& set) {
    QStringList accounts;
    for (const StatementFile& s : set.statements) {
        const QString id = accountIdentification(s.accountId);
        // The list holds the compared form, not the file's own spelling.
        if (!accounts.contains(id))
            accounts.append(id);
    }
    return accounts;
}

StatementFile allStatements(const StatementSet& set) {
    StatementFile file;
    file.layout = set.layout;
    for (const StatementFile& s : set.statements)
        append(file, s);
    if (!set.statements.isEmpty())
        file.accountId = set.statements.first().accountId;
    return file;
}

QString notFinalWarning() {
    return Texto::tr("O arquivo é um extrato parcial do dia (camt.052 ou MT942): seus valores "
                     "ainda podem mudar.");
}

StatementSet readStatementSet(const QByteArray& bytes, Layout layout) {
    return layout == Layout::Mt940 ? readMt940(bytes) : readCamt(bytes);
}

} // namespace importcore
