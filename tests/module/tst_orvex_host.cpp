#include "ScratchDatabase.h"

#include "hostdb/HostDatabase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

// orvex-host as a user runs it: a full run on a new demo database, and the
// failures that must end with a message, a non-zero exit and nothing written.
class tst_OrvexHost : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullRunSavesScreenshot_data();
    void fullRunSavesScreenshot();
    void failuresWriteNothing_data();
    void failuresWriteNothing();
    void helpNamesTheDemoDatabase();

private:
    struct Result {
        int exitCode = -1;
        QString errors;
    };
    static Result runHost(const QStringList& arguments);
};

namespace {

const QString marker = QStringLiteral("*BDE*%");

QByteArray fileDigest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Rows with the marker left in the SQLite file's hand-over table.
int leftSessionRows(const QString& connectionText) {
    const QString name = QStringLiteral("check");
    int rows = -1;
    {
        QSqlDatabase db = hostdb::open(hostdb::parse(connectionText), name);
        QSqlQuery query(db);
        query.prepare(QStringLiteral("select count(*) from orvex.orvex_session where name like ?"));
        query.addBindValue(marker);
        if (query.exec() && query.next())
            rows = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

void createDemo(const QString& connectionText) {
    const QString name = QStringLiteral("setup");
    {
        QSqlDatabase db = hostdb::open(hostdb::parse(connectionText), name, QString(),
                                       hostdb::OpenMode::AllowEmpty);
        hostdb::create(db, true);
    }
    QSqlDatabase::removeDatabase(name);
}

bool schemaPresent(const QString& connectionText) {
    const QString name = QStringLiteral("probe");
    bool present = false;
    {
        QSqlDatabase db = hostdb::open(hostdb::parse(connectionText), name, QString(),
                                       hostdb::OpenMode::AllowEmpty);
        present = hostdb::hasSchema(db);
    }
    QSqlDatabase::removeDatabase(name);
    return present;
}

} // namespace

tst_OrvexHost::Result tst_OrvexHost::runHost(const QStringList& arguments) {
    QProcess host;
    host.start(QStringLiteral(ORVEX_HOST_PATH), arguments);
    Result result;
    if (!host.waitForFinished(240000)) {
        host.kill();
        host.waitForFinished();
        result.errors = QStringLiteral("orvex-host did not finish");
        return result;
    }
    result.exitCode = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    result.errors = QString::fromLocal8Bit(host.readAllStandardError());
    return result;
}

void tst_OrvexHost::fullRunSavesScreenshot_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("modal") << QStringList{};
    QTest::newRow("modeless, English") << QStringList{
        QStringLiteral("--modeless"), QStringLiteral("--language"), QStringLiteral("3")};
}

void tst_OrvexHost::fullRunSavesScreenshot() {
    QFETCH(QStringList, options);
    ScratchDatabase scratch;
    REQUIRE_SCRATCH(scratch);
    const QString png = scratch.folder() + QStringLiteral("/window.png");

    const Result result =
        runHost(QStringList{QStringLiteral("--db"), scratch.connectionText(),
                            QStringLiteral("--create-demo"), QStringLiteral("--screenshot"), png} +
                options);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));

    const QImage image(png);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= 200 && image.height() >= 100);
    // Not a blank canvas: the window drew its texts (antialiased glyphs
    // give many shades).
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
    // SQLite keeps the hand-over table in the file: the module took the rows.
    if (scratch.isSQLite())
        QCOMPARE(leftSessionRows(scratch.connectionText()), 0);
}

void tst_OrvexHost::failuresWriteNothing_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");

    const bool sqlite = qEnvironmentVariable("ORVEX_TEST_BACKEND") != QLatin1String("postgres");
    const QStringList badModule{QStringLiteral("--module"), QStringLiteral("/nonexistent/libx.so")};
    // An executable is a file the loader refuses.
    const QStringList notLibrary{QStringLiteral("--module"), QStringLiteral(ORVEX_HOST_PATH)};
    if (sqlite) {
        QTest::newRow("missing file") << "none" << QStringList{} << "não encontrado";
        QTest::newRow("corrupt file") << "garbage" << QStringList{} << "corrompido";
        QTest::newRow("no schema") << "empty" << QStringList{} << "não contém as tabelas";
        QTest::newRow("bad module") << "demo" << badModule << "módulo";
        QTest::newRow("not a library") << "demo" << notLibrary << "módulo";
    } else {
        QTest::newRow("no schema") << "empty" << QStringList{} << "não contém as tabelas";
        QTest::newRow("bad module") << "demo" << badModule << "módulo";
        // Reaching no server must not show the password either.
        QTest::newRow("no server") << "unreachable" << QStringList{} << "Não foi possível conectar";
    }
}

void tst_OrvexHost::failuresWriteNothing() {
    QFETCH(QString, setup);
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    ScratchDatabase scratch;
    REQUIRE_SCRATCH(scratch);

    QString connection = scratch.connectionText();
    if (setup == QLatin1String("garbage")) {
        QFile file(scratch.sqlitePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    } else if (setup == QLatin1String("empty") && scratch.isSQLite()) {
        QFile file(scratch.sqlitePath());
        QVERIFY(file.open(QIODevice::WriteOnly)); // an empty file is an empty database
    } else if (setup == QLatin1String("demo")) {
        createDemo(connection);
    } else if (setup == QLatin1String("unreachable")) {
        connection = QStringLiteral("host=%1/no-server dbname=orvex user=orvex password=s3cr3t-pw")
                         .arg(scratch.folder());
    }
    const QByteArray before = scratch.isSQLite() ? fileDigest(scratch.sqlitePath()) : QByteArray();

    const Result result =
        runHost(QStringList{QStringLiteral("--db"), connection, QStringLiteral("--screenshot"),
                            scratch.folder() + QStringLiteral("/window.png")} +
                options);

    QVERIFY2(result.exitCode > 0, qPrintable(result.errors));
    QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
    QVERIFY(!result.errors.contains(QStringLiteral("s3cr3t-pw")));
    QVERIFY(!QFile::exists(scratch.folder() + QStringLiteral("/window.png")));
    if (scratch.isSQLite()) {
        QCOMPARE(QFile::exists(scratch.sqlitePath()), setup != QLatin1String("none"));
        QCOMPARE(fileDigest(scratch.sqlitePath()), before);
    } else if (setup == QLatin1String("empty")) {
        QVERIFY(!schemaPresent(connection));
    }
}

void tst_OrvexHost::helpNamesTheDemoDatabase() {
    QProcess host;
    host.start(QStringLiteral(ORVEX_HOST_PATH), {QStringLiteral("--help")});
    QVERIFY(host.waitForFinished());
    QCOMPARE(host.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(host.readAllStandardOutput());
    QVERIFY2(help.contains(QStringLiteral("sqlite:/")), qPrintable(help));
}

QTEST_MAIN(tst_OrvexHost)
#include "tst_orvex_host.moc"
