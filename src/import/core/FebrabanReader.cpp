#include "import/core/FebrabanReader.h"
#include "import/core/Texto.h"

#include "import/core/AmountLimit.h"

#include "import/core/FixedFields.h"

namespace importcore {

namespace {

constexpr int LineLength = 240;

// The account's check digit: some banks leave 71 blank and fill 72.
QString accountDigit(const FixedLine& line, const FebrabanLayout& layout) {
    const QString digit = characterAt(line, 71);
    if (layout.accountDigitIn72 && digit.trimmed().isEmpty())
        return characterAt(line, 72);
    return digit;
}

// A field some banks never fill: zeros or blanks throughout.
bool zeroFilled(const FixedLine& line, int first, int last) {
    for (const QChar c : line.columns(first, last)) {
        if (c != QLatin1Char('0') && c != QLatin1Char(' '))
            return false;
    }
    return true;
}

qint64 signedCents(const FixedLine& line, int first, int last, int signColumn) {
    const qint64 cents = centsAt(line, first, last);
    return line.column(signColumn) == QLatin1String("D") ? -cents : cents;
}

} // namespace

StatementFile readFebraban(const QByteArray& bytes, const ReadOptions& options) {
    const TextLines text(bytes);
    const bool wide = text.hasWideCharacters();
    StatementFile file;
    file.layout = Layout::Febraban;
    const FebrabanLayout columns = options.layout.value_or(builtInLayout(options.profile));

    // Balances first, so that a bad line anywhere stops the reading before
    // an entry is taken. Each batch is a statement with the balances its
    // bank declares.
    int details = 0;
    QList<DeclaredStatement>& statements = file.statements;
    bool inBatch = false;
    const auto current = [&]() -> DeclaredStatement& {
        if (!inBatch) {
            statements.append(DeclaredStatement());
            inBatch = true;
        }
        return statements.last();
    };
    for (int i = 0; i < text.count(); ++i) {
        const FixedLine line(text.line(i), i + 1, wide);
        requireLength(line, LineLength);
        const QStringView type = line.column(8);
        if (type == QLatin1String("1")) {
            file.openingBalanceCents = signedCents(line, 151, 168, 169);
            inBatch = false;
            DeclaredStatement& batch = current();
            batch.firstLine = line.number();
            batch.openingCents = file.openingBalanceCents;
        } else if (type == QLatin1String("5")) {
            file.totalDebitCents = centsAt(line, 177, 194);
            file.totalCreditCents = centsAt(line, 195, 212);
            DeclaredStatement& batch = current();
            if (batch.firstLine == 0)
                batch.firstLine = line.number();
            // Totals left zero by a bank that never fills them declare
            // nothing in a batch with entries.
            if (columns.declaresTotals && (batch.entries == 0 || !zeroFilled(line, 177, 212))) {
                batch.declaredDebitCents = file.totalDebitCents;
                batch.declaredCreditCents = file.totalCreditCents;
            }
            // Some banks leave the closing balance blank, or fill it with
            // what is no amount: the file then declares none. An amount
            // beyond the limit is refused, as an entry's is.
            std::optional<qint64> closing;
            try {
                closing = optionalNumberAt(line, 151, 168);
            } catch (const ReadError&) {
            }
            if (!columns.declaresClosing || (batch.entries > 0 && zeroFilled(line, 143, 168)))
                closing.reset();
            if (closing) {
                if (!amountFits(*closing))
                    throw ReadError(line.number(), 151, amountOverLimit(*closing));
                try {
                    if (!line.columns(143, 150).trimmed().isEmpty())
                        batch.closingDate = dateAt(line, 143);
                    batch.closingCents =
                        line.column(169) == QLatin1String("D") ? -*closing : *closing;
                } catch (const ReadError&) {
                }
            }
            inBatch = false;
        } else if (type == QLatin1String("3")) {
            ++details;
            DeclaredStatement& batch = current();
            if (batch.firstLine == 0)
                batch.firstLine = line.number();
            // A field that cannot be read stops the reading of the entries
            // of the period, below, in the file's order; one of an entry
            // the period leaves out only leaves the sums unknown.
            try {
                if (batch.entries == 0) {
                    batch.bank = numberAt(line, 1, 3);
                    batch.agency = numberAt(line, 53, 57);
                    batch.agencyDigit = characterAt(line, 58);
                    batch.account = QString::number(numberAt(line, 59, 70));
                    batch.accountDigit = accountDigit(line, columns);
                }
                const qint64 cents = centsAt(line, 151, 168);
                batch.add(dateAt(line, 143),
                          line.column(169) == QLatin1String("C") ? cents : -cents, line.number(),
                          151);
            } catch (const ReadError&) {
                batch.complete = false;
            }
        }
    }
    file.lines.reserve(details);

    // Entries that agree in everything are written as one, of their sum:
    // the sum of all must fit as each amount does.
    qint64 sum = 0;
    for (int i = 0; i < text.count(); ++i) {
        const FixedLine line(text.line(i), i + 1, wide);
        if (line.column(8) != QLatin1String("3"))
            continue;
        const QDate date = dateAt(line, 143);
        if (!options.period.contains(date)) {
            ++file.outsidePeriod;
            continue;
        }
        StatementLine entry;
        entry.fileLine = line.number();
        entry.date = date;
        entry.bank = numberAt(line, 1, 3);
        entry.agency = numberAt(line, 53, 57);
        entry.agencyDigit = characterAt(line, 58);
        entry.account = numberAt(line, 59, 70);
        entry.accountDigit = accountDigit(line, columns);
        entry.amountCents = centsAt(line, 151, 168);
        sum += entry.amountCents;
        if (!amountFits(sum))
            throw ReadError(line.number(), 151,
                            Texto::tr("A soma dos valores do arquivo excede o limite!"));
        entry.type = characterAt(line, 169);
        entry.history = textAt(line, columns.historyFirst, columns.historyLast).toUpper();
        entry.document = textAt(line, columns.documentFirst, columns.documentLast);
        file.lines.append(std::move(entry));
    }
    return file;
}

} // namespace importcore
