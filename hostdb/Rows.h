#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>

namespace hostdb {

// One prepared insert run for many rows; values bound by position. Days and
// date-times go through day()/moment() so both backends store them alike.
class Rows {
public:
    Rows(QSqlDatabase& db, const QString& sql);
    void add(std::initializer_list<QVariant> values);

    QVariant day(const QDate& date) const;
    QVariant moment(const QDateTime& dateTime) const;

private:
    QSqlQuery m_query;
    bool m_sqlite;
};

} // namespace hostdb
