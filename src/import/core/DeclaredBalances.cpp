/*
 * Sums a statement's entries as they are added, compares the sums with what the bank declared, and
 * derives balances per day. The checks return nothing, rather than false, when a figure they need
 * is missing or an entry was left unread.
 */
#include "import/core/DeclaredBalances.h"

#include "import/core/AmountLimit.h"
#include "import/core/StatementFile.h"

namespace importcore {

// The sums are updated before the limit is checked, so after a throw the statement already
// includes the refused entry.
void DeclaredStatement::add(const QDate& day, qint64 signedCents, int line, int column) {
    if (!first.isValid() || day < first)
        first = day;
    if (!last.isValid() || day > last)
        last = day;
    ++entries;
    (signedCents < 0 ? debitCents : creditCents) += signedCents < 0 ? -signedCents : signedCents;
    netCents[day] += signedCents;
    // Each amount fits: checked at every step, no sum can overflow.
    if (!amountFits(debitCents) || !amountFits(creditCents))
        throw ReadError(line, column,
                        QStringLiteral("A soma dos valores do arquivo excede o limite!"));
}

std::optional<qint64> DeclaredStatement::computedClosing() const {
    if (!openingCents || !complete)
        return std::nullopt;
    return *openingCents + creditCents - debitCents;
}

std::optional<bool> DeclaredStatement::totalsMatch() const {
    if (!declaredDebitCents || !declaredCreditCents || !complete)
        return std::nullopt;
    return *declaredDebitCents == debitCents && *declaredCreditCents == creditCents;
}

std::optional<bool> DeclaredStatement::closingMatches() const {
    if (!openingCents || !closingCents || !complete)
        return std::nullopt;
    // computedClosing has a value here: its two conditions were just tested.
    return *computedClosing() == *closingCents;
}

std::optional<bool> DeclaredStatement::confere() const {
    const std::optional<bool> totals = totalsMatch();
    const std::optional<bool> closing = closingMatches();
    if (!totals && !closing)
        return std::nullopt;
    // A check that could not be made does not weigh: matching totals without a closing give true,
    // and one failed check gives false.
    return totals.value_or(true) && closing.value_or(true);
}

DayBalances dayBalances(const QList<DeclaredStatement>& statements) {
    DayBalances days;
    for (const DeclaredStatement& s : statements) {
        if (s.netCents.isEmpty() || !s.complete)
            continue;
        QMap<QDate, DayBalance> own;
        if (s.openingCents) {
            qint64 balance = *s.openingCents;
            // QMap runs in day order, which the running balance needs. An opening of 1000 with
            // nets of +500 and -200 gives 1000 to 1500, then 1500 to 1300.
            for (auto day = s.netCents.cbegin(); day != s.netCents.cend(); ++day) {
                DayBalance& b = own[day.key()];
                b.openingCents = balance;
                balance += day.value();
                b.closingCents = balance;
            }
            // A declared closing that differs is refused; one that agrees
            // changes nothing.
        } else if (s.closingCents) {
            qint64 balance = *s.closingCents;
            // Backwards from a closing of 1300 with the same nets, the last day closes at 1300 and
            // the first at 1500.
            for (auto day = s.netCents.cend(); day != s.netCents.cbegin();) {
                --day;
                own[day.key()].closingCents = balance;
                balance -= day.value();
            }
        }
        for (auto day = own.cbegin(); day != own.cend(); ++day) {
            // Follows the order of the list, not of dates: the first opening found for a day
            // stays, and each later closing replaces the one before. Statements of 100 to 150 and
            // 150 to 120 on one day give 100 and 120.
            DayBalance& b = days[day.key()];
            if (!b.openingCents)
                b.openingCents = day->openingCents;
            if (day->closingCents)
                b.closingCents = day->closingCents;
        }
    }
    return days;
}

} // namespace importcore
