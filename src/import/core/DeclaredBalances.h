#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace importcore {

// One statement of a file as its bank declares it: a FEBRABAN batch, the
// entries after a TXT balance record, an OFX statement. Entries count
// whatever the import's period, since the bank's figures cover them all.
struct DeclaredStatement {
    // The account of its first entry, as the file writes it.
    qint64 bank = 0;
    qint64 agency = 0;
    QString agencyDigit;
    QString account; // OFX: ACCTID
    QString accountDigit;
    int firstLine = 0; // file lines, counted from 1
    QDate first, last; // days of its entries
    int entries = 0;
    std::optional<qint64> openingCents; // FEBRABAN header, TXT balance record
    std::optional<qint64> closingCents; // FEBRABAN trailer, OFX LEDGERBAL
    QDate closingDate;                  // as declared, when it is
    std::optional<qint64> declaredDebitCents, declaredCreditCents; // FEBRABAN trailer
    qint64 debitCents = 0, creditCents = 0;                        // of its entries
    QMap<QDate, qint64> netCents; // credits less debits of each day
    // Every entry was read: an entry the import's period leaves out is not
    // read beyond its date, and one that cannot be leaves the sums unknown.
    bool complete = true;

    // An entry of the statement, at that line and column of the file;
    // credits positive. Throws ReadError when the sums pass the limit of
    // an amount.
    void add(const QDate& day, qint64 signedCents, int line, int column);
    // The opening plus the credits less the debits; nothing while an entry
    // is unread.
    std::optional<qint64> computedClosing() const;
    // The trailer's totals equal the entries'; nothing when not declared.
    std::optional<bool> totalsMatch() const;
    // The declared closing is what the opening and the entries come to.
    std::optional<bool> closingMatches() const;
    // Both of the above that the file allows; nothing when neither.
    std::optional<bool> confere() const;
};

// A statement day's balances as the file gives them: from the declared
// opening forward through each day's entries, or back from the declared
// closing. A file without an opening gives no opening.
struct DayBalance {
    std::optional<qint64> openingCents;
    std::optional<qint64> closingCents;
};
using DayBalances = QMap<QDate, DayBalance>;

// Of every statement of the file; where two cover one day, the earlier's
// opening and the later's closing.
DayBalances dayBalances(const QList<DeclaredStatement>& statements);

} // namespace importcore
