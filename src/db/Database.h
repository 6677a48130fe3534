#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace db {

class Query;

enum class Backend { SQLite, PostgreSQL };

// Raised by the database layer; carries the driver's text so that the
// error window can ask the database for the user's wording.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The host hands over its open connection as an opaque handle: a pointer to
// a NUL-terminated Qt connection name. Host and module then share one
// session and one transaction.
using HostHandle = void*;

// One named connection of the module ("Data_Base"). Queries find it by name,
// without regard to case.
class Database : public QObject {
    Q_OBJECT
public:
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
    // Own connect from the parameter list and the installation's settings;
    // runs the after-connect hook.
    void open();
    void close(); // closes the datasets, then drops the connection
    void closeDataSets();

    QSqlDatabase& connection(); // connects on first use when unbound
    Backend backend() const;

    bool inTransaction() const { return m_inTransaction; }
    void startTransaction();
    void commit();
    void rollback();

    // Where one statement text cannot serve both backends.
    QString pick(const QString& sqlite, const QString& postgres) const;

    std::function<void(Database&)> afterConnect;

    // Queries register themselves while open, so closeDataSets reaches them.
    void attach(Query* query);
    void detach(Query* query);

private:
    QString m_name;
    QStringList m_params;
    QByteArray m_handleName;
    QSqlDatabase m_db;
    bool m_inTransaction = false;
    QList<Query*> m_queries;
};

} // namespace db
