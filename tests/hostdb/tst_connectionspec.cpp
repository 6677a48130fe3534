#include "hostdb/ConnectionSpec.h"
#include "hostdb/Error.h"

#include <QtTest>

class tst_ConnectionSpec : public QObject {
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void rejects_data();
    void rejects();
};

using Options = QMap<QString, QString>;

void tst_ConnectionSpec::parses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sqlite");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<Options>("options");

    QTest::newRow("sqlite") << QStringLiteral(" sqlite:/var/orvex/demo db.sqlite ") << true
                            << QStringLiteral("/var/orvex/demo db.sqlite") << QString() << -1
                            << QString() << QString() << QString() << Options();
    QTest::newRow("uri") << QStringLiteral(
                                "postgresql://ana:s%40nha@db.local:5433/orvex?sslmode=require")
                         << false << QString() << QStringLiteral("db.local") << 5433
                         << QStringLiteral("orvex") << QStringLiteral("ana")
                         << QStringLiteral("s@nha")
                         << Options{{QStringLiteral("sslmode"), QStringLiteral("require")}};
    QTest::newRow("uri socket in query")
        << QStringLiteral("postgres:///orvex?host=/tmp/pg%20dir&user=bob") << false << QString()
        << QStringLiteral("/tmp/pg dir") << -1 << QStringLiteral("orvex") << QStringLiteral("bob")
        << QString() << Options();
    QTest::newRow("uri socket as host")
        << QStringLiteral("postgresql://bob@%2Ftmp%2Fpg:5433/orvex") << false << QString()
        << QStringLiteral("/tmp/pg") << 5433 << QStringLiteral("orvex") << QStringLiteral("bob")
        << QString() << Options();
    QTest::newRow("keywords")
        << QStringLiteral("host=/tmp/x  port = 5432 dbname=orvex user=postgres "
                          "password='a b\\'c' application_name=orvex")
        << false << QString() << QStringLiteral("/tmp/x") << 5432 << QStringLiteral("orvex")
        << QStringLiteral("postgres") << QStringLiteral("a b'c")
        << Options{{QStringLiteral("application_name"), QStringLiteral("orvex")}};
}

void tst_ConnectionSpec::parses() {
    QFETCH(QString, text);
    const hostdb::ConnectionSpec spec = hostdb::parse(text);
    QFETCH(bool, sqlite);
    QCOMPARE(spec.backend == hostdb::Backend::SQLite, sqlite);
    QTEST(spec.path, "path");
    QTEST(spec.host, "host");
    QTEST(spec.port, "port");
    QTEST(spec.database, "database");
    QTEST(spec.user, "user");
    QTEST(spec.password, "password");
    QTEST(spec.options, "options");
    if (!spec.password.isEmpty())
        QVERIFY(!spec.describe().contains(spec.password));
}

void tst_ConnectionSpec::rejects_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << QString();
    QTest::newRow("bare name") << QStringLiteral("orvex.db");
    QTest::newRow("sqlite without path") << QStringLiteral("sqlite:");
    QTest::newRow("bad port") << QStringLiteral("host=x port=abc password=segredo");
    QTest::newRow("open quote") << QStringLiteral("host=x password='segredo");
    QTest::newRow("word without value") << QStringLiteral("host=x password=a segredo");
}

void tst_ConnectionSpec::rejects() {
    QFETCH(QString, text);
    try {
        hostdb::parse(text);
        QFAIL("accepted");
    } catch (const hostdb::Error& e) {
        QVERIFY(e.message().startsWith(QStringLiteral("Conexão inválida")));
        QVERIFY2(!e.message().contains(QLatin1String("segredo")), qPrintable(e.message()));
    }
}

QTEST_GUILESS_MAIN(tst_ConnectionSpec)
#include "tst_connectionspec.moc"
