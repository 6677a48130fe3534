/*
 * Translates field names for display and wraps titles, which must contain no double quote, in
 * quotes.
 */
#include "framework/lookup/LookupTitles.h"

#include "db/DisplayFormat.h"

namespace framework {

QString lookupTitle(const QString& fieldName) {
    return db::shownWord(fieldName, "framework::LookupTitle");
}

QString titleAlias(const char* title) {
    return QLatin1Char('"') + QString::fromUtf8(title) + QLatin1Char('"');
}

} // namespace framework
