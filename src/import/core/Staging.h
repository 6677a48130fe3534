#pragma once

#include "import/core/ReadOptions.h"
#include "import/core/StatementFile.h"

#include <QString>

namespace db {
class Database;
}

namespace importcore {

// How one reader's lines go into the staging table.
struct StagingSql {
    QString tag;         // comment tag of the statements, may be empty
    QString agencyDigit; // expression over :digito_agencia
    QString document;    // expression over :numero_documento
    bool commitRows;     // staged rows outlive a rollback of the import
};

StagingSql stagingSqlFor(FebrabanProfile profile);
StagingSql txtStagingSql();

// Decimal text of an amount in cents ("-12.34"): exact on every backend.
QString decimalText(qint64 cents);

// The staging tables of the connection (orvex_fin.temp_extrato_bancario
// and its errors). On PostgreSQL each connection sees only its own rows.
class Staging {
public:
    explicit Staging(db::Database& database) : m_database(database) {}

    // Empties the staged lines and their errors.
    void empty(const QString& tag = {});
    // One row per line of the file, with the file's balance and totals on
    // each; returns the number of rows.
    int stage(const StatementFile& file, const StagingSql& sql);

private:
    db::Database& m_database;
};

// What a statement block that ends in "commit;" leaves behind: everything
// pending is committed, and an open transaction goes on afresh.
void commitAndContinue(db::Database& database);

} // namespace importcore
