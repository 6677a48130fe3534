#include "db/SQLiteDialect.h"

#include "db/FailureWording.h"
#include "db/IsoDates.h"
#include "db/NativeHandle.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

namespace db {
namespace {

// An expression column has no declared type: ISO day and date-time texts
// are dates, other values keep the type the driver gave them.
FieldType typeOfValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return FieldType::Integer;
    case QMetaType::Double:
        return FieldType::Float;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    case QMetaType::QString: {
        const QString text = value.toString();
        if (text.size() == 10 && isoDate(text).isValid())
            return FieldType::Date;
        if (text.size() >= 19 && isoDateTime(text).isValid())
            return FieldType::DateTime;
        return FieldType::String;
    }
    default:
        return FieldType::String;
    }
}

// Rows after the first come straight from SQLite: its UTF-8 text becomes a
// QString in one step, where QSqlQuery has SQLite convert it to UTF-16 and
// copies every value through its row cache. The first row is QSqlQuery's,
// since running the statement already stepped to it.
class SQLiteRowReader final : public RowReader {
public:
    SQLiteRowReader(QSqlQuery& query, sqlite3_stmt* statement)
        : m_query(query), m_statement(statement) {}

    bool next() override {
        if (!m_started) {
            m_started = true;
            m_onFirstRow = m_query.next();
            return m_onFirstRow;
        }
        m_onFirstRow = false;
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            m_error = QSqlError(QStringLiteral("Unable to fetch row"),
                                QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement))),
                                QSqlError::StatementError, QString::number(result));
        return false;
    }

    QVariant value(int column) const override {
        if (m_onFirstRow)
            return m_query.value(column);
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_statement, column));
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
            return QVariant(QByteArray(data, sqlite3_column_bytes(m_statement, column)));
        }
        default: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
            return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column)));
        }
        }
    }

    QSqlError error() const override { return m_error.isValid() ? m_error : m_query.lastError(); }

private:
    QSqlQuery& m_query;
    sqlite3_stmt* m_statement;
    QSqlError m_error;
    bool m_started = false;
    bool m_onFirstRow = false;
};

} // namespace

FieldType SQLiteDialect::declaredType(const char* declared) {
    if (!declared)
        return FieldType::Unknown;
    const QByteArray type = QByteArray(declared).toUpper();
    if (type.contains("TIMESTAMP") || type.contains("DATETIME"))
        return FieldType::DateTime;
    if (type.startsWith("DATE"))
        return FieldType::Date;
    if (type.contains("BOOL"))
        return FieldType::Boolean;
    if (type.contains("INT"))
        return FieldType::Integer;
    if (type.contains("CHAR") || type.contains("CLOB") || type.contains("TEXT"))
        return FieldType::String;
    if (type.contains("BLOB") || type.contains("BYTEA"))
        return FieldType::Blob;
    if (type.contains("REAL") || type.contains("FLOA") || type.contains("DOUB") ||
        type.contains("NUMERIC") || type.contains("DECIMAL") || type.contains("NUMBER"))
        return FieldType::Float;
    return FieldType::String;
}

QVariant SQLiteDialect::bindValue(const QVariant& value) const {
    if (value.isNull())
        return value;
    switch (value.typeId()) {
    case QMetaType::QDate:
        return isoDateText(value.toDate());
    case QMetaType::QDateTime:
        return isoDateTimeText(value.toDateTime());
    default:
        return value;
    }
}

std::vector<FieldType> SQLiteDialect::columnTypes(const QSqlQuery& query) const {
    const int count = query.record().count();
    std::vector<FieldType> types(size_t(count), FieldType::Unknown);
    auto* statement = sqliteStatement(query);
    if (!statement)
        return types;
    for (int i = 0; i < count; ++i)
        types[size_t(i)] = declaredType(sqlite3_column_decltype(statement, i));
    return types;
}

std::unique_ptr<RowReader> SQLiteDialect::rowReader(QSqlQuery& query) const {
    auto* statement = sqliteStatement(query);
    if (!statement)
        return Dialect::rowReader(query);
    return std::make_unique<SQLiteRowReader>(query, statement);
}

QVariant SQLiteDialect::readValue(QVariant&& value, FieldType& type) const {
    if (value.isNull())
        return {};
    if (type == FieldType::Unknown)
        type = typeOfValue(value);
    if (value.typeId() == QMetaType::QString) {
        if (type == FieldType::Date) {
            const QDate day = isoDate(value.toString());
            if (day.isValid())
                return day;
        } else if (type == FieldType::DateTime) {
            // Kept as wall-clock time marked UTC: no time-zone look-up per
            // row; typedValue makes it local on access.
            const QDateTime moment = isoDateTime(value.toString(), Qt::UTC);
            if (moment.isValid())
                return moment;
        }
    }
    return normaliseNonNull(std::move(value), type);
}

QString SQLiteDialect::writeLockSql(const QString& table, const QString& column) const {
    // A write that changes nothing still takes the database's write lock.
    return QStringLiteral("update ") + table + QStringLiteral(" set ") + column +
           QStringLiteral(" = ") + column + QStringLiteral(" where 1 = 0");
}

QString SQLiteDialect::dayOf(const QString& expression) const {
    // The day is the first ten characters of the stored text; indexes on
    // that expression serve a comparison written the same way.
    return QStringLiteral("substr(") + expression + QStringLiteral(", 1, 10)");
}

QString SQLiteDialect::matchingJoin() const {
    // Without statistics (the database is never analysed) it indexes the
    // keys of a side on the fly for an inner join, not for a full one.
    return QStringLiteral("join");
}

bool SQLiteDialect::inTransaction(const QSqlDatabase& connection) const {
    auto* handle = sqliteConnection(connection);
    return handle && sqlite3_get_autocommit(handle) == 0;
}

// A trigger's RAISE words its own refusal, as a routine does: the driver
// reports only the primary code, which it shares with the constraints.
QString SQLiteDialect::failureWording(const QSqlDatabase& connection, const QString& code) const {
    sqlite3* handle = sqliteConnection(connection);
    const int extended = code.toInt();
    if (extended == SQLITE_CONSTRAINT_TRIGGER ||
        (extended == SQLITE_CONSTRAINT && handle &&
         sqlite3_extended_errcode(handle) == SQLITE_CONSTRAINT_TRIGGER))
        return {};
    return sqliteFailureWording(code);
}

} // namespace db
