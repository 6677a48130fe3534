#pragma once

#include <QString>

namespace hostdb {

// A database error text without what only the driver cares about: the
// "ERROR:" prefix, CONTEXT/DETAIL/HINT lines, the Qt driver's trailing
// "Unable to ..." phrase. PostgreSQL's mensagem_erro strips the same.
QString withoutDriverNoise(const QString& text);

} // namespace hostdb
