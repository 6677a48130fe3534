#include "db/Dialect.h"

#include "db/DatabaseError.h"
#include "db/PostgresDialect.h"
#include "db/SQLiteDialect.h"

#include <QSqlDriver>

namespace db {

std::unique_ptr<Dialect> Dialect::forConnection(const QSqlDatabase& connection) {
    const QString driver = connection.driverName();
    if (driver == QLatin1String("QSQLITE"))
        return std::make_unique<SQLiteDialect>();
    if (driver == QLatin1String("QPSQL"))
        return std::make_unique<PostgresDialect>();
    throw DatabaseError(QStringLiteral("Unsupported database driver '%1'").arg(driver));
}

void Dialect::prepare(QSqlDatabase& connection) const {
    // Numbers arrive as double, never as text of a fixed-point value.
    connection.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
}

QVariant normaliseNonNull(QVariant&& value, FieldType type) {
    const int id = value.typeId();
    switch (type) {
    case FieldType::Integer:
        if (id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::Short ||
            id == QMetaType::Long || id == QMetaType::ULongLong)
            return QVariant(value.toLongLong());
        break;
    case FieldType::Float:
        if (id != QMetaType::Double)
            return QVariant(value.toDouble());
        break;
    case FieldType::Boolean:
        if (id != QMetaType::Bool)
            return QVariant(value.toBool());
        break;
    default:
        break;
    }
    return std::move(value);
}

QVariant normaliseValue(QVariant&& value, FieldType type) {
    if (value.isNull())
        return {};
    return normaliseNonNull(std::move(value), type);
}

QVariant typedValue(const QVariant& stored, FieldType type) {
    if (type != FieldType::DateTime || stored.typeId() != QMetaType::QDateTime)
        return stored;
    const QDateTime moment = stored.toDateTime();
    return moment.timeSpec() == Qt::UTC ? QVariant(QDateTime(moment.date(), moment.time()))
                                        : stored;
}

} // namespace db
