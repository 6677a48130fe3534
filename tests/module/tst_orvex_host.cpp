/*
 * Starts the orvex-host executable as a child process and judges it from outside: by its exit
 * code, its console text, the screenshot it saves and the database it leaves behind. The helpers
 * in the anonymous namespace prepare and inspect that database through short-lived connections of
 * their own, while the host reaches it through the same connection text. The _data functions list
 * the cases; the matching test prepares a database where one is needed, runs the host and
 * compares. The expected texts are fragments of the host's own messages, so rewording one there
 * means changing it here.
 */
#include "ScratchDatabase.h"

#include "hostdb/DemoDay.h"
#include "hostdb/HostDatabase.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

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
    void helpAndStartUpInTheLanguage_data();
    void helpAndStartUpInTheLanguage();
    void demoIsMadeAgain_data();
    void demoIsMadeAgain();
    void passwordLeavesTheProcessList_data();
    void passwordLeavesTheProcessList();

private:
    // What a finished run left. An exitCode of -1 stands for a run that crashed, hung or never
    // started, so it cannot be confused with an exit code the host chose.
    struct Result {
        int exitCode = -1;
        QString errors;
    };
    static Result runHost(const QStringList& arguments);
};

namespace {

// A pattern for SQL's like: the asterisks are literal and only the percent sign is a wildcard, so
// '*BDE*LANGUAGE' matches and 'OUTRO HOST' does not.
const QString marker = QStringLiteral("*BDE*%");

// A file that cannot be opened gives an empty array. A file missing both before and after a run
// therefore compares as unchanged.
QByteArray fileDigest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Rows with the marker left in the SQLite file's hand-over table.
int leftSessionRows(const QString& connectionText) {
    const QString name = QStringLiteral("check");
    // Stays -1 when the query fails, so that a failure is not taken for an empty table.
    int rows = -1;
    {
        // The inner block destroys the query and the database object before removeDatabase(),
        // which would otherwise warn that the connection is still in use. The helpers below follow
        // the same pattern.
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

// Builds the schema in an empty database. Without demo data the tables exist but the database is
// no demo; an earlier today gives a demo that has already aged, as demoIsMadeAgain needs.
void createDemo(const QString& connectionText, bool withDemoData = true,
                const QDate& today = QDate::currentDate()) {
    const QString name = QStringLiteral("setup");
    {
        QSqlDatabase db = hostdb::open(hostdb::parse(connectionText), name, QString(),
                                       hostdb::OpenMode::AllowEmpty);
        hostdb::create(db, withDemoData, today);
    }
    QSqlDatabase::removeDatabase(name);
}

// The demo's day and the status of account 1's statement of the day before
// it ("" when there is none).
struct DemoState {
    std::optional<QDate> day;
    QString yesterday;
};

// Optionally reconciles account 1 for yesterday first, then reads the demo's day and that
// statement's status. The order matters: the status returned is the one after the reconciliation.
DemoState demoState(const QString& connectionText, bool reconcileYesterday = false) {
    const QString name = QStringLiteral("state");
    const QDate yesterday = QDate::currentDate().addDays(-1);
    DemoState state;
    {
        QSqlDatabase db = hostdb::open(hostdb::parse(connectionText), name);
        if (reconcileYesterday) {
            QSqlQuery run(db);
            run.prepare(QStringLiteral("select gera_conciliacao(?, ?) from dual"));
            run.addBindValue(1);
            run.addBindValue(yesterday);
            // The outcome is not looked at here. It shows in the status read below, which the
            // caller compares with "C".
            run.exec();
        }
        state.day = hostdb::demoDay(db);
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("select situacao from orvex_fin.extrato_bancario"
                           " where sequencial_conta_corrente = 1 and data_movimento = ?"));
        query.addBindValue(yesterday);
        if (query.exec() && query.next())
            state.yesterday = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return state;
}

// Opened with AllowEmpty because the database may hold no tables at all, in which case the answer
// is simply false.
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

// Runs the host to its end and collects its exit code and error output. The wait allows four
// minutes, enough room for a run that builds a demo database and draws a window.
tst_OrvexHost::Result tst_OrvexHost::runHost(const QStringList& arguments) {
    QProcess host;
    // As in a root shell or a container: no runtime folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt on Unix usually warns on the error output when this variable is missing.
    // fullRunSavesScreenshot checks that the warning does not reach the user.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(ORVEX_HOST_PATH), arguments);
    Result result;
    // Also false when the program could not be started, so that case is reported as not finished
    // too.
    if (!host.waitForFinished(240000)) {
        host.kill();
        // Waits for the killed process to be gone before the QProcess object is destroyed.
        host.waitForFinished();
        result.errors = QStringLiteral("orvex-host did not finish");
        return result;
    }
    // After a crash exitCode() has no meaning, so it is read only after a normal exit.
    result.exitCode = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    result.errors = QString::fromLocal8Bit(host.readAllStandardError());
    return result;
}

// The options are added to the arguments shared by all rows, which name the database, ask for a
// demo and set the screenshot's path.
void tst_OrvexHost::fullRunSavesScreenshot_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("main window") << QStringList{};
    // Languages by name as well as by number.
    QTest::newRow("main window, Spanish")
        << QStringList{QStringLiteral("--language"), QStringLiteral("es")};
    QTest::newRow("reconciliation, modal")
        << QStringList{QStringLiteral("--window"), QStringLiteral("conciliacao")};
    // From the old divergent day the month of reconciled days fills the
    // window; the last days show the open one.
    QTest::newRow("statements, an account typed") << QStringList{
        QStringLiteral("--window"), QStringLiteral("extrato"),      QStringLiteral("--account"),
        QStringLiteral("12345"),    QStringLiteral("--since-days"), QStringLiteral("80")};
    QTest::newRow("statements, the last days") << QStringList{
        QStringLiteral("--window"), QStringLiteral("extrato"),      QStringLiteral("--account"),
        QStringLiteral("12345"),    QStringLiteral("--since-days"), QStringLiteral("5")};
    QTest::newRow("reconciliation, modeless, English") << QStringList{
        QStringLiteral("--window"), QStringLiteral("conciliacao"), QStringLiteral("--modeless"),
        QStringLiteral("--language"), QStringLiteral("en")};
    QTest::newRow("reconciliation, English by number")
        << QStringList{QStringLiteral("--window"), QStringLiteral("conciliacao"),
                       QStringLiteral("--language"), QStringLiteral("3")};
}

void tst_OrvexHost::fullRunSavesScreenshot() {
    QFETCH(QStringList, options);
    ScratchDatabase scratch;
    REQUIRE_SCRATCH(scratch);
    // The picture goes into the scratch folder, so each row writes and reads a file of its own.
    const QString png = scratch.folder() + QStringLiteral("/window.png");

    const Result result =
        runHost(QStringList{QStringLiteral("--db"), scratch.connectionText(),
                            QStringLiteral("--create-demo"), QStringLiteral("--screenshot"), png} +
                options);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    // Only what the user needs to read reaches the console.
    QVERIFY2(!result.errors.contains(QStringLiteral("XDG_RUNTIME_DIR")), qPrintable(result.errors));
    QVERIFY2(!result.errors.contains(QStringLiteral("propagateSizeHints")),
             qPrintable(result.errors));

    const QImage image(png);
    // The image is null both when the file is missing and when it cannot be decoded, so this
    // covers a screenshot that was never saved.
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= 200 && image.height() >= 100);
    // Not a blank canvas: the window drew its texts (antialiased glyphs
    // give many shades).
    QSet<QRgb> colours;
    // Every second pixel of every second line is enough: an image of 200 by 100 still gives 100 x
    // 50 = 5000 samples.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    // A canvas of one flat colour would give a single entry.
    QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
    // The statement list shows its rows in their status colours.
    if (options.contains(QStringLiteral("extrato"))) {
        // True when at least one sampled colour passes the test; where in the window it lies and
        // how often it occurs play no part.
        const auto has = [&](auto test) {
            return std::any_of(colours.begin(), colours.end(),
                               [&](QRgb c) { return test(qRed(c), qGreen(c), qBlue(c)); });
        };
        // The row is recognised by its option value, so the "80" here and the one in the data
        // function must change together.
        const bool fromTheOldDay = options.contains(QStringLiteral("80"));
        // Reads as "if from the old day, then red must be there". The limits on the other two
        // channels matter: pure red (255, 0, 0) passes, while white (255, 255, 255) fails on green
        // and blue.
        QVERIFY(!fromTheOldDay ||
                has([](int r, int g, int b) { return r > 200 && g < 70 && b < 70; }));
        // Green is expected in both statement rows, red only from the old day and blue only in the
        // last days.
        QVERIFY(has([](int r, int g, int b) { return g > 100 && r < 70 && b < 70; }));
        QVERIFY(fromTheOldDay ||
                has([](int r, int g, int b) { return b > 200 && r < 70 && g < 70; }));
    }
    // SQLite keeps the hand-over table in the file: the module took the rows.
    if (scratch.isSQLite())
        QCOMPARE(leftSessionRows(scratch.connectionText()), 0);
}

// The setup word picks how failuresWriteNothing prepares the database, the options are added to
// the command line, and the message is a fragment the error output must contain.
void tst_OrvexHost::failuresWriteNothing_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");

