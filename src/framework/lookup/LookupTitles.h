#pragma once

#include <QString>

namespace framework {

// A lookup's statement names its columns with Portuguese titles, each marked
// QT_TRANSLATE_NOOP("framework::LookupTitle", ...) where the statement is
// written. The lookup shows a title translated, while the statement and the
// search keep the name.
QString lookupTitle(const QString& fieldName);

// A title as the quoted column name of a statement: "Código".
QString titleAlias(const char* title);

} // namespace framework
