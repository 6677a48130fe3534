/*
 * Loads the module's shared library at run time, calls its exported C functions with a connection
 * the test opened itself, and checks the session table and the windows that appear. Each test
 * starts from a new scratch database and a newly loaded library: init fills the handle and
 * function pointers the tests call, and cleanup undoes this in reverse. The connection travels by
 * name, so DBSync gets the bytes of that name, and it is called before a window is shown. Module
 * and test share one process, which lets the test find the module's widgets through QApplication.
 */
#include "HostError.h"
#include "ScratchDatabase.h"
#include "SessionParameters.h"

#include "hostdb/HostDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <dlfcn.h>

// The module driven through its C interface, in the order a host calls it,
// on a connection this test owns as a host would.
class tst_ModuleSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void dbSyncConsumesTheHostRows();
    void databaseTakingNoWritesOpensForReading();
    void showsTheWindowModelessAndModal_data();
    void showsTheWindowModelessAndModal();

private:
    using DBSyncFn = void (*)(void*, void*, void*);
    using ShowFn = void (*)(void*, unsigned char);
    using LibExitFn = void (*)();

    void load();
    QSqlDatabase connection() const { return QSqlDatabase::database(m_name); }
    void exec(const QString& statement);
    QStringList sessionRows();
    QList<QWidget*> moduleWindows(const QString& title) const;

    // Key of the connection in Qt's process-wide registry. Its Latin-1 bytes are what DBSync is
    // handed as the host's handle.
    const QString m_name = QStringLiteral("host-connection");
    std::unique_ptr<ScratchDatabase> m_scratch;
    void* m_library = nullptr;
    DBSyncFn m_dbSync = nullptr;
    ShowFn m_show = nullptr;
    LibExitFn m_libExit = nullptr;
};

void tst_ModuleSession::init() {
    m_scratch = std::make_unique<ScratchDatabase>();
    REQUIRE_SCRATCH(*m_scratch);
    try {
        // The local object ends with the block, but the connection stays registered under m_name,
        // which is how connection() finds it again later.
        QSqlDatabase db = hostdb::open(hostdb::parse(m_scratch->connectionText()), m_name,
                                       QString(), hostdb::OpenMode::AllowEmpty);
        hostdb::create(db, true);
    } catch (const hostdb::Error& error) {
        QFAIL(qPrintable(error.message()));
    }
    // Loaded last, so the schema and its demo data are in place before any module code runs.
    load();
}

void tst_ModuleSession::cleanup() {
    if (m_library != nullptr) {
        // LibExit has to run while the library is still mapped; after dlclose the pointer leads
        // nowhere.
        m_libExit();
        QCOMPARE(dlclose(m_library), 0);
        m_library = nullptr;
    }
    // The connection is dropped only after the module is gone, and the scratch database it points
    // to only after the connection.
    QSqlDatabase::removeDatabase(m_name);
    m_scratch.reset();
}

void tst_ModuleSession::load() {
    // RTLD_NOW resolves every symbol here, so an unresolved one fails the load instead of a later
    // call. RTLD_LOCAL keeps the module's symbols from serving libraries loaded afterwards; the
    // test reaches them through the handle.
    m_library = dlopen(ORVEX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(m_library != nullptr, dlerror());
    m_dbSync = reinterpret_cast<DBSyncFn>(dlsym(m_library, "DBSync"));
    m_show = reinterpret_cast<ShowFn>(dlsym(m_library, "Ex_F_ConciliacaoBancaria"));
    m_libExit = reinterpret_cast<LibExitFn>(dlsym(m_library, "LibExit"));
    QVERIFY(m_dbSync && m_show && m_libExit);
}

// A failing statement is recorded as a test failure with the driver's message and ends this
// helper, not the caller.
void tst_ModuleSession::exec(const QString& statement) {
    QSqlQuery query(connection());
    QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
}

// Gives each row as name=c_value in the order of n_value, for example "OUTRO HOST=x". A query that
// fails logs a warning and gives an empty list.
QStringList tst_ModuleSession::sessionRows() {
    QStringList rows;
    QSqlQuery query(connection());
    if (!query.exec(
            QStringLiteral("select name, c_value from orvex.orvex_session order by n_value")))
        qWarning() << query.lastError().text();
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('=') + query.value(1).toString();
    return rows;
}

// Looks at the windows afresh on each call; a closed or hidden window no longer counts, so an
// empty list means all with that title are gone.
QList<QWidget*> tst_ModuleSession::moduleWindows(const QString& title) const {
    QList<QWidget*> found;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && window->windowTitle() == title)
            found << window;
    }
    return found;
}