    // The rows are built before any ScratchDatabase exists, so the backend is read from the
    // environment. Unset, or any value but "postgres", gives the SQLite rows.
    const bool sqlite = qEnvironmentVariable("ORVEX_TEST_BACKEND") != QLatin1String("postgres");
    const QStringList badModule{QStringLiteral("--module"), QStringLiteral("/nonexistent/libx.so")};
    // An executable is a file the loader refuses.
    const QStringList notLibrary{QStringLiteral("--module"), QStringLiteral(ORVEX_HOST_PATH)};
    if (sqlite) {
        // No branch of the test handles "none": the SQLite file is simply not made, and it must
        // still be absent after the run.
        QTest::newRow("missing file") << "none" << QStringList{} << "não encontrado";
        QTest::newRow("corrupt file") << "garbage" << QStringList{} << "corrompido";
        QTest::newRow("no schema") << "empty" << QStringList{} << "não contém as tabelas";
        QTest::newRow("bad module") << "demo" << badModule << "módulo";
        QTest::newRow("not a library") << "demo" << notLibrary << "módulo";
        QTest::newRow("reset of a database without demo data")
            << "schema" << QStringList{QStringLiteral("--reset-demo")}
            << "não é um banco de demonstração";
    } else {
        QTest::newRow("reset of a database without demo data")
            << "schema" << QStringList{QStringLiteral("--reset-demo")}
            << "não é um banco de demonstração";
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
        // 4096 bytes without the header that begins an SQLite file. The local QFile is closed at
        // the end of the block, so the bytes are on disk before the digest is taken.
        file.write(QByteArray(4096, 'x'));
    } else if (setup == QLatin1String("empty") && scratch.isSQLite()) {
        // For PostgreSQL "empty" needs no step; the scratch database is used as it comes.
        QFile file(scratch.sqlitePath());
        QVERIFY(file.open(QIODevice::WriteOnly)); // an empty file is an empty database
    } else if (setup == QLatin1String("demo")) {
        createDemo(connection);
    } else if (setup == QLatin1String("schema")) {
        createDemo(connection, false);
    } else if (setup == QLatin1String("unreachable")) {
        // A host starting with a slash is a socket folder to PostgreSQL's client library. This one
        // does not exist, so connecting fails without any network, and the password is there to
        // show that the error message leaves it out.
        connection = QStringLiteral("host=%1/no-server dbname=orvex user=orvex password=s3cr3t-pw")
                         .arg(scratch.folder());
    }
    // Taken after the preparation and before the run, so any difference later is the host's doing.
    const QByteArray before = scratch.isSQLite() ? fileDigest(scratch.sqlitePath()) : QByteArray();

