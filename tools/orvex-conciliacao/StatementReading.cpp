/*
 * Reads statement bytes into one common result, whatever their layout. readStatement() settles the
 * layout first and then takes one of three paths: OFX, formats that hold a set of statements, or
 * fixed-width lines. Each path fills the lines, the accounts and the declared statements, and
 * lineSums() adds up debits and credits for any of them.
 */
#include "StatementReading.h"

#include "Text.h"

#include "import/core/LayoutGuess.h"
#include "import/core/OfxReader.h"
#include "import/core/RuleTrial.h"
#include "import/core/StatementSet.h"

#include <cstdlib>

namespace orvexcli {

namespace {

// Pads with zeros but does not cut: 456 with digit "7" and width 4 gives "0456-7", and a blank
// digit gives "0456". A number longer than the width is kept whole.
QString withDigit(qint64 number, const QString& digit, int width) {
    const QString text = QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
    return digit.trimmed().isEmpty() ? text : text + QLatin1Char('-') + digit.trimmed();
}

QStringList fixedWidthAccounts(const importcore::StatementFile& file) {
    QStringList accounts;
    for (const importcore::StatementLine& line : file.lines) {
        const QString account = tr("banco %1 agência %2 conta %3")
                                    .arg(line.bank)
                                    .arg(withDigit(line.agency, line.agencyDigit, 4),
                                         withDigit(line.account, line.accountDigit, 1));
        // Each account is listed once, in the order of its first line in the file.
        if (!accounts.contains(account))
            accounts.append(account);
    }
    return accounts;
}

ReadStatement readOfx(const QByteArray& bytes) {
    importcore::TYMOFXReader reader;
    reader.readData(bytes, QString(), 0);
    ReadStatement read;
    read.statements = int(reader.Statements().size());
    for (const importcore::OfxStatement& s : reader.Statements()) {
        read.accounts.append(s.CreditCard ? tr("cartão %1").arg(s.AccountID)
                                          : tr("banco %1 conta %2").arg(s.BankID).arg(s.AccountID));
    }
    // The reader shows one statement at a time, so each must be selected before its declared data
    // can be taken.
    for (int i = 0; i < read.statements; ++i) {
        reader.Select(i);
        read.declared += reader.statementFile().statements;
    }
    // Back to the first statement: the lines and the opening balance taken below are those of the
    // selected one, which after the loop would be the last.
    reader.Select(0);
    read.file = reader.statementFile();
    // The file carries no totals of its own: they are its lines'.
    const LineSums sums = lineSums(read.file);
    read.file.totalDebitCents = sums.debitCents;
    read.file.totalCreditCents = sums.creditCents;
    // With no statement there is no balance to ask for, so the opening is 0.
    read.file.openingBalanceCents = reader.Statements().isEmpty() ? 0 : reader.InitialBalance();
    return read;
}

// Every statement of every account, the first's opening as the file's.
ReadStatement readSet(const QByteArray& bytes, importcore::Layout layout) {
    const importcore::StatementSet set = importcore::readStatementSet(bytes, layout);
    ReadStatement read;
    read.file = importcore::allStatements(set);
    read.accounts = importcore::accountsOf(set);
    read.statements = int(set.statements.size());
    read.declared = read.file.statements;
    read.final = set.final;
    read.pending = set.pending;
    return read;
}

} // namespace

// In OFX, amounts of -1500 and 2000 cents give debits of 1500 and credits of 2000. In any other
// layout the type decides, and whatever is not "C" counts as a debit.
LineSums lineSums(const importcore::StatementFile& file) {
    LineSums sums;
    const bool ofx = file.layout == importcore::Layout::Ofx;
    for (const importcore::StatementLine& line : file.lines) {
        const bool debit = ofx ? line.amountCents < 0 : line.type != QLatin1String("C");
        (debit ? sums.debitCents : sums.creditCents) += std::abs(line.amountCents);
    }
    return sums;
}

importcore::Layout layoutOf(const QByteArray& bytes, std::optional<importcore::Layout> layout) {
    if (layout)
        return *layout;
    if (const std::optional<importcore::Layout> guessed = importcore::guessLayout(bytes))
        return *guessed;
    throw importcore::ReadError(
        0, 0,
        tr("Não foi possível reconhecer o layout do arquivo (FEBRABAN de 240 colunas, TXT "
           "de 200 colunas, OFX, camt.053 ou MT940); informe --layout."));
}

ReadStatement readStatement(const QByteArray& bytes, std::optional<importcore::Layout> layout) {
    const importcore::Layout known = layoutOf(bytes, layout);
    if (known == importcore::Layout::Ofx)
        return readOfx(bytes);
    if (importcore::holdsStatementSet(known))
        return readSet(bytes, known);
    // The statement count stays at its default of 1 on this path, however many accounts the lines
    // name.
    ReadStatement read;
    read.file = importcore::readStatementLines(bytes, known);
    read.accounts = fixedWidthAccounts(read.file);
    read.declared = read.file.statements;
    return read;
}

} // namespace orvexcli
