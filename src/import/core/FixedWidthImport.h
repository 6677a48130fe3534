#pragma once

#include "import/core/ImportChecks.h"
#include "import/core/LineKeys.h"
#include "import/core/ReadOptions.h"

#include "import/core/StatementFile.h"

#include <QByteArray>
#include <QString>

namespace db {
class Database;
}

namespace importcore {

// Shown when no entry of the file falls in the period.
QString noDataMessage();

struct FixedWidthRequest {
    enum class Layout { Febraban, Txt } layout = Layout::Febraban;
    FebrabanProfile profile = FebrabanProfile::General; // FEBRABAN only
    std::optional<FebrabanLayout> bankLayout;           // the bank's own
    Period period;
    QString bankText; // the account's bank code, for the messages
    double account = 0;
};

// The file as that request reads it, its lines keyed.
StatementFile readFixedWidth(const QByteArray& bytes, const FixedWidthRequest& request);

struct FixedWidthResult {
    int staged = 0;        // 0: nothing in the period (noDataMessage())
    int outsidePeriod = 0; // entries of the file the period leaves out
    KnownLines known;      // entries the account has already, not staged
    CheckOutcome checks;
};

// ImportaFebraban and ImportaTXT up to the review: the file is read,
// staged in a fresh transaction on `database` and checked. A file the
// reader refuses (ReadError) leaves the staging as it was and no
// transaction open; otherwise the transaction stays open for the review.
FixedWidthResult importFixedWidth(db::Database& database, const QByteArray& bytes,
                                  const FixedWidthRequest& request);

} // namespace importcore
