/*
 * Loads the built library at run time and uses it through its exported functions, as a host
 * program does. The order matters: the company is set on the connection, DBSync hands over the
 * database, and then the list window is shown and worked through its object names. The dialog runs
 * in a real modal loop, so a timer has to answer it from inside the click.
 */
#include "TestHostDatabase.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <dlfcn.h>

// The library as a host loads it: its start-up installs the import dialog,
// so "I&mportar" of the statement list opens it.
class TstImportModule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void importarOpensTheDialog() {
        TestHostDatabase host(TestHostDatabase::Content::Demo);
        ORVEX_CREATE_HOST_DB(host);
        // RTLD_NOW resolves the symbols at once, so a missing one fails at this line and not in
        // the middle of the test.
        void* library = dlopen(ORVEX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(library != nullptr, dlerror());
        using DBSyncFn = void (*)(void*, void*, void*);
        using ShowFn = void (*)(void*, unsigned char);
        using LibExitFn = void (*)();
        const auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
        const auto show = reinterpret_cast<ShowFn>(dlsym(library, "Ex_F_ExtratoBancario"));
        const auto libExit = reinterpret_cast<LibExitFn>(dlsym(library, "LibExit"));
        QVERIFY(dbSync && show && libExit);
        {
            QSqlQuery company(host.database());
            QVERIFY(company.exec(QStringLiteral("select set_empresa(1) from dual")));
        }
        dbSync(nullptr, host.handle(), nullptr);
        show(nullptr, 0);

        QWidget* list = nullptr;
        // The exported call returns no window, so the list is found by its title among the
        // application's visible windows.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() &&
                window->windowTitle() == QStringLiteral("Lançamento de Extrato Bancário"))
                list = window;
        }
        QVERIFY(list != nullptr);
        // Whatever stops below, the window goes and the library is unloaded.
        const auto unload = qScopeGuard([&] {
            // The order is fixed: the window and the library's own shutdown run code from the
            // library, so dlclose has to come last.
            list->close();
            libExit();
            dlclose(library);
        });
        list->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(list));
        // Today only: nothing listed, so the import is offered.
        for (const char* name : {"AdrockDateTimeEdit1", "AdrockDateTimeEdit2"})
            list->findChild<QDateEdit*>(QLatin1String(name))->setDate(host.today());
        auto* conta = list->findChild<QLineEdit*>(QStringLiteral("Edit_Conta"));
        conta->setFocus();
        QTest::keyClicks(conta, QStringLiteral("12345"));
        // Leaving the field with Tab makes the list take the account; the import button is checked
        // right after it.
        QTest::keyClick(conta, Qt::Key_Tab);
        auto* importar = list->findChild<QToolButton*>(QStringLiteral("B_Importar"));
        QVERIFY(importar->isEnabled());

        // The module's own services run the dialog modally; answer it here.
        QStringList seen;
        QTimer closer;
        closer.setInterval(20);
        // The click below does not return while the dialog is open, but its event loop still fires
        // this timer. Closing the dialog here is what lets the test go on.
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen << modal->objectName() + QLatin1Char('|') + modal->windowTitle();
                modal->close();
            }
        });
        closer.start();
        QTest::mouseClick(importar, Qt::LeftButton);
        closer.stop();
        // Each modal window met adds an entry, so exactly one dialog with this name and title is
        // accepted.
        QCOMPARE(seen, QStringList{QStringLiteral(
                           "F_ExtratoBancarioImportar|Informe o arquivo do extrato a ser "
                           "importado...")});
    }
};

QTEST_MAIN(TstImportModule)
#include "tst_importmodule.moc"
