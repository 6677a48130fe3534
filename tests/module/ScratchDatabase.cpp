/*
 * Chooses the backend from the environment and prepares the connection text a test hands on.
 * SQLite needs only a file path, while PostgreSQL gets its database through a short admin
 * connection, which the destructor opens again to drop it. A failed creation leaves its reason in
 * m_unavailable, to be read before the connection text is used.
 */
#include "ScratchDatabase.h"

#include "hostdb/HostDatabase.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace {

const QString adminConnection = QStringLiteral("scratch-admin");

bool runAdmin(const QString& adminText, const QString& statement, QString* error = nullptr) {
    bool ok = false;
    {
        QSqlDatabase admin = hostdb::open(hostdb::parse(adminText), adminConnection, QString(),
                                          hostdb::OpenMode::AllowEmpty);
        QSqlQuery query(admin);
        ok = query.exec(statement);
        if (!ok && error != nullptr)
            *error = query.lastError().text();
    }
    // The inner block has destroyed the query and the connection object by now; Qt warns about a
    // connection still in use otherwise.
    QSqlDatabase::removeDatabase(adminConnection);
    return ok;
}

} // namespace

ScratchDatabase::ScratchDatabase() {
    m_sqlite = qEnvironmentVariable("ORVEX_TEST_BACKEND") != QLatin1String("postgres");
    if (m_sqlite) {
        m_path = m_dir.filePath(QStringLiteral("orvex.db"));
        m_connection = QStringLiteral("sqlite:") + m_path;
        return;
    }
    createPostgres();
}

void ScratchDatabase::createPostgres() {
    m_adminText = qEnvironmentVariable("ORVEX_TEST_PG");
    if (m_adminText.isEmpty()) {
        m_unavailable = QStringLiteral("ORVEX_TEST_PG is not set");
        return;
    }
    static std::atomic<int> serial{0};
    // The process id separates parallel test programs, the serial the objects within one: process
    // 4711 gets orvex_module_4711_1, then orvex_module_4711_2.
    m_pgName =
        QStringLiteral("orvex_module_%1_%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    QString error;
    try {
        if (!runAdmin(m_adminText, QStringLiteral("create database ") + m_pgName, &error))
            m_unavailable = error;
    } catch (const hostdb::Error& failure) {
        m_unavailable = failure.message();
    }
    if (!m_unavailable.isEmpty()) {
        // An empty name tells the destructor that there is nothing to drop.
        m_pgName.clear();
        return;
    }
    QString text = m_adminText;
    text.remove(QRegularExpression(QStringLiteral("\\bdbname=\\S+")));
    m_connection = text.trimmed() + QStringLiteral(" dbname=") + m_pgName;
}

ScratchDatabase::~ScratchDatabase() {
    if (m_pgName.isEmpty())
        return;
    try {
        runAdmin(m_adminText,
                 QStringLiteral("drop database if exists %1 with (force)").arg(m_pgName));
    } catch (const hostdb::Error&) {
        // The server is gone; its folder goes with it.
    }
}
