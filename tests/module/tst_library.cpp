/*
 * Drives the library inside the test process as a host would: load, dbSync with the host's
 * connection, the show functions, libExit and unload. Each test function gets a new host database
 * and a freshly loaded library from init, and cleanup takes both down again. Fake services stand
 * in for message boxes, modal windows and the clock, so the tests count what would have been shown
 * instead of waiting for a user. The library's state lives in globals such as DataModule_Library
 * and F_Erro, which exist only between load and libExit.
 */
#include "FakeServices.h"
#include "TestHostDatabase.h"

#include "db/Query.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/C_PesquisaGlobal5Report.h"
#include "framework/lookup/LookupGlobals.h"
#include "host/Errors.h"
#include "host/Guard.h"
#include "host/U_Datamodule_Library.h"
#include "host/U_Erro.h"
#include "host/U_Funcoes.h"
#include "module/Library.h"

#include <QApplication>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

class TstLibrary : public QObject {
    Q_OBJECT
private:
    // Lives for one test function; it has to outlast the library, which works on its connection.
    std::unique_ptr<TestHostDatabase> m_host;

    // Prints the database's error with the statement, as the QVERIFY around the call would report
    // no more than a false.
    bool exec(const QString& sql) {
        QSqlQuery query(m_host->database());
        if (query.exec(sql))
            return true;
        qWarning("%s\n%s", qPrintable(query.lastError().text()), qPrintable(sql));
        return false;
    }
    // The values go between quotes unescaped, so they must not contain a quote themselves. The
    // order lands in n_value, which decides the place in the parameter list.
    bool addParameter(const QString& name, const QString& value, int order) {
        return exec(QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) "
                                   "values ('%1', '%2', %3)")
                        .arg(name, value)
                        .arg(order));
    }
    // Gives -1 when the query fails or has no row; count(*) cannot return that, so a failure never
    // passes for a real count.
    int count(const QString& sql) {
        QSqlQuery query(m_host->database());
        if (!query.exec(sql) || !query.next())
            return -1;
        return query.value(0).toInt();
    }
    // Valid only while the library is loaded, since it goes through the global data module.
    static db::Database& dataBase() { return *host::DataModule_Library->Database1; }
    // Has no parent: the library takes the window over and deletes it, after the modal run or on
    // unload.
    static QWidget* newWindow() {
        auto* window = new QWidget;
        window->setObjectName(QStringLiteral("F_ConciliacaoBancaria"));
        return window;
    }

