/*
 * Formats a field's value by default, unless a source overrides displayText().
 */
#include "report/RowSource.h"

#include "db/DisplayFormat.h"

namespace report {

QString RowSource::displayText(const QString& fieldName, const QString& format) const {
    return db::displayText(value(fieldName), format);
}

} // namespace report
