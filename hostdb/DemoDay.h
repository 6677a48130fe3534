#pragma once

#include <QDate>
#include <QSqlDatabase>

#include <optional>

namespace hostdb {

// The day demo data is dated from (its "today"), which create() keeps in
// orvex.demonstracao; nothing for a database without demo data or one made
// before the day was kept.
std::optional<QDate> demoDay(QSqlDatabase& db);

// Keeps the demo's day; insertDemoData() calls it, inside the transaction.
void recordDemoDay(QSqlDatabase& db, const QDate& today);

// Removes every object create() made, in one transaction, so that create()
// can run again. Only for a database that holds nothing else of value: the
// caller decides (a demo database). Throws hostdb::Error.
void dropSchema(QSqlDatabase& db);

} // namespace hostdb
