#pragma once

#include "import/core/StatementFile.h"

#include <QDate>
#include <QMap>
#include <QString>

namespace db {
class Database;
}

namespace importcore {

// Gives every line of the file its key: "f:" and the bank's transaction
// id (OFX FITID) where the line has one, otherwise "h:" and a fingerprint
// of the line as the bank sent it, counting identical lines of one day
// apart, so that two equal fees stay two. The keys are stored under the
// account a line is written to.
void assignLineKeys(StatementFile& file);

// Lines already stored, by day.
using KnownLines = QMap<QDate, int>;

// Takes out of the staging every line whose key the account holds already
// and answers how many of each day it took.
KnownLines dropKnownLines(db::Database& database, double account);

// "20/05/2013 já importado: 3 lançamentos", one day a line.
QString knownLinesNote(const KnownLines& known);

// Shown when a file holds nothing the account lacks.
QString alreadyImportedMessage();

} // namespace importcore