    const Result result =
        runHost(QStringList{QStringLiteral("--db"), connection, QStringLiteral("--screenshot"),
                            scratch.folder() + QStringLiteral("/window.png")} +
                options);

    // Greater than zero, not merely different from it: runHost() gives -1 for a crash or a
    // timeout, and neither counts as a proper refusal.
    QVERIFY2(result.exitCode > 0, qPrintable(result.errors));
    QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
    QVERIFY(!result.errors.contains(QStringLiteral("s3cr3t-pw")));
    QVERIFY(!QFile::exists(scratch.folder() + QStringLiteral("/window.png")));
    if (scratch.isSQLite()) {
        // Opening a missing SQLite file normally creates it, so a mistyped path could leave an
        // empty database behind. For "none" the file must not appear; for the other setups it must
        // still be there.
        QCOMPARE(QFile::exists(scratch.sqlitePath()), setup != QLatin1String("none"));
        QCOMPARE(fileDigest(scratch.sqlitePath()), before);
    } else if (setup == QLatin1String("empty")) {
        // PostgreSQL has no file to compare, so the check is coarser: an empty database has gained
        // no schema, and one whose reset was refused has kept it.
        QVERIFY(!schemaPresent(connection));
    } else if (setup == QLatin1String("schema")) {
        QVERIFY(schemaPresent(connection));
    }
}

