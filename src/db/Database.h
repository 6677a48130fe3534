#pragma once

#include "db/DatabaseError.h"
#include "db/Dialect.h"

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QSqlError;

namespace db {

class Query;

// The host hands over its open connection as an opaque handle: a pointer to
// a NUL-terminated Qt connection name. Host and module then share one
// session and one transaction.
using HostHandle = void*;

// One named connection of the module ("Data_Base"). Queries find it by name,
// without regard to case.
class Database : public QObject {
    Q_OBJECT
public:
    // Turns a parameter list into an open connection under the given Qt
    // connection name. Installed by the application; server, user and
    // password come from its configuration.
    using Connector =
        std::function<QSqlDatabase(const QStringList& params, const QString& connectionName)>;
    static void setConnector(Connector connector);

    explicit Database(const QString& databaseName, QObject* parent = nullptr);
    ~Database() override;

    static Database* find(const QString& databaseName); // case-insensitive

    QString databaseName() const { return m_name; }

    // name=value lines; a lookup by name finds the first line.
    QStringList params() const { return m_params; }
    void setParams(const QStringList& lines) { m_params = lines; }
    QString paramValue(const QString& name) const;

    // Binding a handle is not an own connect: afterConnect does not run.
    void bindHandle(HostHandle handle);
    HostHandle handle() const;
    bool isConnected() const;
    // Own connect from the parameter list through the installed connector;
    // runs the after-connect hook and drops the connection when it fails.
    void open();
    void close(); // closes the datasets, then drops the connection
    void closeDataSets();

    // Connects on first use when unbound. A session the server has ended
    // is opened again, once per loss, with the same parameters (a host's
    // connection for host and module alike) unless a transaction went with
    // it: that is reported first, and the call after the report reconnects.
    QSqlDatabase& connection();
    const Dialect& dialect();
    Backend backend() { return dialect().backend(); }

    // Asked of the session, so a transaction the host started counts.
    bool inTransaction();
    void startTransaction();
    void commit();
    void rollback();

    // Around each statement of the datasets: inside a transaction a failed
    // statement undoes only itself and the transaction goes on, on every
    // backend. beginStatement tells whether endStatement has work to do.
    bool beginStatement();
    void endStatement(bool guarded, bool succeeded);

    // The error to raise for a failed driver call, worded for a lost
    // connection when the server has gone away.
    DatabaseError failure(const QSqlError& error, const QString& statement = {});

    std::function<void(Database&)> afterConnect;
    // Runs when a lost host connection has been opened again: the settings
    // the host made on the session were lost with it. An own connect runs
    // afterConnect again instead.
    std::function<void(Database&)> afterReconnect;

    // Queries register themselves while open, so closeDataSets reaches them.
    void attach(Query* query);
    void detach(Query* query);

private:
    void useConnection(const QSqlDatabase& connection);
    void dropConnection();
    void reconnect(const QString& why); // why: the client library's text
    // Marks the session lost; tells whether a transaction went with it.
    bool lose();

    QString m_name;
    QStringList m_params;
    HostHandle m_hostHandle = nullptr;
    QByteArray m_ownName; // Qt connection name of an own connect
    QSqlDatabase m_db;
    std::unique_ptr<Dialect> m_dialect;
    QList<Query*> m_queries;
    bool m_sawTransaction = false; // when the session was last seen alive
    bool m_lost = false;           // until a reconnect succeeds
};

} // namespace db
