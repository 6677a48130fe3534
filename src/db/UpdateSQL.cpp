/*
 * Writes one changed row: picks the statement for the kind of change, fills its parameters by
 * field name from the row's new or old values, and runs it on the dataset's own database.
 */
#include "db/UpdateSQL.h"

#include "db/Query.h"

namespace db {

QStringList UpdateSQL::sql(UpdateKind kind) const {
    switch (kind) {
    case UpdateKind::Modify:
        return m_modify;
    case UpdateKind::Insert:
        return m_insert;
    case UpdateKind::Delete:
        return m_delete;
    }
    return {};
}

void UpdateSQL::apply(UpdateKind kind, const Query& dataSet, const std::vector<QVariant>& values,
                      const std::vector<QVariant>& oldValues) const {
    const QStringList lines = sql(kind);
    if (SqlText::parse(lines.join(QLatin1Char('\n'))).blank)
        return;
    Query statement;
    statement.setDatabaseName(dataSet.databaseName());
    statement.setSql(lines);
    static const QString oldPrefix = QStringLiteral("OLD_");
    for (Param& param : statement.params()) {
        int column = dataSet.fieldIndex(param.name);
        const std::vector<QVariant>* source = &values;
        // The full name is tried first, so a field really called OLD_X gets its new value; only
        // otherwise is the prefix cut off.
        if (column < 0 && param.name.startsWith(oldPrefix, Qt::CaseInsensitive)) {
            column = dataSet.fieldIndex(param.name.mid(oldPrefix.size()));
            source = &oldValues;
        }
        if (column < 0)
            throw DatabaseError(QStringLiteral("Field '%1' not found").arg(param.name));
        // A row with fewer values than the dataset has fields binds null for the rest.
        param.setValue(size_t(column) < source->size() ? (*source)[size_t(column)] : QVariant());
    }
    statement.execSQL();
}

} // namespace db
