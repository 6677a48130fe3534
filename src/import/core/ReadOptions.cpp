/*
 * Picks the FEBRABAN profile for a bank code, gives the columns that profile reads, and writes the
 * ends of the readable period for messages.
 */
#include "import/core/ReadOptions.h"

namespace importcore {

FebrabanProfile febrabanProfileFor(const QString& bankCode) {
    if (bankCode == QLatin1String("237"))
        return FebrabanProfile::Bank237;
    if (bankCode == QLatin1String("637"))
        return FebrabanProfile::Bank637;
    return FebrabanProfile::General;
}

// Starts from the defaults of FebrabanLayout and changes only what differs: Bank637 reads its
// document from 202, the default, to 211.
FebrabanLayout builtInLayout(FebrabanProfile profile) {
    FebrabanLayout layout;
    switch (profile) {
    case FebrabanProfile::Bank237:
        layout.historyFirst = 177;
        layout.documentFirst = 212;
        layout.documentLast = 221;
        break;
    case FebrabanProfile::Bank637:
        layout.historyFirst = 177;
        layout.documentLast = 211;
        break;
    case FebrabanProfile::General:
        break;
    }
    return layout;
}

// Taken from Period's defaults, so the message follows the range readableDay checks.
QString firstReadableDay() {
    return Period().first.toString(QStringLiteral("dd/MM/yyyy"));
}

QString lastReadableDay() {
    return Period().last.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace importcore
