#pragma once

#include <QDate>
#include <QSqlDatabase>

namespace hostdb {

// Demo companies, accounts, histories, movements and statements, dated
// relative to `today` (the day before is the day a clerk reconciles).
// Inserts only; the caller holds the transaction. Throws hostdb::Error.
void insertDemoData(QSqlDatabase& db, const QDate& today);

} // namespace hostdb