void tst_OrvexHost::helpNamesTheDemoDatabase() {
    QProcess host;
    host.start(QStringLiteral(ORVEX_HOST_PATH), {QStringLiteral("--help")});
    QVERIFY(host.waitForFinished());
    QCOMPARE(host.exitCode(), 0);
    // Asked-for help belongs on the standard output with exit code 0, whereas refusals are read
    // from the error output.
    const QString help = QString::fromLocal8Bit(host.readAllStandardOutput());
    QVERIFY2(help.contains(QStringLiteral("sqlite:/")), qPrintable(help));
    // The main window, whose menu reaches both windows of the module.
    QVERIFY2(help.contains(QStringLiteral("Lançamento de Extrato Bancário")), qPrintable(help));
    QVERIFY2(!help.contains(QStringLiteral("mostra a janela de conciliação")), qPrintable(help));
}

// --language words the help, Qt's parser's own lines among them, and the
// messages of a start that fails before the module has a say.
void tst_OrvexHost::helpAndStartUpInTheLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode"); // 0 reads the help, else the errors
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");

    // Turns UTF-8 literals into a string list, so accented letters compare correctly whatever the
    // locale.
    const auto texts = [](std::initializer_list<const char*> list) {
        QStringList all;
        for (const char* text : list)
            all << QString::fromUtf8(text);
        return all;
    };
    const QString help = QStringLiteral("--help");
    const QString language = QStringLiteral("--language");
    QTest::newRow("help, Portuguese")
        << QStringList{help} << true << 0
        << texts({"Uso: ", "Opções:", "Mostra esta ajuda.", "Banco de dados: sqlite:"})
        << texts({"Usage", "Displays"});
    // --help stands before --language here, so the help may be printed only once all arguments
    // have been searched for the language.
    QTest::newRow("help, Spanish")
        << QStringList{help, language, QStringLiteral("es")} << true << 0
        << texts({"Uso: ", "Opciones:", "Muestra esta ayuda.",
                  "Base de datos: sqlite:", "Registro de Extracto Bancario"})
        << texts({"Banco de dados", "Displays", "Lançamento"});
    QTest::newRow("help, English, language first")
        << QStringList{QStringLiteral("--language=en"), help} << true << 0
        << texts({"Usage: ", "Options:", "Displays this help.",
                  "Database: sqlite:", "Bank Statement Entry"})
        << texts({"Banco de dados", "Lançamento"});
    // The parser's own error must be worded in the chosen language too, here chosen by its number.
    QTest::newRow("Qt's error, Spanish")
        << QStringList{language, QStringLiteral("2"), QStringLiteral("--bogus")} << true << 2
        << texts({"Opción desconocida: \"bogus\"."}) << texts({"Unknown"});
    QTest::newRow("option's error, English")
        << QStringList{language, QStringLiteral("en"), QStringLiteral("--company"),
                       QStringLiteral("x")}
        << true << 2 << texts({"--company: \"x\" is not a number from 1 to 999999."})
        << QStringList{};
    QTest::newRow("missing module, Spanish")
        << QStringList{language,
                       QStringLiteral("es"),
                       QStringLiteral("--module"),
                       QStringLiteral("/nonexistent/libx.so"),
                       QStringLiteral("--screenshot"),
                       QStringLiteral("/nonexistent/x.png")}
        << true << 1 << texts({"No fue posible cargar el módulo: /nonexistent/libx.so no existe."})
        << QStringList{};
    QTest::newRow("missing database, Spanish")
        << QStringList{language,
                       QStringLiteral("es"),
                       QStringLiteral("--db"),
                       QStringLiteral("sqlite:/nonexistent/x.db"),
                       QStringLiteral("--screenshot"),
                       QStringLiteral("/nonexistent/x.png")}
        << true << 1 << texts({"Base de datos no encontrada: /nonexistent/x.db"})
        << texts({"Banco de dados"});
    // The port is not a number, so the text is refused as it is parsed and the message quotes the
    // offending value.
    QTest::newRow("bad connection, English")
        << QStringList{language,
                       QStringLiteral("en"),
                       QStringLiteral("--db"),
                       QStringLiteral("host=/tmp port=x"),
                       QStringLiteral("--screenshot"),
                       QStringLiteral("/nonexistent/x.png")}
        << true << 1 << texts({"Invalid connection: invalid port \"x\"."}) << QStringList{};
    QTest::newRow("no display, English")
        << QStringList{language, QStringLiteral("en")} << false << 2
        << texts({"there is no graphical display (DISPLAY)"}) << QStringList{};
    // Before a language is known there is only the default one.
    QTest::newRow("unknown language")
        << QStringList{language, QStringLiteral("klingon"), help} << true << 2
        << texts({"--language: \"klingon\" não é um idioma"}) << texts({"Uso"});
}

