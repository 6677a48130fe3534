#pragma once

#include "import/core/ImportOutcome.h"
#include "import/core/ReadOptions.h"

#include <QByteArray>
#include <QString>

namespace db {
class Database;
}

namespace importcore {

struct OfxImportRequest {
    Period period;
    QString bankText;   // the account's bank code as the statement list shows it
    double account = 0; // Sequencial_Conta_Corrente of the import dialog
    double agency = 0;  // sequencial_agencia of the dialog, 0 when none
};

// Every statement's lines of an OFX file as the account's settings read
// it, each statement's lines keyed.
StatementFile ofxLinesOf(db::Database& database, const QByteArray& bytes, double account);

// ImportaOFX up to the review: the file is read with the account's OFX
// settings, the statement of the account chosen, its transactions of the
// period staged in a fresh transaction on `database`, and checked. A file
// the reader refuses (ReadError; one without <OFX> too) leaves staging as it was and no
// transaction open.
ImportOutcome ImportaOFX(db::Database& database, const QByteArray& bytes,
                         const OfxImportRequest& request);

} // namespace importcore
