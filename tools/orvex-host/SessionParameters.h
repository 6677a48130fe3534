#pragma once

#include <QSqlDatabase>

namespace orvexhost {

// What a host does on its own connection before DBSync: sets the session's
// formats, makes the company the session's current one and writes the parameter rows the module
// takes over ("*BDE*LANGUAGE", then "*BDE*DEFAULT COMPANY", in n_value order). Rows a previous run
// left behind are removed first, so that the first row of a name is always this run's. Throws
// HostError.
void writeSessionParameters(QSqlDatabase& connection, int language, int company);

} // namespace orvexhost
