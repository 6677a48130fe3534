/*
 * Reads the 200-column text layout in two passes over the same lines. The first checks lengths,
 * sums the file's totals and builds the declared statements from balance records (type 1) and
 * entries (type 2). The second builds the entries of the period and lets a field it cannot read
 * there stop the import. Records of other types have their length checked and are otherwise passed
 * over.
 */
#include "import/core/TxtReader.h"
#include "import/core/Texto.h"

#include "import/core/AmountLimit.h"
#include "import/core/FixedFields.h"

namespace importcore {

namespace {

constexpr int LineLength = 200;

// Categories from 200 up are credits.
bool isCredit(const FixedLine& line) {
    return numberAt(line, 43, 45) >= 200;
}

} // namespace

StatementFile readTxt(const QByteArray& bytes, const ReadOptions& options) {
    const TextLines text(bytes);
    const bool wide = text.hasWideCharacters();
    StatementFile file;
    file.layout = Layout::Txt;

    // A balance record opens a statement; entries before any belong to one
    // without a balance.
    int entries = 0;
    QList<DeclaredStatement>& statements = file.statements;
    for (int i = 0; i < text.count(); ++i) {
        const FixedLine line(text.line(i), i + 1, wide);
        requireLength(line, LineLength);
        const QStringView type = line.column(1);
        if (type == QLatin1String("1")) {
            const qint64 cents = centsAt(line, 87, 104);
            // A debit balance is kept negative: 150000 cents with "D" in column 105 become
            // -150000. A later balance record replaces the file's opening balance, while each
            // statement keeps its own.
            file.openingBalanceCents = line.column(105) == QLatin1String("D") ? -cents : cents;
            statements.append(DeclaredStatement());
            statements.last().firstLine = line.number();
            statements.last().openingCents = file.openingBalanceCents;
        } else if (type == QLatin1String("2")) {
            const bool credit = isCredit(line);
            qint64& total = credit ? file.totalCreditCents : file.totalDebitCents;
            // Both totals are staged: they must fit as the amounts do.
            const qint64 cents = centsAt(line, 87, 104);
            total += cents;
            // Checked after each addition, so the error names the entry that took the total over
            // the limit. The amount is read outside the try below, so an unreadable one stops the
            // file even when its entry is outside the period.
            if (!amountFits(total))
                throw ReadError(line.number(), 87,
                                Texto::tr("A soma dos valores do arquivo excede o limite!"));
            ++entries;
            if (statements.isEmpty()) {
                statements.append(DeclaredStatement());
                statements.last().firstLine = line.number();
            }
            DeclaredStatement& s = statements.last();
            // A field that cannot be read stops the reading of the entries
            // below, in the file's order.
            try {
                // The bank and account come from an entry, as nothing of them is read from the
                // balance record.
                if (s.entries == 0) {
                    s.bank = numberAt(line, 192, 194);
                    s.agency = numberAt(line, 18, 20);
                    s.agencyDigit = characterAt(line, 21);
                    s.account = QString::number(numberAt(line, 22, 40));
                    s.accountDigit = characterAt(line, 41);
                }
                s.add(shortDateAt(line, 81), credit ? cents : -cents, line.number(), 87);
            } catch (const ReadError&) {
                // The statement is marked and the pass goes on. The second pass reads the dates
                // again without a catch, so a bad date still ends in a ReadError.
                s.complete = false;
            }
        }
    }
    file.lines.reserve(entries);

    for (int i = 0; i < text.count(); ++i) {
        const FixedLine line(text.line(i), i + 1, wide);
        if (line.column(1) != QLatin1String("2"))
            continue;
        const QDate date = shortDateAt(line, 81);
        // Tested before the remaining fields are read, so an unreadable account or document field
        // in an entry outside the period does not stop the import.
        if (!options.period.contains(date)) {
            ++file.outsidePeriod;
            continue;
        }
        StatementLine entry;
        entry.fileLine = line.number();
        entry.date = date;
        entry.bank = numberAt(line, 192, 194);
        entry.agency = numberAt(line, 18, 20);
        entry.agencyDigit = characterAt(line, 21);
        entry.account = numberAt(line, 22, 40);
        entry.accountDigit = characterAt(line, 41);
        entry.type = isCredit(line) ? QStringLiteral("C") : QStringLiteral("D");
        entry.history = textAt(line, 50, 74);
        entry.document = textAt(line, 75, 80);
        // Six zeros count as no document number, and columns 195 to 200 are taken instead.
        if (entry.document == QLatin1String("000000"))
            entry.document = textAt(line, 195, 200);
        // Kept as read, with the side in `type`: 5000 cents in category 199 stay 5000 with type
        // "D".
        entry.amountCents = centsAt(line, 87, 104);
        file.lines.append(std::move(entry));
    }
    return file;
}

} // namespace importcore
