#pragma once

#include "db/Database.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace orvexcli {

// The module's "Data_Base" on a connection opened from a connection text
// as orvex-host takes it (sqlite:PATH, postgresql://..., key=value). A
// password in the text is refused: it belongs in PGPASSWORD or the password
// file, never on a command line that every local user can read. The
// session's user is the ERP user whose rights hold: `usuario` when given
// (on PostgreSQL the login, which the text must not name otherwise), else
// the one the text names, else the system's login. Throws CliError.
class Session {
public:
    Session(const QString& connectionText, const QString& usuario);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    db::Database& database() { return *m_database; }

private:
    QByteArray m_handle; // the Qt connection's name, as a host hands it over
    std::unique_ptr<db::Database> m_database;
};

} // namespace orvexcli
