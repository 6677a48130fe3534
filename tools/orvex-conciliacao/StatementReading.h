#pragma once

#include "import/core/StatementFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvexcli {

// A statement file read by the module's readers without a database: the
// layout given, or guessed from the content. A FEBRABAN file is read with
// the profile of the bank it names; an OFX file gives its first statement
// and the accounts of all of them. Throws importcore::ReadError, with the
// reader's message, for a file that cannot be read whole or whose layout
// cannot be told.
struct ReadStatement {
    importcore::StatementFile file;
    QStringList accounts; // "banco 237 agência 0456-7 conta 98765-4", ...
    int statements = 1;   // OFX, camt, MT940: how many the file holds
    // Every statement of the file with what its bank declares.
    QList<importcore::DeclaredStatement> declared;
    bool final = true; // false: an intraday report (camt.052, MT942)
    int pending = 0;   // camt: entries not yet booked, left out
};
ReadStatement readStatement(const QByteArray& bytes, std::optional<importcore::Layout> layout);

// The sums of the debit and of the credit lines read, as magnitudes:
// fixed-width lines by their type, OFX lines by their sign.
struct LineSums {
    qint64 debitCents = 0;
    qint64 creditCents = 0;
};
LineSums lineSums(const importcore::StatementFile& file);

// The layout given, else guessed; ReadError when it cannot be told.
importcore::Layout layoutOf(const QByteArray& bytes, std::optional<importcore::Layout> layout);

} // namespace orvexcli
