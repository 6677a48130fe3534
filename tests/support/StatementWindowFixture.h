#pragma once

// The statement list window on the demo database of the backend of
// ORVEX_TEST_BACKEND, driven as a clerk would: account 1 "12345" holds an
// old imported divergent day (70 days ago), a reconciled day (5 days ago)
// and an open one (yesterday); "98765" is the number of accounts 2 and 3.

#include "GuiInput.h"
#include "TestConnection.h"
#include "WindowFixture.h"

#include "accounts/EntradaConta.h"
#include "db/Query.h"
#include "framework/controls/DBGrid.h"
#include "host/Guard.h"
#include "statements/U_ExtratoBancario.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include <memory>

class StatementWindowFixture : public WindowFixture {
public:
    std::unique_ptr<statements::TF_ExtratoBancario> window;

    void tearDown() {
        window.reset();
        WindowFixture::tearDown();
    }

    statements::TF_ExtratoBancario& open() {
        window = std::make_unique<statements::TF_ExtratoBancario>();
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the statement window did not become active");
        return *window;
    }

    void run(const std::function<void()>& handler) { host::runGuarded(window.get(), handler); }

    // The list's checks are about the days above: the demo's month of
    // reconciled empty days before the recent ones goes, for accounts 1
    // and 2 to list those days alone.
    bool withoutTheMonth() {
        return exec(QStringLiteral("delete from orvex_fin.extrato_bancario"
                                   " where sequencial_conta_corrente in (1, 2)"
                                   " and data_movimento between '%1' and '%2'")
                        .arg(today().addDays(-35).toString(Qt::ISODate),
                             today().addDays(-6).toString(Qt::ISODate)));
    }

    // Types the number into the account field and leaves it with Tab.
    void typeAccount(const QString& number) {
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
        window->AdrockDateTimeEdit1->setDate(today().addDays(-daysBack));
        window->AdrockDateTimeEdit2->setDate(today());
        typeAccount(number);
    }

    int rowOf(int daysAgo) const {
        db::Query& table = *window->MainTable;
        const int field = table.fieldIndex(QStringLiteral("DATA_MOVIMENTO"));
        for (int row = 0; row < table.recordCount(); ++row)
            if (table.value(row, field).toDate() == host->today().addDays(-daysAgo))
                return row;
        return -1;
    }

    void clickRow(int row) { gui::clickRow(*window->DBGrid1, row); }

    using WindowFixture::situacao;
    QString situacao(int conta, int daysAgo) { return situacao(conta, today().addDays(-daysAgo)); }
};

// The statement window's tests open the window's database.
#define ORVEX_OPEN_STATEMENT_DB(f) ORVEX_OPEN_WINDOW_DB(f)
