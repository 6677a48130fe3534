#include "db/PostgresDialect.h"

#include "db/FailureWording.h"
#include "db/IsoDates.h"
#include "db/LibPq.h"
#include "db/NativeHandle.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace db {
namespace {

FieldType typeOfMeta(int id) {
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    case QMetaType::Bool:
        return FieldType::Boolean;
    default:
        return FieldType::String;
    }
}

} // namespace

QVariant PostgresDialect::bindValue(const QVariant& value) const {
    // A date-time goes as the text of a time-stamp without zone, so that no
    // time-zone conversion of client or server can move it.
    if (!value.isNull() && value.typeId() == QMetaType::QDateTime)
        return isoDateTimeText(value.toDateTime());
    return value;
}

std::vector<FieldType> PostgresDialect::columnTypes(const QSqlQuery& query) const {
    const QSqlRecord record = query.record();
    std::vector<FieldType> types;
    types.reserve(size_t(record.count()));
    for (int i = 0; i < record.count(); ++i)
        types.push_back(typeOfMeta(record.field(i).metaType().id()));
    return types;
}

QVariant PostgresDialect::readValue(QVariant&& value, FieldType& type) const {
    return value.isNull() ? QVariant() : normaliseNonNull(std::move(value), type);
}

QString PostgresDialect::lockingSelect(const QString& select) const {
    // The row, not its key: rows that refer to it can still be written.
    return select + QStringLiteral(" for no key update");
}

QString PostgresDialect::dayOf(const QString& expression) const {
    return QStringLiteral("TRUNC(") + expression + QLatin1Char(')');
}

QString PostgresDialect::matchingJoin() const {
    // Rows it has no statistics of it takes for a few dozen, and picks a
    // nested loop for an inner join, which takes minutes on many rows; a
    // full join it runs only by hashing or merging.
    return QStringLiteral("full join");
}

// The session's state is asked of libpq, which the Qt driver has loaded.
bool PostgresDialect::inTransaction(const QSqlDatabase& connection) const {
    const void* handle = postgresConnection(connection);
    if (!handle || !LibPq::instance().transactionStatus)
        return false;
    const int status = LibPq::instance().transactionStatus(handle);
    return status == LibPq::TransactionActive || status == LibPq::TransactionFailed;
}

bool PostgresDialect::connectionLost(const QSqlDatabase& connection) const {
    const void* handle = postgresConnection(connection);
    return handle && LibPq::instance().status &&
           LibPq::instance().status(handle) == LibPq::ConnectionBad;
}

QString PostgresDialect::sessionEnd(const QSqlDatabase& connection) const {
    void* handle = postgresConnection(connection);
    const LibPq& pq = LibPq::instance();
    if (!handle || !pq.status || !pq.consumeInput || !pq.transactionStatus || !pq.errorMessage)
        return {};
    // Only between statements: a statement's rows may still be arriving.
    if (pq.transactionStatus(handle) == LibPq::CommandInProgress)
        return {};
    // The server's farewell, then the end of the stream: two reads see both.
    for (int read = 0; read < 2 && pq.status(handle) != LibPq::ConnectionBad; ++read)
        if (pq.consumeInput(handle) == 0)
            break;
    if (pq.status(handle) != LibPq::ConnectionBad)
        return {};
    const QString why = QString::fromUtf8(pq.errorMessage(handle)).trimmed();
    return why.isEmpty() ? QStringLiteral("connection bad") : why;
}

QString PostgresDialect::failureWording(const QSqlDatabase&, const QString& code) const {
    return postgresFailureWording(code);
}

} // namespace db
