#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>
#include <stdexcept>

// One statement with positional values; throws with the driver's text so
// that a test names the failing statement.
struct SqlFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline QSqlQuery run(QSqlDatabase db, const QString& sql,
                     std::initializer_list<QVariant> values = {}) {
    QSqlQuery query(db);
    if (!query.prepare(sql))
        throw SqlFailure((query.lastError().text() + QStringLiteral("\n") + sql).toStdString());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw SqlFailure((query.lastError().text() + QStringLiteral("\n") + sql).toStdString());
    return query;
}

// The first column of the first row, or an invalid value without rows.
inline QVariant scalar(QSqlDatabase db, const QString& sql,
                       std::initializer_list<QVariant> values = {}) {
    QSqlQuery query = run(db, sql, values);
    return query.next() ? query.value(0) : QVariant();
}

// The error text of a statement that must fail; empty when it succeeded.
inline QString failure(QSqlDatabase db, const QString& sql,
                       std::initializer_list<QVariant> values = {}) {
    QSqlQuery query(db);
    if (!query.prepare(sql))
        return query.lastError().text();
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec() ? QString() : query.lastError().text();
}

// Days compare alike whether the driver hands a QDate or ISO text.
inline QString dayText(const QVariant& value) {
    return value.toString().left(10);
}

#define SQL_TRY(...)                                                                               \
    do {                                                                                           \
        try {                                                                                      \
            __VA_ARGS__;                                                                           \
        } catch (const SqlFailure& sqlFailure_) {                                                  \
            QFAIL(sqlFailure_.what());                                                             \
        }                                                                                          \
    } while (false)
