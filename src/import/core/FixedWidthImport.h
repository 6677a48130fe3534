#pragma once

#include "import/core/ImportChecks.h"
#include "import/core/ReadOptions.h"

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
    Period period;
    QString bankText; // the account's bank code, for the messages
    double account = 0;
};

struct FixedWidthResult {
    int staged = 0;        // 0: nothing in the period (noDataMessage())
    int outsidePeriod = 0; // entries of the file the period leaves out
    CheckOutcome checks;
};

// ImportaFebraban and ImportaTXT up to the review: the file is read,
// staged in a fresh transaction on `database` and checked. A file the
// reader refuses (ReadError) leaves the staging as it was and no
// transaction open; otherwise the transaction stays open for the review.
FixedWidthResult importFixedWidth(db::Database& database, const QByteArray& bytes,
                                  const FixedWidthRequest& request);

} // namespace importcore
