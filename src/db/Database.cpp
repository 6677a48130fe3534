/*
 * Keeps one named database session, either borrowed from the host by bindHandle() or opened by the
 * installed connector, and registers itself so that find() can reach it by name. Work on the
 * session goes through connection(), which opens it on first use and reopens it after a loss.
 * m_lost and m_sawTransaction carry what is known of a session between calls, so that a
 * transaction that went down with it is reported before anything runs on the new one. Datasets are
 * closed before their connection is dropped.
 */
#include "db/Database.h"

#include "db/Mensagens.h"
#include "db/Query.h"

#include <QSqlError>
#include <QSqlQuery>

namespace db {
namespace {

// Created on first use, so that even a Database constructed during static initialisation finds the
// list ready.
QList<Database*>& registry() {
    static QList<Database*> databases;
    return databases;
}

Database::Connector& installedConnector() {
    static Database::Connector connector;
    return connector;
}

} // namespace

void Database::setConnector(Connector connector) {
    installedConnector() = std::move(connector);
}

Database::Database(const QString& databaseName, QObject* parent)
    : QObject(parent), m_name(databaseName) {
    setObjectName(databaseName);
    registry().append(this);
}

Database::~Database() {
    // Taken off the list first, so that find() no longer returns this object while its datasets
    // close.
    registry().removeOne(this);
    closeDataSets();
    dropConnection();
}

Database* Database::find(const QString& databaseName) {
    for (Database* database : registry())
        if (database->m_name.compare(databaseName, Qt::CaseInsensitive) == 0)
            return database;
    return nullptr;
}

QString Database::paramValue(const QString& name) const {
    for (const QString& line : m_params) {
        // Split at the first equals sign only: "options=a=b" gives "a=b" for options. Lines
        // without one are skipped.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0 && QStringView(line).left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return {};
}

void Database::bindHandle(HostHandle handle) {
    closeDataSets();
    dropConnection();
    if (!handle)
        return;
    const QString name = QString::fromUtf8(static_cast<const char*>(handle));
    // The false keeps Qt from opening the connection as a side effect of looking it up.
    const QSqlDatabase connection = QSqlDatabase::database(name, false);
    if (!connection.isValid())
        throw DatabaseError(QStringLiteral("Unknown connection handle '%1'").arg(name));
    useConnection(connection);
    m_hostHandle = handle;
}

HostHandle Database::handle() const {
    if (m_hostHandle)
        return m_hostHandle;
    return m_ownName.isEmpty() ? nullptr : const_cast<char*>(m_ownName.constData());
}

bool Database::isConnected() const {
    return m_db.isValid() && m_db.isOpen();
}

void Database::open() {
    if (m_db.isValid())
        return;
    const Connector& connector = installedConnector();
    if (!connector)
        throw DatabaseError(
            QStringLiteral("Database '%1' has no host connection and no way to connect")
                .arg(m_name));
    static int serial = 0;
    // The serial is shared by all databases and only grows, so a reconnecting instance never takes
    // a Qt connection name used before.
    const QString name = QStringLiteral("orvex_db_%1_%2").arg(m_name).arg(++serial);
    {
        // Scoped, so that no copy outlives a removal of the connection.
        QSqlDatabase connection = connector(m_params, name);
        if (!connection.isValid() || !connection.isOpen()) {
            const QString text = connection.lastError().text();
            // This copy is let go before the removal, because Qt expects no copy of a connection
            // to be in use when it is removed.
            connection = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw DatabaseError(text.isEmpty() ? Mensagens::semConexao() : text);
        }
        m_ownName = name.toUtf8();
        useConnection(connection);
    }
    if (!afterConnect)
        return;
    try {
        // m_db is already valid here, so the hook can call connection() without entering open()
        // again.
        afterConnect(*this);
    } catch (...) {
        closeDataSets();
        dropConnection();
        throw;
    }
}

void Database::close() {
    closeDataSets();
    dropConnection();
}

void Database::closeDataSets() {
    // Iterates over a copy, because a query that closes may detach itself and change m_queries
    // during the loop.
    const QList<Query*> open = m_queries;
    for (Query* query : open)
        query->close();
}

QSqlDatabase& Database::connection() {
    // A session already marked lost goes straight to reconnecting; otherwise a text from
    // sessionEnd() tells that it has ended. Only a live one updates m_sawTransaction, since a dead
    // session can no longer be asked.
    if (!m_db.isValid())
        open();
    else if (m_lost)
        reconnect({});
    else if (const QString why = m_dialect->sessionEnd(m_db); !why.isEmpty())
        reconnect(why);
    else
        m_sawTransaction = m_dialect->inTransaction(m_db);
    return m_db;
}

bool Database::lose() {
    const bool transaction = m_sawTransaction;
    // Cleared as it is reported, so one lost transaction is announced once.
    m_sawTransaction = false;
    m_lost = true;
    return transaction;
}

void Database::reconnect(const QString& why) {
    // If a transaction was lost, the first call marks the loss and throws; the next finds m_lost
    // set, skips lose() and opens the session. Without a transaction the first call goes on to
    // open it at once.
    if (!m_lost && lose()) {
        const QString wording = Mensagens::conexaoPerdida();
        throw DatabaseError::fromDriver(wording + QLatin1Char('\n') + why, {}, wording);
    }
    m_db.close();
    if (!m_db.open()) {
        const QSqlError error = m_db.lastError();
        throw DatabaseError::fromDriver(error.text().trimmed(), error.nativeErrorCode(),
                                        Mensagens::semReconexao());
    }
    // Cleared before the hook runs, which may call connection() and would otherwise start another
    // reconnect from inside this one. When the open above fails it stays set, so the next call
    // tries again.
    m_lost = false;
    m_dialect->prepare(m_db);
    const auto& restore = m_ownName.isEmpty() ? afterReconnect : afterConnect;
    if (!restore)
        return;
    try {
        restore(*this);
    } catch (...) {
        // Without its settings the session is not fit for use: try anew.
        m_db.close();
        m_lost = true;
        throw;
    }
}

const Dialect& Database::dialect() {
    connection();
    return *m_dialect;
}

bool Database::inTransaction() {
    return m_db.isValid() && m_dialect->inTransaction(m_db);
}

void Database::startTransaction() {
    if (inTransaction())
        throw DatabaseError(QStringLiteral("A user transaction is already in progress"));
    if (!connection().transaction())
        throw failure(m_db.lastError(), QStringLiteral("BEGIN"));
    // Noted at once, so that a loss before the next connection() call still counts as a lost
    // transaction.
    m_sawTransaction = true;
}

void Database::commit() {
    if (!inTransaction()) {
        // A lost connection also shows no transaction, so it is tested first and raised as a loss
        // rather than as a commit without a transaction.
        if (m_db.isValid() && m_dialect->connectionLost(m_db))
            throw failure(m_db.lastError(), QStringLiteral("COMMIT"));
        throw DatabaseError(Mensagens::semTransacao());
    }
    if (!m_db.commit())
        throw failure(m_db.lastError(), QStringLiteral("COMMIT"));
    m_sawTransaction = inTransaction();
}

void Database::rollback() {
    // Error paths call this freely: without a transaction there is nothing
    // to undo (a lost connection has already lost its transaction).
    if (!inTransaction())
        return;
    if (!m_db.rollback())
        throw failure(m_db.lastError(), QStringLiteral("ROLLBACK"));
    m_sawTransaction = false;
}

namespace {
const QString savepoint = QStringLiteral("orvex_statement");
}

bool Database::beginStatement() {
    // A savepoint is needed only where one failed statement spoils the whole transaction; outside
    // a transaction there is nothing to protect.
    if (!m_db.isValid() || !m_dialect->failureAbortsTransaction() || !inTransaction())
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SAVEPOINT ") + savepoint))
        throw failure(query.lastError(), query.lastQuery());
    return true;
}

void Database::endStatement(bool guarded, bool succeeded) {
    // A statement that ended the transaction itself leaves nothing to do.
    if (!guarded || !inTransaction())
        return;
    QSqlQuery query(m_db);
    // Rolling back to a savepoint leaves it in place, so it is released on both paths; otherwise
    // one would remain for every failed statement.
    if (!succeeded)
        query.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
    query.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
}

DatabaseError Database::failure(const QSqlError& error, const QString& statement) {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    const QString code = error.nativeErrorCode();
    if (m_db.isValid() && m_dialect && m_dialect->connectionLost(m_db)) {
        // lose() marks the session, so the next connection() reopens it, and its answer picks the
        // wording: one for a transaction lost with the connection, another for an interruption
        // alone.
        const QString wording =
            lose() ? Mensagens::conexaoPerdida() : Mensagens::conexaoInterrompida();
        return DatabaseError::fromDriver(wording + QLatin1Char('\n') + text, code, wording,
                                         statement);
    }
    return DatabaseError::fromDriver(
        text, code, m_dialect ? m_dialect->failureWording(m_db, code) : QString(), statement);
}

void Database::attach(Query* query) {
    if (!m_queries.contains(query))
        m_queries.append(query);
}

void Database::detach(Query* query) {
    m_queries.removeOne(query);
}

void Database::useConnection(const QSqlDatabase& connection) {
    m_db = connection;
    m_dialect = Dialect::forConnection(m_db);
    m_dialect->prepare(m_db);
}

void Database::dropConnection() {
    m_hostHandle = nullptr;
    m_sawTransaction = false;
    m_lost = false;
    // A host's connection is only let go, not closed, as the host still uses it.
    if (m_ownName.isEmpty()) {
        m_db = QSqlDatabase();
        m_dialect.reset();
        return;
    }
    m_db.close();
    // The member's copy goes before the removal, and m_ownName last, since it still names the
    // connection to remove.
    m_db = QSqlDatabase();
    m_dialect.reset();
    QSqlDatabase::removeDatabase(QString::fromUtf8(m_ownName));
    m_ownName.clear();
}

} // namespace db