private Q_SLOTS:
    void init() {
        m_host = std::make_unique<TestHostDatabase>();
        ORVEX_CREATE_HOST_DB(*m_host);
        library::load();
        QVERIFY(framework::F_PesquisaGlobal5 && framework::F_PesquisaGlobal5Report);
    }
    // The library goes before the database it uses. The exception handler and the connector are
    // global and would otherwise reach into the next test; the connector's lambda even refers to
    // locals of a finished one. The last check catches a window that unload left behind.
    void cleanup() {
        library::unload();
        host::setExceptionHandler({});
        db::Database::setConnector({});
        m_host.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void dbSyncTakesOverTheHostParameters() {
        QVERIFY(addParameter(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("7"), 2));
        QVERIFY(addParameter(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 1));
        QVERIFY(addParameter(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 4));
        QVERIFY(addParameter(QStringLiteral("*BDE*X*BDE*"), QStringLiteral("v"), 3));
        QVERIFY(addParameter(QStringLiteral("OUTRO"), QStringLiteral("fica"), 0));
        // The marker is matched in upper case only, as on the server.
        QVERIFY(addParameter(QStringLiteral("*bde*LANGUAGE"), QStringLiteral("fica"), 5));
        // Sets a company in the host's session that differs from the 7 in the parameters, to see
        // below which of the two holds.
        QVERIFY(exec(QStringLiteral("select set_empresa(5) from dual")));

        library::dbSync(nullptr, m_host->handle(), reinterpret_cast<void*>(0x1));

        // The rows come in the order of n_value, 1 to 4, not of insertion, and both LANGUAGE rows
        // are kept. The marker is removed wherever it stands in the name, so *BDE*X*BDE* becomes
        // X. The first LANGUAGE counts, which makes the active language 3 and not 2.
        QCOMPARE(dataBase().params(),
                 (QStringList{QStringLiteral("LANGUAGE=3"), QStringLiteral("DEFAULT COMPANY=7"),
                              QStringLiteral("X=v"), QStringLiteral("LANGUAGE=2")}));
        QCOMPARE(host::DataModule_Library->siLangDispatcher_Main->activeLanguage(), 3);
        QCoreApplication::processEvents(); // LanguageChange is posted
        QCOMPARE(host::F_Erro->windowTitle(), QStringLiteral("Message"));
        // Of six rows the four marked ones are deleted once taken over; OUTRO and the lower-case
        // one remain.
        QCOMPARE(count(QStringLiteral("select count(*) from orvex.orvex_session")), 2);
        // Binding the host's connection is no own connect: its company stays.
        QCOMPARE(host::EmpresaAtual(), 5);

        // A second call without new rows: empty list, Portuguese.
        library::dbSync(nullptr, m_host->handle(), nullptr);
        QVERIFY(dataBase().params().isEmpty());
        QCOMPARE(host::DataModule_Library->siLangDispatcher_Main->activeLanguage(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(host::F_Erro->windowTitle(), QStringLiteral("Mensagem"));
    }

    void dbSyncRefusesAnUnknownHandle() {
        QByteArray name("nao_existe");
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, library::dbSync(nullptr, name.data(), nullptr));
    }

    // Before dbSync an error is shown as a plain message, afterwards in F_Erro. Abort ends the
    // action silently: after it the message count is still 1 and the modal list still holds a
    // single window.
    void exceptionsGoToTheErrorWindowAfterDbSync() {
        host::FakeServices fakes;
        host::runGuarded(nullptr, [] { throw host::Error(QStringLiteral("antes")); });
        QCOMPARE(fakes.messages.shown.size(), 1);
        QCOMPARE(fakes.messages.shown[0].text, QStringLiteral("antes"));

        library::dbSync(nullptr, m_host->handle(), nullptr);
        host::runGuarded(nullptr, [] { throw host::Error(QStringLiteral("depois")); });
        host::runGuarded(nullptr, [] { throw host::Abort(); });
        QCOMPARE(fakes.messages.shown.size(), 1);
        QCOMPARE(fakes.modal.shown, QStringList{QStringLiteral("F_Erro")});
        QCOMPARE(host::F_Erro->sMensagemTecnica, QStringLiteral("depois"));
    }

    void ownConnectSetsTheDefaultCompany_data() {
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("company");
        QTest::newRow("given") << QStringList{QStringLiteral("DEFAULT COMPANY=7")} << 7;
        QTest::newRow("absent") << QStringList{QStringLiteral("LANGUAGE=2")} << 1;
        QTest::newRow("not a number") << QStringList{QStringLiteral("DEFAULT COMPANY=x")} << 1;
    }
    // Without dbSync the library connects by itself through the connector, and then the default
    // company applies, with 1 for a missing or unreadable value. The counter shows that the
    // connection is opened once.
    void ownConnectSetsTheDefaultCompany() {
        QFETCH(QStringList, params);
        QFETCH(int, company);
        int connects = 0;
        db::Database::setConnector([&](const QStringList&, const QString& name) {
            ++connects;
            return m_host->openSession(name);
        });
        dataBase().setParams(params);
        QCOMPARE(host::EmpresaAtual(), company);
        QCOMPARE(connects, 1);
    }

    void modalWindowAndTheClockCheck_data() {
        QTest::addColumn<int>("offsetHours");
        QTest::addColumn<bool>("shown");
        QTest::newRow("same time") << 0 << true;
        QTest::newRow("ten hours ahead") << 10 << false;
        QTest::newRow("ten hours behind") << -10 << false;
    }
    void modalWindowAndTheClockCheck() {
        QFETCH(int, offsetHours);
        QFETCH(bool, shown);
        host::FakeServices fakes;
        library::dbSync(nullptr, m_host->handle(), nullptr);
        // Shifts the fake local clock against the server's time, ten hours being 36000 seconds
        // either way.
        fakes.clock.time = host::DataServidor().addSecs(offsetHours * 3600);
        QPointer<QWidget> window;
        library::showConciliacao(true, [&] { return window = newWindow(); });
        QCOMPARE(fakes.modal.shown.size(), shown ? 1 : 0);
        QCOMPARE(fakes.messages.shown.size(), shown ? 0 : 1);
        if (!shown) {
            QCOMPARE(
                fakes.messages.shown[0].text,
                QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
            QCOMPARE(fakes.messages.shown[0].icon, host::Icon::Warning);
        }
        // Null in every case: with a wrong clock the factory was not called, otherwise the window
        // was deleted after its modal run.
        QVERIFY(window.isNull());
        QVERIFY(!library::conciliacaoWindow());
    }

    // The session's company must be one its user may work with: for another
    // every entry gives the reason and no window, modal or not.
    void windowsOpenOnlyForAPermittedCompany_data() {
        QTest::addColumn<int>("company");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("shown");
        QTest::newRow("permitted") << 1 << false << true;
        QTest::newRow("permitted, modal") << 1 << true << true;
        QTest::newRow("not permitted") << 2 << false << false;
        QTest::newRow("not permitted, modal") << 2 << true << false;
        QTest::newRow("no such company") << 9 << false << false;
    }
    void windowsOpenOnlyForAPermittedCompany() {
        QFETCH(int, company);
        QFETCH(bool, modal);
        QFETCH(bool, shown);
        host::FakeServices fakes;
        QVERIFY(exec(QStringLiteral("insert into orvex_fis.empresa (codigo_empresa, razao_social)"
                                    " values (1, 'Um')")));
        QVERIFY(exec(QStringLiteral("insert into orvex_fis.empresa (codigo_empresa, razao_social)"
                                    " values (2, 'Dois')")));
        QVERIFY(exec(QStringLiteral("insert into orvex.empresa_usuario (usuario, codigo_empresa)"
                                    " values (usuario(), 1)")));
        // Chosen in the host's session before dbSync, which leaves the company as it finds it.
        // Company 2 exists but is not linked to the user, and 9 does not exist; both get the same
        // message.
        QVERIFY(exec(QStringLiteral("select set_empresa(%1) from dual").arg(company)));
        library::dbSync(nullptr, m_host->handle(), nullptr);

        using Show = void (*)(bool, const library::WindowFactory&);
        int created = 0;
        for (Show show : {Show(library::showConciliacao), Show(library::showExtrato),
                          Show(library::showRegras)})
            show(modal, [&] {
                ++created;
                return newWindow();
            });
        // A refusal comes before the factory is called, so no window is even constructed.
        QCOMPARE(created, shown ? 3 : 0);
        QCOMPARE(fakes.modal.shown.size(), shown && modal ? 3 : 0);
        if (shown) {
            QVERIFY(fakes.messages.shown.isEmpty());
            return;
        }
        QCOMPARE(fakes.messages.shown.size(), 3);
        QCOMPARE(fakes.messages.shown[0].text,
                 QStringLiteral("A empresa %1 não existe ou não é permitida ao usuário %2.")
                     .arg(company)
                     .arg(host::UsuarioAtual()));
        QCOMPARE(fakes.messages.shown[0].icon, host::Icon::Error);
        QVERIFY(!library::conciliacaoWindow() && !library::extratoWindow() &&
                !library::regrasWindow());
    }

    void modelessWindowsStayUntilUnload() {
        host::FakeServices fakes;
        library::dbSync(nullptr, m_host->handle(), nullptr);
        // The same ten hours that stop a modal window: a modeless one opens without the clock
        // check.
        fakes.clock.time = host::DataServidor().addSecs(10 * 3600);
        QPointer<QWidget> first;
        QPointer<QWidget> second;
        library::showConciliacao(false, [&] { return first = newWindow(); });
        library::showConciliacao(false, [&] { return second = newWindow(); });
        QVERIFY(fakes.messages.shown.isEmpty());
        QVERIFY(first && first->isVisible());
        QVERIFY(second && second->isVisible());
        // A second call creates a further window instead of raising the first, and the accessor
        // gives the newest.
        QCOMPARE(library::conciliacaoWindow(), second.data());
        first->close();
        QVERIFY(first); // closing hides

        // The library ends in two steps. libExit removes the error window, the data module and the
        // lookup window, while the lookup's report and the modeless windows, even the hidden one,
        // last until unload. Cleanup then calls unload once more, so a repeated call has to be
        // harmless.
        library::libExit();
        QVERIFY(!host::F_Erro && !host::DataModule_Library && !framework::F_PesquisaGlobal5);
        QVERIFY(framework::F_PesquisaGlobal5Report && first && second);
        library::unload();
        QVERIFY(!framework::F_PesquisaGlobal5Report && !first && !second);
    }
};

QTEST_MAIN(TstLibrary)
#include "tst_library.moc"
