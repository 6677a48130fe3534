#pragma once

#include "hostdb/ConnectionSpec.h"

#include <QSqlDatabase>

namespace orvexhost {

// Opens the demo database: creates it when the database is missing or
// empty, and makes it again, dated from today, when its data is dated from
// an earlier day (its open statements would lie in the past) or when reset
// asks to start over. Only a database with demo data is ever made again;
// knownDemo says that the database is the demo's own even without the day
// kept (made by an earlier version). Throws HostError or hostdb::Error.
QSqlDatabase openDemoDatabase(const hostdb::ConnectionSpec& spec, const QString& connectionName,
                              bool reset, bool knownDemo);

} // namespace orvexhost
