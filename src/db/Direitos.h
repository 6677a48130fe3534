#pragma once

#include <QString>

#include <optional>

namespace db {

// The current user's rights, from the host's routines; a null right counts
// as allowed.
struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads them with a short-lived query on the named connection; failures
// propagate.
Direitos LeDireitos(const QString& databaseName = QStringLiteral("Data_Base"));

// The session's current company when its user may not work with it; none
// when the user may, or when the session has no company yet.
std::optional<qint64>
EmpresaNaoPermitida(const QString& databaseName = QStringLiteral("Data_Base"));

} // namespace db