void tst_ModuleSession::dbSyncConsumesTheHostRows() {
    exec(QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) "
                        "values ('*BDE*LANGUAGE', '3', 1)"));
    exec(QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) "
                        "values ('*BDE*DEFAULT COMPANY', '7', 2)"));
    exec(QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) "
                        "values ('OUTRO HOST', 'x', 3)"));

    // Kept in a named local because DBSync takes a plain pointer: the bytes must outlive the call.
    QByteArray handle = m_name.toLatin1();
    m_dbSync(nullptr, handle.data(), nullptr);

    // Of the three rows the two starting with *BDE* are taken; the third belongs to someone else
    // and must survive.
    QCOMPARE(sessionRows(), QStringList{QStringLiteral("OUTRO HOST=x")});
}

// A database that takes no writes still opens, for reading: the host
// writes no parameter rows, the module takes none over, and the session
// keeps the company the host set.
void tst_ModuleSession::databaseTakingNoWritesOpensForReading() {
    const bool sqlite = m_scratch->isSQLite();
    // Both settings belong to the connection and last until undone. The PostgreSQL one is the
    // default for the transactions that follow.
    exec(sqlite ? QStringLiteral("pragma query_only = 1")
                : QStringLiteral("set session characteristics as transaction read only"));
    QSqlDatabase db = connection();
    try {
        // False means no rows were written, yet the last argument, 2, must still be what
        // get_empresa() answers below.
        QVERIFY(!orvexhost::writeSessionParameters(db, 3, 2));
        QByteArray handle = m_name.toLatin1();
        m_dbSync(nullptr, handle.data(), nullptr);
    } catch (const orvexhost::HostError& error) {
        QFAIL(qPrintable(error.message()));
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }
    QSqlQuery company(db);
    QVERIFY2(company.exec(QStringLiteral("select get_empresa() from dual")) && company.next(),
             qPrintable(company.lastError().text()));
    QCOMPARE(company.value(0).toInt(), 2);
    exec(sqlite ? QStringLiteral("pragma query_only = 0")
                : QStringLiteral("set session characteristics as transaction read write"));
}

// Both windows the host may show, through their own entry points.
void tst_ModuleSession::showsTheWindowModelessAndModal_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::newRow("reconciliation") << "Ex_F_ConciliacaoBancaria"
                                    << "Conciliação Bancária";
    QTest::newRow("statements") << "Ex_F_ExtratoBancario"
                                << "Lançamento de Extrato Bancário";
}

void tst_ModuleSession::showsTheWindowModelessAndModal() {
    QFETCH(QString, entry);
    QFETCH(QString, title);
    const auto show = reinterpret_cast<ShowFn>(dlsym(m_library, qPrintable(entry)));
    QVERIFY2(show != nullptr, qPrintable(entry));
    // The host's choice of company reaches the window through the shared
    // session.
    exec(QStringLiteral("select set_empresa(2) from dual"));
    QSqlQuery company(connection());
    QVERIFY(company.exec(
        QStringLiteral("select razao_social from orvex_fis.empresa where codigo_empresa = 2")));
    QVERIFY(company.next());
    const QString companyName = company.value(0).toString();
    // endsWith() is true for an empty text, so an empty name would make the check of the selector
    // below pass for nothing.
    QVERIFY(!companyName.isEmpty());

    QByteArray handle = m_name.toLatin1();
    m_dbSync(nullptr, handle.data(), nullptr);

    show(nullptr, 0);
    show(nullptr, 0);
    QCOMPARE(moduleWindows(title).size(), 2); // modeless: both stay open
    // The window opens on the session's company.
    auto* selector = moduleWindows(title).constFirst()->findChild<QComboBox*>(
        QStringLiteral("DBLookupComboBox1"));
    QVERIFY(selector != nullptr);
    QVERIFY2(selector->currentText().endsWith(companyName), qPrintable(selector->currentText()));

    for (QWidget* window : moduleWindows(title))
        window->close();
    QVERIFY(moduleWindows(title).isEmpty());

    // Any nonzero byte means modal: the call returns once the window closes.
    bool seen = false;
    // The modal call blocks this function, so the window has to be closed from inside its event
    // loop. The timer looks every 20 ms for a modal widget and closes whichever it finds, even one
    // with the wrong title, so that show can return; seen then tells whether the title was right.
    QTimer closer;
    closer.setInterval(20);
    connect(&closer, &QTimer::timeout, this, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            seen = modal->windowTitle() == title;
            modal->close();
        }
    });
    closer.start();
    show(nullptr, 2);
    closer.stop();
    QVERIFY(seen);
    QVERIFY(moduleWindows(title).isEmpty());
}

QTEST_MAIN(tst_ModuleSession)
#include "tst_module_session.moc"
