#include "db/PostgresDialect.h"

#include "db/IsoDates.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <dlfcn.h>

namespace db {
namespace {

// The session's state is asked of libpq, which the Qt driver has already
// loaded; resolving the two calls at run time keeps libpq's headers out of
// the build.
struct LibPq {
    using StatusFn = int (*)(const void*);
    StatusFn transactionStatus = nullptr;
    StatusFn status = nullptr;

    LibPq() {
        void* library = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            return;
        transactionStatus = reinterpret_cast<StatusFn>(dlsym(library, "PQtransactionStatus"));
        status = reinterpret_cast<StatusFn>(dlsym(library, "PQstatus"));
        dlclose(library);
    }
    static const LibPq& instance() {
        static const LibPq pq;
        return pq;
    }
};

// Values of libpq's PGTransactionStatusType and ConnStatusType.
constexpr int PqTransIntrans = 2;
constexpr int PqTransInerror = 3;
constexpr int PqConnectionBad = 1;

const void* connectionHandle(const QSqlDatabase& connection) {
    if (!connection.driver())
        return nullptr;
    const QVariant handle = connection.driver()->handle();
    // The driver hands out libpq's PGconn, named by its struct tag.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<void* const*>(handle.constData());
}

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

bool PostgresDialect::inTransaction(const QSqlDatabase& connection) const {
    const void* handle = connectionHandle(connection);
    const auto& pq = LibPq::instance();
    if (!handle || !pq.transactionStatus)
        return false;
    const int status = pq.transactionStatus(handle);
    return status == PqTransIntrans || status == PqTransInerror;
}

bool PostgresDialect::connectionLost(const QSqlDatabase& connection) const {
    const void* handle = connectionHandle(connection);
    const auto& pq = LibPq::instance();
    return handle && pq.status && pq.status(handle) == PqConnectionBad;
}

} // namespace db
