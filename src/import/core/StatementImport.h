#pragma once

#include "import/core/FixedWidthImport.h"
#include "import/core/ImportOutcome.h"
#include "import/core/OfxImport.h"
#include "import/core/ReadOptions.h"
#include "import/core/StatementFile.h"

#include <QByteArray>
#include <QString>

namespace db {
class Database;
}

namespace importcore {

// One file into the clerk's account, as the import dialog and the command
// line both ask for it.
struct ImportRequest {
    Layout layout = Layout::Febraban;
    QString bankCode; // the account's bank code as the statement list shows it
    Period period;
    double account = 0; // sequencial_conta_corrente
    double agency = 0;  // sequencial_agencia, 0 when none
};

// What the reader of the layout is asked. A FEBRABAN file of the banks
// "237" and "637" (those exact texts) is read with their own profile, which
// checks that code and names it in the messages; every other reader gets
// the bank code for its messages.
FixedWidthRequest fixedWidthRequest(const ImportRequest& request);
OfxImportRequest ofxImportRequest(const ImportRequest& request);

// The file's import up to the review by the reader of its layout, on
// `database`: a fixed-width file that stages nothing is a NoData stop. A
// file the reader refuses throws ReadError.
ImportOutcome importStatement(db::Database& database, const QByteArray& bytes,
                              const ImportRequest& request);

} // namespace importcore
