#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class Database;
}

namespace importcore {

// How an OFX file names its account, taken apart for the register.
struct OfxAccountKey {
    qint64 bank = 0;
    QString number;        // digits, without leading zeros
    QString digit;         // check digit, may be empty
    QString agencyAccount; // agency and account written together, may be empty
};

// The account as staged: from the register when Q_ContaCorrente finds it,
// otherwise the file's own number and digit with no agency.
struct OfxStagedAccount {
    double key = 0; // sequencial_conta_corrente, 0 when not found
    QString conta, digitoConta;
    QVariant agencia, digitoAgencia;
};

// The account of a statement (its BANKID and ACCTID) in the register of
// the import's connection. `bankText` stands in for a file without bank;
// `agency` (sequencial_agencia, 0 for none) narrows the search. Nothing
// when the account number is not a number.
class OfxAccountResolution {
public:
    explicit OfxAccountResolution(db::Database& database) : m_database(database) {}

    std::optional<OfxAccountKey> key(qint64 bankId, const QString& accountId,
                                     const QString& bankText);
    OfxStagedAccount resolve(const OfxAccountKey& key, double agency);

private:
    db::Database& m_database;
};

} // namespace importcore