// Starts the host itself instead of through runHost(), because it needs the standard output as
// well and control over the display variables.
void tst_OrvexHost::helpAndStartUpInTheLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since it can select a platform that draws without a display, and
    // the host would then have no reason to refuse.
    if (!display) {
        for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(variable));
    }
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(ORVEX_HOST_PATH), arguments);
    QVERIFY(host.waitForFinished());
    // The expected exit code chooses the stream: help is read from the standard output, refusals
    // from the error output.
    const QString output = QString::fromUtf8(exitCode == 0 ? host.readAllStandardOutput()
                                                           : host.readAllStandardError());
    // QVERIFY2 rather than QCOMPARE, so that a wrong code prints what the host said.
    QVERIFY2(host.exitCode() == exitCode, qPrintable(output));
    for (const QString& text : shown)
        QVERIFY2(output.contains(text), qPrintable(output));
    for (const QString& text : absent)
        QVERIFY2(!output.contains(text), qPrintable(output));
}

// The demo stays usable on any day: data dated from an earlier day is made
// again from today, and --reset-demo starts over after a reconciliation.
void tst_OrvexHost::demoIsMadeAgain_data() {
    // daysOld sets how far back the demo is dated, reconcileFirst whether yesterday is reconciled
    // before the run, and told is a word the host must print about remaking the demo.
    QTest::addColumn<int>("daysOld");
    QTest::addColumn<bool>("reconcileFirst");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("told");
    QTest::newRow("dated from an earlier day")
        << 3 << false << QStringList{QStringLiteral("--create-demo")} << "refazendo";
    QTest::newRow("reset after reconciling")
        << 0 << true << QStringList{QStringLiteral("--reset-demo")} << "recomeçar";
}

