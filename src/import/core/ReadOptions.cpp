#include "import/core/ReadOptions.h"

namespace importcore {

FebrabanProfile febrabanProfileFor(const QString& bankCode) {
    if (bankCode == QLatin1String("237"))
        return FebrabanProfile::Bank237;
    if (bankCode == QLatin1String("637"))
        return FebrabanProfile::Bank637;
    return FebrabanProfile::General;
}

QString firstReadableDay() {
    return Period().first.toString(QStringLiteral("dd/MM/yyyy"));
}

QString lastReadableDay() {
    return Period().last.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace importcore
