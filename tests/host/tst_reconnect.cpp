#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "db/Query.h"
#include "db/Transaction.h"
#include "host/U_Datamodule_Library.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A lost session comes back by itself between actions, with the settings
// the host had made on it; a transaction lost with it is reported once.
// On PostgreSQL a private server is really restarted; the suite's server
// is left alone, other tests use it.
class TstReconnect : public QObject {
    Q_OBJECT
private:
    // A server of the test's own in a temporary folder, stopped whatever
    // way the test ends.
    struct PrivateServer {
        QTemporaryDir dir;
        bool started = false;
        bool run(const char* command) {
            QProcess script;
            script.start(
                QStringLiteral("bash"),
                {qEnvironmentVariable("ORVEX_SOURCE_DIR") + QStringLiteral("/scripts/pg-server"),
                 QString::fromLatin1(command), dir.path() + QStringLiteral("/pg")});
            return script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit &&
                   script.exitCode() == 0;
        }
        bool start() {
            // The server runs as its own user, who must reach the folder.
            QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) |
                                                  QFileDevice::ExeOther | QFileDevice::ReadOther);
            return started = run("start");
        }
        bool stop() {
            started = false;
            return run("stop");
        }
        QString connection() const {
            return QStringLiteral("host=%1/pg user=postgres dbname=postgres").arg(dir.path());
        }
        ~PrivateServer() {
            if (started)
                stop();
        }
    };

    static QVariant one(const QString& sql) {
        db::Query query;
        query.setSql(sql);
        query.open();
        return query.fieldCount() == 0 || query.eof() ? QVariant() : query.field(0).value();
    }

    static qint64 backendPid() {
        return one(QStringLiteral("select pg_backend_pid() as pid from dual")).toLongLong();
    }

private Q_SLOTS:
    // The server goes away under an idle session, under an open
    // transaction, and stays away for a while.
    void restartedServer() {
        if (TestConnection::backendFromEnvironment() != db::Backend::PostgreSQL)
            QSKIP("only a server can drop the session (see failureKeepsTheSession)");
        PrivateServer server;
        QVERIFY(server.dir.isValid());
        QVERIFY(server.start());
        // The test's database lives on the private server, from creation to
        // removal.
        struct Environment {
            QByteArray suite = qgetenv("ORVEX_TEST_PG");
            ~Environment() { qputenv("ORVEX_TEST_PG", suite); }
        } environment;
        qputenv("ORVEX_TEST_PG", server.connection().toUtf8());
        TestHostDatabase host;
        QString message;
        QVERIFY2(host.create(&message) == TestHostDatabase::Outcome::Ready, qPrintable(message));

        // The host's settings on its session, then the module bound to it.
        QSqlQuery settings(host.database());
        QVERIFY(settings.exec(QStringLiteral("select set_empresa(3) from dual")));
        // The private server commits lazily: this must outlive an immediate stop.
        QVERIFY(settings.exec(QStringLiteral("set synchronous_commit to on")));
        QVERIFY(settings.exec(QStringLiteral("create table reconnect_probe (id integer)")));
        host::TDataModule_Library module;
        db::Database& database = *module.Database1;
        database.setParams({QStringLiteral("DEFAULT COMPANY=3")});
        database.bindHandle(host.handle());
        const qint64 before = backendPid();

        // Idle: the next action goes on, on a new session set up as before.
        QVERIFY(server.stop());
        QVERIFY(server.start());
        try {
            QVERIFY(backendPid() != before);
            QCOMPARE(one(QStringLiteral("select get_empresa() as e from dual")).toInt(), 3);
        } catch (const db::DatabaseError& e) {
            QFAIL(qPrintable(e.technical()));
        }
        QVERIFY(host.database().isOpen()); // the host's connection is the one reopened

        // In a transaction: the loss is reported in the system's words and
        // nothing of the transaction stays; the action after it goes on.
        {
            db::Transaction transaction(database);
            db::Query insert;
            insert.setSql(QStringLiteral("insert into reconnect_probe values (1)"));
            ORVEX_TRY(insert.execSQL());
            QVERIFY(server.stop());
            QVERIFY(server.start());
            insert.setSql(QStringLiteral("insert into reconnect_probe values (2)"));
            try {
                insert.execSQL();
                QFAIL("a statement ran on the lost transaction");
            } catch (const db::DatabaseError& e) {
                QVERIFY2(e.wording().startsWith(QStringLiteral("Conexão com o banco de dados "
                                                               "perdida; a transação")),
                         qPrintable(e.technical()));
                QVERIFY(!e.wording().contains(QStringLiteral("terminating")));
            }
        }
        try {
            QCOMPARE(one(QStringLiteral("select count(*) as n from reconnect_probe")).toInt(), 0);
        } catch (const db::DatabaseError& e) {
            QFAIL(qPrintable(e.technical()));
        }

        // Away: every action says so in the system's words until the
        // server is back.
        QVERIFY(server.stop());
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                backendPid();
                QFAIL("a statement ran without a server");
            } catch (const db::DatabaseError& e) {
                QVERIFY2(e.hasOwnWording(), qPrintable(e.technical()));
                QVERIFY2(e.wording().startsWith(QStringLiteral("Conexão com o banco de dados")),
                         qPrintable(e.wording()));
            }
        }
        QVERIFY(server.start());
        try {
            QCOMPARE(one(QStringLiteral("select get_empresa() as e from dual")).toInt(), 3);
        } catch (const db::DatabaseError& e) {
            QFAIL(qPrintable(e.technical()));
        }
    }

    // A failed statement that is no lost session keeps the session and its
    // transaction: nothing reconnects behind the caller's back.
    void failureKeepsTheSession() {
        TestHostDatabase host;
        ORVEX_CREATE_HOST_DB(host);
        QSqlQuery setup(host.database());
        QVERIFY(
            setup.exec(QStringLiteral("create table reconnect_probe (id integer primary key)")));
        auto database = host.bindDataBase();
        const auto session = [] {
            return one(QStringLiteral("select count(*) as n from reconnect_session")).toInt();
        };
        ORVEX_TRY(one(QStringLiteral("create temporary table reconnect_session (id integer)")));
        db::Transaction transaction(*database);
        db::Query insert;
        insert.setSql(QStringLiteral("insert into reconnect_probe values (1)"));
        ORVEX_TRY(insert.execSQL());
        try {
            insert.execSQL();
            QFAIL("a duplicate key was taken");
        } catch (const db::DatabaseError& e) {
            QVERIFY2(!e.wording().startsWith(QStringLiteral("Conexão")), qPrintable(e.wording()));
        }
        QVERIFY(database->inTransaction());
        ORVEX_TRY(QCOMPARE(session(), 0)); // the temporary table lives: same session
        ORVEX_TRY(transaction.commit());
        ORVEX_TRY(
            QCOMPARE(one(QStringLiteral("select count(*) as n from reconnect_probe")).toInt(), 1));
    }
};

QTEST_MAIN(TstReconnect)
#include "tst_reconnect.moc"
