#pragma once

#include <QSqlDatabase>

namespace orvexhost {

// What a host does on its own connection before DBSync: sets the session's
// formats, makes the company the session's current one and writes the parameter rows the module
// takes over ("*BDE*LANGUAGE", then "*BDE*DEFAULT COMPANY", in n_value order). Rows a previous run
// left behind are removed first, so that the first row of a name is always this run's. False,
// with nothing written, when the database takes no writes: it opens for reading. Throws
// HostError.
bool writeSessionParameters(QSqlDatabase& connection, int language, int company);

// What the clerk is told when the database opens for reading only.
QString readOnlyNotice();

} // namespace orvexhost
