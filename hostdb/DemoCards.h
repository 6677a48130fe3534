#pragma once

#include <QDate>
#include <QSqlDatabase>

namespace hostdb {

// The card account's key.
inline constexpr int cardAccount = 11;

// Account 13579-1, where two card acquirers settle net of their fees: four
// days before `today` one settlement of each within its rule's fee, three
// days before one whose fee is beyond it. Inserts only, after the rest of
// the demo's master data.
void insertCardDemo(QSqlDatabase& db, const QDate& today);

} // namespace hostdb
