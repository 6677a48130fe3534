#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace importcore {

// One transaction (STMTTRN) of an OFX statement, as the import reads it.
struct TOFXItem {
    QString MovType;  // TRNTYPE
    QDate MovDate;    // day of DTPOSTED
    qint64 Value = 0; // TRNAMT in cents, signed as in the file
    QString ID;       // FITID
    QString Document; // REFNUM, or CHECKNUM when there is no reference number
    QString Desc;     // MEMO
    int Line = 0;     // line of the file where the transaction starts
};

} // namespace importcore

// Its parts all move by a plain copy of bytes, so a growing list of
// transactions is reallocated in place.
Q_DECLARE_TYPEINFO(importcore::TOFXItem, Q_RELOCATABLE_TYPE);

namespace importcore {

// One statement of an OFX file: a bank account (STMTRS) or a credit card
// (CCSTMTRS) with its transactions.
struct OfxStatement {
    qint64 BankID = 0;   // BANKID as a number, 0 when absent or not numeric
    QString AccountID;   // ACCTID after the account mask
    QString AccountType; // ACCTTYPE; "CREDITCARD" for a card statement
    bool CreditCard = false;
    bool HasBalance = false;   // LEDGERBAL read
    qint64 FinalBalance = 0;   // LEDGERBAL, cents
    qint64 InitialBalance = 0; // the ledger balance less the transactions, cents
    QDate BalanceDate;         // DTASOF of LEDGERBAL, when it is a date
    QList<TOFXItem> Items;
    int Line = 0; // where the statement starts
};

} // namespace importcore