void tst_OrvexHost::demoIsMadeAgain() {
    QFETCH(int, daysOld);
    QFETCH(bool, reconcileFirst);
    QFETCH(QStringList, options);
    QFETCH(QString, told);
    ScratchDatabase scratch;
    REQUIRE_SCRATCH(scratch);
    const QDate today = QDate::currentDate();
    // With daysOld 3 the demo is dated three days ago, with 0 it is today's.
    createDemo(scratch.connectionText(), true, today.addDays(-daysOld));
    const DemoState before = demoState(scratch.connectionText(), reconcileFirst);
    QCOMPARE(before.day, std::optional<QDate>(today.addDays(-daysOld)));
    // A demo dated three days ago has no statement for yesterday, hence the empty text. Today's
    // demo has one, and reconciling turns its status to "C".
    QCOMPARE(before.yesterday, QString(reconcileFirst ? "C" : ""));

    const QString png = scratch.folder() + QStringLiteral("/window.png");
    const Result result = runHost(QStringList{QStringLiteral("--db"), scratch.connectionText(),
                                              QStringLiteral("--screenshot"), png} +
                                  options);
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    QVERIFY2(result.errors.contains(told), qPrintable(result.errors));
    const DemoState after = demoState(scratch.connectionText());
    QCOMPARE(after.day, std::optional<QDate>(today));
    // Both rows end alike: the new demo is dated today and yesterday's statement is back at "A",
    // so neither the old dates nor the reconciliation has survived.
    QCOMPARE(after.yesterday, QStringLiteral("A"));

    // A run on the same day keeps what the clerk did.
    const Result again =
        runHost(QStringList{QStringLiteral("--db"), scratch.connectionText(),
                            QStringLiteral("--create-demo"), QStringLiteral("--screenshot"), png});
    QVERIFY2(again.exitCode == 0, qPrintable(again.errors));
    // A remake would be announced with these words, so their absence is taken as the sign that the
    // demo was left as it was.
    QVERIFY2(!again.errors.contains(QStringLiteral("banco de demonstração")),
             qPrintable(again.errors));
}

// A password given in --db is overwritten in the process's arguments once
// it is read, so that other local users cannot read it from the process list.
void tst_OrvexHost::passwordLeavesTheProcessList_data() {
    QTest::addColumn<bool>("uri");
    QTest::newRow("key=value") << false;
    QTest::newRow("postgresql://") << true;
}

// Starts the host, leaves it running and reads its arguments from /proc as another process would,
// until the password is gone from them.
void tst_OrvexHost::passwordLeavesTheProcessList() {
    QFETCH(bool, uri);
    ScratchDatabase scratch;
    REQUIRE_SCRATCH(scratch);
    if (scratch.isSQLite())
        QSKIP("an SQLite file takes no password");
    createDemo(scratch.connectionText());
    // The test server trusts local connections: the password is carried, not checked.
    const QString secret = QStringLiteral("s3cr3t-pw");
    QString connection = scratch.connectionText() + QStringLiteral(" password=") + secret;
    // The URI leaves the part after the @ empty and passes the host as a parameter, because a
    // socket folder's slashes cannot stand where a host name goes.
    if (uri) {
        const hostdb::ConnectionSpec spec = hostdb::parse(scratch.connectionText());
        connection = QStringLiteral("postgresql://%1:%2@/%3?host=%4")
                         .arg(spec.user, secret, spec.database, spec.host);
    }
    QProcess host;
    // No screenshot is asked for, so the host stays open with its window while its arguments are
    // read.
    host.start(QStringLiteral(ORVEX_HOST_PATH), {QStringLiteral("--db"), connection});
    QVERIFY(host.waitForStarted());
    const QString cmdline = QStringLiteral("/proc/%1/cmdline").arg(host.processId());
    QByteArray arguments;
    bool hidden = false;
    QElapsedTimer clock;
    clock.start();
    // Ends when the password is hidden, when the host stops, or after a minute.
    while (!hidden && host.state() == QProcess::Running && clock.elapsed() < 60000) {
        QFile file(cmdline);
        if (file.open(QIODevice::ReadOnly))
            arguments = file.readAll();
        // Missing the password is not enough: just after the start the arguments may be empty or
        // not yet the host's own. Finding --db shows that the right ones were read.
        hidden = arguments.contains("--db") && !arguments.contains(secret.toUtf8());
        if (!hidden)
            host.waitForFinished(50);
    }
    // Noted before the kill, which would make every host look stopped.
    const bool running = host.state() == QProcess::Running;
    host.kill();
    host.waitForFinished();
    QVERIFY2(running, host.readAllStandardError().constData());
    // The kernel separates the arguments with zero bytes. They become spaces, or the printed text
    // would end after the first argument.
    QVERIFY2(hidden, arguments.replace('\0', ' ').constData());
    // The mask is as long as the secret, nine characters for "s3cr3t-pw", so a secret of another
    // length needs other masks here.
    QVERIFY2(arguments.contains(uri ? ":xxxxxxxxx@" : "password=xxxxxxxxx"),
             arguments.replace('\0', ' ').constData());
}

QTEST_MAIN(tst_OrvexHost)
#include "tst_orvex_host.moc"
