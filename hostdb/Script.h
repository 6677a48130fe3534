#pragma once

#include <QStringList>

namespace hostdb {

// The statements of a PostgreSQL script, split at semicolons outside
// quotes, dollar-quoted bodies and comments; empty statements dropped.
QStringList splitStatements(const QString& script);

// A script shipped as a resource (":/hostdb/...").
QString readScript(const QString& resource);

} // namespace hostdb
