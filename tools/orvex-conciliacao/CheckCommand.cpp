// check: what each file holds, read by the module's readers without a
// database.
#include "CliError.h"
#include "Commands.h"
#include "Options.h"
#include "Output.h"
#include "ReadErrors.h"
#include "StatementReading.h"
#include "Text.h"
#include "import/core/LayoutGuess.h"

#include "import/core/StatementSet.h"
#include "import/core/StatementSource.h"

namespace orvexcli {

namespace {

using importcore::DeclaredStatement;

// "98765-4"; an OFX account as the file names it.
QString statementAccount(const DeclaredStatement& s) {
    // The digit is trimmed because a blank one counts as none: account 98765 with a digit of
    // spaces gives "98765" and no trailing hyphen.
    const QString digit = s.accountDigit.trimmed();
    return digit.isEmpty() ? s.account : s.account + QLatin1Char('-') + digit;
}

// The totals here are the statement's own fields, while summary() reports sums of the lines read
// for the whole file, so the two need not agree.
QJsonObject statementJson(const DeclaredStatement& s) {
    return {{QStringLiteral("conta"), statementAccount(s)},
            {QStringLiteral("de"), jsonDay(s.first)},
            {QStringLiteral("ate"), jsonDay(s.last)},
            {QStringLiteral("lancamentos"), s.entries},
            {QStringLiteral("saldoInicial"), jsonMoney(s.openingCents)},
            {QStringLiteral("saldoFinal"), jsonMoney(s.closingCents)},
            {QStringLiteral("saldoConfere"), jsonBool(s.confere())},
            {QStringLiteral("totalDebito"), jsonMoney(s.debitCents)},
            {QStringLiteral("totalCredito"), jsonMoney(s.creditCents)}};
}

// Whether the balances add up; nothing to check them with, said so.
QString yesNo(const std::optional<bool>& value) {
    // There are three answers because confere() may hold nothing. An empty value must be caught
    // before it is read, and it is not a failure: runCheck() raises the status only for a held
    // false.
    if (!value)
        return tr("não verificável");
    return *value ? tr("sim") : tr("não");
}

QString moneyOrNone(const std::optional<qint64>& cents) {
    return cents ? money(*cents) : tr("não informado");
}

// Where a file's balances meet the files before and after it.
struct Continuity {
    // Indexes the files array of runCheck(), where files that could not be read take a place too.
    int file = -1; // in the arguments' order
    QString account;
    QDate first, last;
    std::optional<qint64> opening;        // of its first statement
    std::optional<qint64> closing;        // of its last: declared, else the entries'
    std::optional<qint64> lastDayOpening; // where its last day began
};

// Reduces a file to its two ends: account, first day and opening come from the first statement in
// the list, last day and closing from the last, so the list order is taken as the order in time.
// With no statement the dates stay invalid, and previousOf() then neither finds a predecessor for
// the file nor offers it as one.
Continuity continuityOf(int file, const QList<DeclaredStatement>& statements) {
    Continuity c;
    c.file = file;
    if (statements.isEmpty())
        return c;
    const DeclaredStatement& first = statements.first();
    const DeclaredStatement& last = statements.last();
    // The bank is part of the key so that the same number at two banks stays two accounts: bank 1
    // and account 98765-4 give "1/98765-4".
    c.account = QString::number(first.bank) + QLatin1Char('/') + statementAccount(first);
    c.first = first.first;
    c.last = last.last;
    c.opening = first.openingCents;
    // When neither closing is known, runCheck() makes no comparison with the next file.
    c.closing = last.closingCents ? last.closingCents : last.computedClosing();
    c.lastDayOpening = importcore::dayBalances(statements).value(c.last).openingCents;
    return c;
}

// The file of the same account that ends last before `c` begins, or on
// the day it begins (the bank cut it during that day) having begun before.
const Continuity* previousOf(const Continuity& c, const QList<Continuity>& all) {
    // Scans the whole list, so the order of the arguments does not matter. For a file beginning on
    // day 5, one covering 1 to 5 qualifies; one covering 5 to 7 ends too late, and one covering
    // day 5 alone began no earlier. That last rule also keeps two files of the same single day
    // from preceding each other. The result points into the list, which must stay unchanged while
    // it is used.
    const Continuity* previous = nullptr;
    for (const Continuity& other : all) {
        if (other.file == c.file || other.account != c.account || !other.last.isValid() ||
            !c.first.isValid() || other.last > c.first ||
            (other.last == c.first && other.first >= c.first))
            continue;
        // With >=, of two files ending on the same day the later one in the list is taken.
        if (!previous || other.last >= previous->last)
            previous = &other;
    }
    return previous;
}

// Builds a file's JSON from two sources: period, count and totals are worked out from the lines,
// while saldoFinal and saldoConfere are those of the first declared statement. The figures of each
// statement go into extratosLidos.
QJsonObject summary(const ReadStatement& read) {
    const importcore::StatementFile& file = read.file;
    const LineSums sums = lineSums(file);
    QDate first, last;
    for (const importcore::StatementLine& line : file.lines) {
        // Both ends are searched over the whole file, so the lines need not be in date order: days
        // 3, 1 and 2 give 1 to 3. With no lines both dates stay invalid.
        if (!first.isValid() || line.date < first)
            first = line.date;
        if (!last.isValid() || line.date > last)
            last = line.date;
    }
    QJsonArray statements;
    for (const DeclaredStatement& s : read.declared)
        statements.append(statementJson(s));
    // A named object, so that head can refer to it when nothing is declared and the fields below
    // need no test of their own.
    const DeclaredStatement none;
    const DeclaredStatement& head = read.declared.isEmpty() ? none : read.declared.first();
    QJsonObject object{{QStringLiteral("lido"), true},
                       {QStringLiteral("layout"), importcore::layoutName(file.layout)},
                       {QStringLiteral("contas"), QJsonArray::fromStringList(read.accounts)},
                       {QStringLiteral("extratos"), read.statements},
                       {QStringLiteral("de"), jsonDay(first)},
                       {QStringLiteral("ate"), jsonDay(last)},
                       {QStringLiteral("lancamentos"), int(file.lines.size())},
                       {QStringLiteral("saldoInicial"), jsonMoney(file.openingBalanceCents)},
                       {QStringLiteral("saldoFinal"), jsonMoney(head.closingCents)},
                       {QStringLiteral("saldoConfere"), jsonBool(head.confere())},
                       {QStringLiteral("totalDebito"), jsonMoney(sums.debitCents)},
                       {QStringLiteral("totalCredito"), jsonMoney(sums.creditCents)},
                       {QStringLiteral("extratosLidos"), statements}};
    // Scripts must expect these two keys to be absent for layouts that do not hold a statement
    // set.
    if (importcore::holdsStatementSet(file.layout)) {
        object.insert(QStringLiteral("final"), read.final);
        object.insert(QStringLiteral("pendentes"), read.pending);
    }
    return object;
}

void printSummary(const Output& output, const QString& path, const QJsonObject& s,
                  const ReadStatement& read) {
    output.line(QStringLiteral("%1: %2").arg(path, s.value(QStringLiteral("layout")).toString()));
    for (const QString& account : read.accounts)
        output.line(QStringLiteral("  ") + tr("conta: %1").arg(account));
    if (read.statements > 1 && importcore::holdsStatementSet(read.file.layout))
        output.line(QStringLiteral("  ") + tr("extratos no arquivo: %1").arg(read.statements));
    else if (read.statements > 1)
        output.line(QStringLiteral("  ") +
                    tr("extratos no arquivo: %1 (resumo do primeiro)").arg(read.statements));
    if (!read.final)
        output.line(QStringLiteral("  ") + trModule(importcore::notFinalWarning()));
    if (read.pending > 0)
        output.line(QStringLiteral("  ") +
                    tr("%1 lançamento(s) pendente(s) deixado(s) de fora.").arg(read.pending));
    // Dates are read back from the object summary() built, so text and JSON give the same period
    // without a second scan of the lines. The keys must be spelt as they are there.
    const auto date = [&s](const char* key) {
        return day(QDate::fromString(s.value(QLatin1String(key)).toString(), Qt::ISODate));
    };
    output.line(QStringLiteral("  ") + tr("período: %1 a %2").arg(date("de"), date("ate")));
    output.line(QStringLiteral("  ") + tr("lançamentos: %1").arg(read.file.lines.size()));
    output.line(QStringLiteral("  ") +
                tr("saldo inicial: %1").arg(money(read.file.openingBalanceCents)));
    // What the lines read add up to, not what the file says they do.
    const LineSums sums = lineSums(read.file);
    output.line(
        QStringLiteral("  ") +
        tr("débitos: %1  créditos: %2").arg(money(sums.debitCents), money(sums.creditCents)));
    // The balances the bank declares, statement by statement.
    for (const DeclaredStatement& d : read.declared) {
        if (read.declared.size() > 1)
            output.line(QStringLiteral("  ") +
                        tr("extrato da linha %1: conta %2, %3 a %4, %5 "
                           "lançamento(s)")
                            .arg(d.firstLine)
                            .arg(statementAccount(d), day(d.first), day(d.last))
                            .arg(d.entries));
        // Several statements each get a heading, a deeper indent and their own opening, because
        // the opening printed above is the file's.
        const QString indent =
            read.declared.size() > 1 ? QStringLiteral("    ") : QStringLiteral("  ");
        if (read.declared.size() > 1)
            output.line(indent + tr("saldo inicial: %1").arg(moneyOrNone(d.openingCents)));
        output.line(indent + tr("saldo final: %1").arg(moneyOrNone(d.closingCents)));
        output.line(indent + tr("saldo confere: %1").arg(yesNo(d.confere())));
    }
}

} // namespace

// Works in two passes: the first reads and reports each file by itself, the second compares
// openings with closings once all files are known, so a predecessor may come later in the
// arguments. An unreadable file is reported and the rest still run. The comparison of confere()
// with false is met only by a held false, so a balance that cannot be checked leaves the status as
// it was.
int runCheck(const Options& options, Output& output) {
    int status = Done;
    QJsonArray files;
    QList<Continuity> continuity;
    for (const QString& path : options.files) {
        QJsonObject object;
        try {
            const QByteArray bytes = importcore::readStatementFile(path);
            if (lineCount(bytes) > ProgressLines)
                Output::progress(tr("%1: lendo %2 linhas...").arg(path).arg(lineCount(bytes)));
            const ReadStatement read = readStatement(bytes, options.layout);
            object = summary(read);
            printSummary(output, path, object, read);
            // The array has not yet grown by this file, so its size is this file's index. If the
            // second of three files is unreadable, continuity holds the indices 0 and 2 while
            // files holds three objects.
            continuity.append(continuityOf(int(files.size()), read.declared));
            // A file that does not add up is refused by the import.
            for (const DeclaredStatement& d : read.declared)
                if (d.confere() == false)
                    status = worst(status, NeedsAttention);
        } catch (const importcore::ReadError& error) {
            object = readErrorJson(error);
            output.line(QStringLiteral("%1: ").arg(path) +
                        tr("erro: %1").arg(readErrorText(error)));
            status = Failed;
        }
        object.insert(QStringLiteral("arquivo"), path);
        files.append(object);
    }
    // Each file's opening against the closing of the account's file before it.
    for (const Continuity& c : continuity) {
        // This is a copy, so the changed object has to be put back with replace() below.
        QJsonObject object = files.at(c.file).toObject();
        const Continuity* previous = previousOf(c, continuity);
        std::optional<bool> continua;
        // Only two known balances can be compared. Otherwise continua stays empty, nothing is
        // printed and the status is untouched.
        if (previous && previous->closing && c.opening) {
            // A file may send again, from its start, the day the one before
            // was cut on.
            const bool sendsDayAgain = previous->last == c.first &&
                                       previous->lastDayOpening == c.opening &&
                                       *previous->closing != *c.opening;
            continua = *previous->closing == *c.opening || sendsDayAgain;
            const QString path = object.value(QStringLiteral("arquivo")).toString();
            const QString before =
                files.at(previous->file).toObject().value(QStringLiteral("arquivo")).toString();
            if (sendsDayAgain) {
                output.line(tr("%1: envia de novo, desde o seu início, o dia %2 de %3 (%4).")
                                .arg(path, c.first.toString(QStringLiteral("dd/MM/yyyy")), before,
                                     money(*c.opening)));
            } else if (*continua) {
                output.line(tr("%1: começa com o saldo final de %2 (%3).")
                                .arg(path, before, money(*c.opening)));
            } else {
                output.line(tr("%1: não começa com o saldo final de %2: saldo inicial %3, saldo "
                               "final anterior %4.")
                                .arg(path, before, money(*c.opening), money(*previous->closing)));
                // With the option the mismatch is still printed and continua is still false; only
                // the exit status is spared.
                if (!options.aceitaSaldo)
                    status = worst(status, NeedsAttention);
            }
        }
        object.insert(QStringLiteral("continua"), jsonBool(continua));
        files.replace(c.file, object);
    }
    output.document().insert(QStringLiteral("comando"), QStringLiteral("check"));
    output.document().insert(QStringLiteral("arquivos"), files);
    return status;
}

} // namespace orvexcli
