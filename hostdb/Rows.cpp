/*
 * Runs one prepared statement for many rows and turns failures into Error. The backend is noted
 * once, at construction, so that day() and moment() can choose between ISO text for SQLite and the
 * native Qt value.
 */
#include "hostdb/Rows.h"

#include "hostdb/Error.h"
#include "hostdb/HostDatabase.h"

#include <QCoreApplication>
#include <QSqlError>

namespace hostdb {

Rows::Rows(QSqlDatabase& db, const QString& sql) : m_query(db), m_sqlite(isSQLite(db)) {
    if (!m_query.prepare(sql))
        throw Error(QCoreApplication::translate("hostdb", "Falha ao preparar \"%1\": %2")
                        .arg(sql, m_query.lastError().text()));
}

// Values follow the order of the placeholders. Running the query sets the binding position back to
// the first, so each call must pass the whole row.
void Rows::add(std::initializer_list<QVariant> values) {
    for (const QVariant& value : values)
        m_query.addBindValue(value);
    if (!m_query.exec())
        throw Error(QCoreApplication::translate("hostdb", "Falha ao gravar \"%1\": %2")
                        .arg(m_query.lastQuery(), m_query.lastError().text()));
}

// An invalid date becomes a null QVariant, stored as NULL.
QVariant Rows::day(const QDate& date) const {
    if (!date.isValid())
        return QVariant();
    return m_sqlite ? QVariant(date.toString(Qt::ISODate)) : QVariant(date);
}

QVariant Rows::moment(const QDateTime& dateTime) const {
    if (!dateTime.isValid())
        return QVariant();
    return m_sqlite ? QVariant(dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                    : QVariant(dateTime);
}

} // namespace hostdb
