/*
 * Holds the database, the fake services, the account lookup and the statement window for one test,
 * and offers the steps a user takes in that window. ORVEX_OPEN_STATEMENT_DB fills everything but
 * the window, which open() adds; only then can the steps that type or click be used. Results are
 * read back from the window's table, from the messages shown or straight from the database, and
 * tearDown() empties it all again.
 */
#pragma once

// The statement list window on the demo database of the backend of
// ORVEX_TEST_BACKEND, driven as a clerk would: account 1 "12345" holds an
// old imported divergent day (70 days ago), a reconciled day (5 days ago)
// and an open one (yesterday); "98765" is the number of accounts 2 and 3.

#include "GuiInput.h"
#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "accounts/EntradaConta.h"
#include "db/Query.h"
#include "framework/controls/DBGrid.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/LookupGlobals.h"
#include "host/FakeServices.h"
#include "host/Guard.h"
#include "statements/U_ExtratoBancario.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// The members are pointers so that one fixture can be filled and emptied for test after test;
// until the macro has run they are null.
class StatementWindowFixture {
public:
    std::unique_ptr<TestHostDatabase> host;
    std::unique_ptr<db::Database> dataBase;
    std::unique_ptr<host::FakeServices> fakes;
    std::unique_ptr<framework::TF_PesquisaGlobal5> lookup;
    std::unique_ptr<statements::TF_ExtratoBancario> window;

    // Takes things down in the reverse order of their use, the window first and the host database
    // last. Calling it on a fixture only partly filled does no harm, since resetting a null
    // pointer does nothing.
    void tearDown() {
        window.reset();
        // The global is a plain pointer to the object lookup owns, so it is cleared before that
        // object goes.
        framework::F_PesquisaGlobal5 = nullptr;
        lookup.reset();
        fakes.reset();
        dataBase.reset();
        host.reset();
    }

    QDate today() const { return host->today(); }

    // Logs the error with its SQL and returns false, so that a test can wrap the call in QVERIFY
    // and still see the cause.
    bool exec(const QString& sql) {
        QSqlQuery q(host->database());
        if (q.exec(sql))
            return true;
        qWarning("%s: %s", qPrintable(q.lastError().text()), qPrintable(sql));
        return false;
    }

    statements::TF_ExtratoBancario& open() {
        window = std::make_unique<statements::TF_ExtratoBancario>();
        window->show();
        // Only a warning, because QVERIFY cannot be used in a function that returns a value.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the statement window did not become active");
        return *window;
    }

    void run(const std::function<void()>& handler) { host::runGuarded(window.get(), handler); }

    // Types the number into the account field and leaves it with Tab.
    void typeAccount(const QString& number) {
        // The window is activated first, as a field gets the keyboard focus only in an active
        // window.
        QLineEdit& edit = *window->Edit_Conta;
        window->activateWindow();
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, number);
        QTest::keyClick(&edit, Qt::Key_Tab);
    }

    // The period, then the account: the list shows its statements.
    void list(const QString& number, int daysBack) {
        // The account comes last because leaving its field is what brings up the list. With
        // daysBack 7, account "12345" shows the days 5 and 1 back but not the one 70 days back.
        window->AdrockDateTimeEdit1->setDate(today().addDays(-daysBack));
        window->AdrockDateTimeEdit2->setDate(today());
        typeAccount(number);
    }

    // Returns the zero-based row that clickRow takes, or -1 when no statement of that day is
    // listed.
    int rowOf(int daysAgo) const {
        db::Query& table = *window->MainTable;
        const int field = table.fieldIndex(QStringLiteral("DATA_MOVIMENTO"));
        for (int row = 0; row < table.recordCount(); ++row)
            if (table.value(row, field).toDate() == host->today().addDays(-daysAgo))
                return row;
        return -1;
    }

    void clickRow(int row) { gui::clickRow(*window->DBGrid1, row); }

    QStringList messages() const {
        QStringList texts;
        for (const host::Message& m : fakes->messages.shown)
            texts.append(m.text);
        return texts;
    }

    QString situacao(int conta, int daysAgo) {
        QSqlQuery q(host->database());
        q.prepare(QStringLiteral("select situacao from orvex_fin.extrato_bancario"
                                 " where sequencial_conta_corrente = ? and data_movimento = ?"));
        q.addBindValue(conta);
        q.addBindValue(host->today().addDays(-daysAgo));
        if (!q.exec())
            return q.lastError().text();
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
};

// The QVERIFY inside returns from the calling function, so use this only in a void test function.
// The company is set on the connection before any window exists to read data.
#define ORVEX_OPEN_STATEMENT_DB(f)                                                                 \
    do {                                                                                           \
        (f).host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);            \
        ORVEX_CREATE_HOST_DB(*(f).host);                                                           \
        (f).dataBase = (f).host->bindDataBase();                                                   \
        QVERIFY((f).exec(QStringLiteral("select set_empresa(1) from dual")));                      \
        (f).fakes = std::make_unique<host::FakeServices>();                                        \
        (f).lookup = std::make_unique<framework::TF_PesquisaGlobal5>();                            \
        framework::F_PesquisaGlobal5 = (f).lookup.get();                                           \
    } while (false)
