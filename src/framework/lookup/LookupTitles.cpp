#include "framework/lookup/LookupTitles.h"

#include <QCoreApplication>

namespace framework {

QString lookupTitle(const QString& fieldName) {
    return QCoreApplication::translate("framework::LookupTitle", fieldName.toUtf8().constData());
}

QString titleAlias(const char* title) {
    return QLatin1Char('"') + QString::fromUtf8(title) + QLatin1Char('"');
}

} // namespace framework
