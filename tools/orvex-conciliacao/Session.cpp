#include "Session.h"

#include "CliError.h"
#include "Text.h"

#include "db/Query.h"
#include "hostdb/HostDatabase.h"

#include <QSqlDatabase>

namespace orvexcli {

namespace {

const QString connectionName = QStringLiteral("orvex-conciliacao");

} // namespace

Session::Session(const QString& connectionText, const QString& usuario)
    : m_handle(connectionName.toUtf8()) {
    try {
        const hostdb::ConnectionSpec spec = hostdb::parse(connectionText);
        if (!spec.password.isEmpty())
            throw CliError(tr("--db: a senha não pode vir na conexão. Use a variável PGPASSWORD "
                              "ou o arquivo de senhas (~/.pgpass, ou o de PGPASSFILE)."));
        // User names compare without regard to case, as the rights do.
        if (!usuario.isEmpty() && !spec.user.isEmpty() &&
            usuario.compare(spec.user, Qt::CaseInsensitive) != 0)
            throw CliError(tr("--usuario: a conexão já é do usuário %1.").arg(spec.user));
        hostdb::open(spec, connectionName, usuario);
    } catch (const hostdb::Error& error) {
        throw CliError(error.message());
    }
    m_database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
    m_database->bindHandle(m_handle.data());
    // A lost connection comes back with the formats dates are read in.
    m_database->afterReconnect = [](db::Database& database) {
        db::Query formats;
        formats.setDatabaseName(database.databaseName());
        formats.setSql(QStringLiteral("select set_nls_parameters() from dual"));
        formats.open();
    };
}

Session::~Session() {
    // Whatever was not committed is dropped; a failing rollback changes
    // nothing about that.
    try {
        if (m_database && m_database->isConnected() && m_database->inTransaction())
            m_database->rollback();
    } catch (const std::exception&) {
    }
    if (m_database)
        m_database->close();
    m_database.reset();
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace orvexcli
