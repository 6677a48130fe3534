/*
 * Chooses a dialect by the connection's Qt driver name and supplies what the dialects share: a row
 * reader over QSqlQuery, a precision setting, the plain start of a transaction and the conversion
 * of values. Values pass through normaliseValue or normaliseNonNull to get their column's type;
 * typedValue is a separate step that turns a date-time kept as UTC wall-clock time into a local
 * one.
 */
#include "db/Dialect.h"

#include "db/DatabaseError.h"
#include "db/PostgresDialect.h"
#include "db/SQLiteDialect.h"

#include <QSqlDriver>
#include <QSqlQuery>

namespace db {
namespace {

class QueryRowReader final : public RowReader {
public:
    explicit QueryRowReader(QSqlQuery& query) : m_query(query) {}
    bool next() override { return m_query.next(); }
    QVariant value(int column) const override { return m_query.value(column); }
    QSqlError error() const override { return m_query.lastError(); }

private:
    QSqlQuery& m_query;
};

} // namespace

std::unique_ptr<Dialect> Dialect::forConnection(const QSqlDatabase& connection) {
    const QString driver = connection.driverName();
    if (driver == QLatin1String("QSQLITE"))
        return std::make_unique<SQLiteDialect>();
    if (driver == QLatin1String("QPSQL"))
        return std::make_unique<PostgresDialect>();
    throw DatabaseError(QStringLiteral("Unsupported database driver '%1'").arg(driver));
}

std::unique_ptr<RowReader> Dialect::rowReader(QSqlQuery& query) const {
    return std::make_unique<QueryRowReader>(query);
}

void Dialect::prepare(QSqlDatabase& connection) const {
    // Numbers arrive as double, never as text of a fixed-point value.
    connection.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
}

// The unnamed flag makes no difference here; success is a default QSqlError, whose isValid is
// false.
QSqlError Dialect::begin(QSqlDatabase& connection, bool) const {
    return connection.transaction() ? QSqlError() : connection.lastError();
}

// An integer column widens only the other integer types. A qint64 already has the right type, and
// a text or a double passes unchanged, so 1.5 is not rounded here.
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
    // Date and time are copied, not converted: 14:30 marked UTC becomes 14:30 local, whatever the
    // zone's offset.
    const QDateTime moment = stored.toDateTime();
    return moment.timeSpec() == Qt::UTC ? QVariant(QDateTime(moment.date(), moment.time()))
                                        : stored;
}

} // namespace db
