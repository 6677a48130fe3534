// The reconciliation window driven as a clerk would, on the demo database
// of the backend of ORVEX_TEST_BACKEND (account 1 "12345" reconciles
// yesterday cleanly, account 2 "98765" diverges, account 3 shares its
// number, account 4 "55555" is inactive).
#include "GuiInput.h"
#include "OwnCaptions.h"
#include "TestConnection.h"
#include "TestHostDatabase.h"
#include "WindowFixture.h"
#include "WindowTexts.h"

#include "accounts/EntradaConta.h"
#include "db/DataSource.h"
#include "db/DisplayFormat.h"
#include "db/Query.h"
#include "framework/controls/BandedGridView.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/LookupGlobals.h"
#include "framework/printing/C_Preview.h"
#include "host/Guard.h"
#include "host/U_Funcoes.h"
#include "reconciliation/DivergenceReport.h"
#include "reconciliation/SaldoQuery.h"
#include "reconciliation/SituacaoExtrato.h"
#include "reconciliation/U_ConciliacaoBancaria.h"
#include "reconciliation/core/Agrupamentos.h"
#include "statements/U_ExtratoBancarioDetalhe.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using reconciliation::TF_ConciliacaoBancaria;

namespace {

// The windows' colours are compared through the palette's text role, not through painted pixels.
QColor textColor(const QWidget& widget) {
    return widget.palette().color(QPalette::WindowText);
}

// The order is account, bank number, bank name, branch number, branch name. Tests that need only
// the account and the bank number take the first two.
QStringList accountLabels(const TF_ConciliacaoBancaria& w) {
    return {w.L_ContaCorrente->text(), w.L_Banco->text(), w.L_BancoDescricao->text(),
            w.L_Agencia->text(), w.L_AgenciaDescricao->text()};
}

// Dashes mean that no account is shown. An inactive account typed by hand gives five empty texts
// instead, so the two states can be told apart.
const QStringList noAccount{"-", "-", "-", "-", "-"};

} // namespace

// Each test opens its window through openWindow, after any rows or fake answers the opening
// depends on. The helpers run, typeAccount, pressF3, saldo and verifyNoAccountShown all work on
// m_window and need it filled. Dialogs do not block: the fixture's modal.onExec is called in their
// place, and its return value is the dialog's result.
class TstConciliacaoBancaria : public QObject {
    Q_OBJECT

    WindowFixture f;
    // Reset in cleanup before the fixture closes the database the window's queries use.
    std::unique_ptr<TF_ConciliacaoBancaria> m_window;

    QDate yesterday() const { return f.today().addDays(-1); }

    // QVERIFY returns from the function it stands in, so a failed statement is recorded here and
    // ends this helper, not the test that called it.
    void exec(const QString& sql) { QVERIFY(f.exec(sql)); }

    // The window as the host shows it; the shared lookup is a test instance.
    TF_ConciliacaoBancaria& openWindow() {
        // A second call replaces the window, and references to the first one or its controls are
        // then no longer valid. The new window is built before the old one is destroyed.
        m_window = std::make_unique<TF_ConciliacaoBancaria>();
        m_window->show();
        return *m_window;
    }

    // Runs a handler as an event would, through the guard.
    void run(const std::function<void()>& handler) { host::runGuarded(m_window.get(), handler); }

    void typeAccount(const QString& number) {
        // Setting the text raises no exit event, so the handler is called right after it. The
        // account is resolved with the company and date the window holds at that moment.
        m_window->Edit_Conta->setText(number);
        run([this] { m_window->Edit_ContaExit(); });
    }

    QStringList messages() const { return f.messages(); }
    QString situacao(int conta, const QDate& day) { return f.situacao(conta, day); }

    void addStatement(int id, int conta, const QDate& day, const QString& status) {
        // The date and the status go in with one arg() call, which fills both markers in a single
        // pass. The origin is the same for every statement added here.
        exec(QStringLiteral("insert into orvex_fin.extrato_bancario (id_extrato_bancario,"
                            " sequencial_conta_corrente, data_movimento, situacao, origem)"
                            " values (%1, %2, '%3', '%4', 'D')")
                 .arg(id)
                 .arg(conta)
                 .arg(day.toString(Qt::ISODate), status));
    }

    // The lookup's answer: the row of that account clicked, then OK.
    int pick(int conta) {
        // Meant to be called from modal.onExec, when the window has already opened the lookup's
        // query. The dialog is shown here because nothing else shows it in a test.
        framework::TF_PesquisaGlobal5& d = *f.lookup;
        d.show();
        // A click needs a window that is on screen; otherwise the lookup counts as cancelled.
        if (!QTest::qWaitForWindowExposed(&d))
            return int(QDialog::Rejected);
        // The row is sought by the ID column, since accounts 2 and 3 share the number 98765. It
        // stays -1 when the account is not listed, and the lookup is then answered as cancelled.
        int row = -1;
        for (int r = 0; r < d.Query->recordCount(); ++r)
            if (d.Query->value(r, d.Query->fieldIndex(QStringLiteral("ID"))).toInt() == conta)
                row = r;
        if (row >= 0)
            gui::clickRow(*d.DBGrid1, row);
        d.hide();
        return row >= 0 ? int(QDialog::Accepted) : int(QDialog::Rejected);
    }

    void pressF3() {
        m_window->activateWindow();
        m_window->Edit_Conta->setFocus();
        // Focus takes effect only in an active window, so the test waits for that before it sends
        // the key.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window->Edit_Conta, Qt::Key_F3);
    }

    // Nothing of an account on screen, and nothing to run or print.
    void verifyNoAccountShown() {
        // The account held by entradaConta is left out on purpose: a cancelled lookup clears the
        // screen but keeps the account chosen before, so a blank screen does not mean a null key
        // there.
        TF_ConciliacaoBancaria& w = *m_window;
        QCOMPARE(accountLabels(w), noAccount);
        QCOMPARE(w.Label6->text(), QString());
        QVERIFY(!w.Q_Saldo->isActive());
        QVERIFY(!w.Q_LogConciliacao->isActive());
        QVERIFY(!w.b_conciliar->isEnabled());
        QVERIFY(!w.b_divergencia->isEnabled());
    }

    // The lookup picks account 2; the statement editor the history link
    // opens is noted by its entries' statement and closed.
    void answerModals(QStringList& editors) {
        // The list is held by reference and must outlive the handler's use, so callers declare it
        // in the test itself. The editor's SQL is recorded because it carries the history the
        // editor was opened on.
        f.fakes->modal.onExec = [this, &editors](QWidget& window) {
            if (auto* editor = qobject_cast<statements::TF_ExtratoBancarioDetalhe*>(&window)) {
                editors.append(editor->Q_Item->sql().join(QLatin1Char('\n')));
                return 1;
            }
            return pick(2);
        };
    }

    // Balances come back as floating point, so the tests multiply by 100 and round before
    // comparing them.
    double saldo(const char* field) {
        return m_window->Q_Saldo->fieldByName(QLatin1String(field)).asFloat();
    }

private Q_SLOTS:
    void init() { ORVEX_OPEN_WINDOW_DB(f); }

    void cleanup() {
        m_window.reset();
        f.tearDown();
    }

    void opensOnYesterdayByTheServersClock_data() {
        QTest::addColumn<int>("localOffsetDays");
        QTest::newRow("local clock a day ahead") << 1;
        QTest::newRow("local clock a day behind") << -1;
    }

    void opensOnYesterdayByTheServersClock() {
        QFETCH(int, localOffsetDays);
        // The fake clock is set before the window is built, because the date is chosen as it
        // opens. If the window used the local clock, one day ahead would give today, and one day
        // behind the day before yesterday; both rows must give the server's yesterday.
        f.fakes->clock.time = QDateTime::currentDateTime().addDays(localOffsetDays);
        TF_ConciliacaoBancaria& w = openWindow();
        QCOMPARE(w.AdrockDateTimeEdit1->date(), host::DataServidor().date().addDays(-1));
        QCOMPARE(w.DBLookupComboBox1->keyValue().toInt(), 1);
        QCOMPARE(w.DBLookupComboBox1->currentText(),
                 QStringLiteral("( 01) Orvex Comércio e Serviços Ltda"));
        QCOMPARE(w.Label6->text(), QString());
        QVERIFY(!w.b_conciliar->isEnabled());
        QVERIFY(!w.b_divergencia->isEnabled());
        QCOMPARE(accountLabels(w), noAccount);
        // The company is preselected at opening, but the account is not.
        QVERIFY(w.entradaConta->Sequencial_Conta_Corrente.isNull());
        QVERIFY(messages().isEmpty());
    }

    // Choosing the demo account shows the open statement and balances that
    // add up; the clean run turns it reconciled and still enables the
    // report, though there is no divergence.
    void demoAccountReconcilesCleanly() {
        TF_ConciliacaoBancaria& w = openWindow();
        typeAccount(QStringLiteral("12345"));
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 1);
        QCOMPARE(accountLabels(w).mid(0, 2), (QStringList{"BB Movimento", "1"}));
        QCOMPARE(w.Label6->text(), QStringLiteral("Aberto"));
        QCOMPARE(textColor(*w.Label6), QColor(Qt::blue));
        QVERIFY(w.b_conciliar->isEnabled());
        QVERIFY(w.Q_Saldo->isActive());
        // Previous balance less debits plus credits must give the current one. Both sides are
        // rounded to whole cents, so tiny floating point differences do not count.
        QCOMPARE(
            qRound64(saldo("SALDO_ATUAL") * 100),
            qRound64((saldo("SALDO_ANTERIOR") - saldo("VALOR_DEBITO") + saldo("VALOR_CREDITO")) *
                     100));
        QCOMPARE(w.Q_Saldo->fieldByName(QStringLiteral("SALDO_ATUAL")).displayFormat(),
                 QStringLiteral("###,###,###,##0.00"));
        auto* atual = w.findChild<QLabel*>(QStringLiteral("DBText_SALDO_ATUAL"));
        QVERIFY(atual);
        QCOMPARE(atual->text(),
                 w.Q_Saldo->fieldByName(QStringLiteral("SALDO_ATUAL")).displayText());
        // The comma shows that the label holds the formatted text: agreeing with displayText alone
        // would not tell that.
        QVERIFY(atual->text().contains(QLatin1Char(',')));

        run([&] { w.b_conciliarClick(); });
        QCOMPARE(messages(), QStringList());
        QCOMPARE(w.Label6->text(), QStringLiteral("Conciliado"));
        QCOMPARE(textColor(*w.Label6), QColor(0x00, 0x80, 0x00));
        QVERIFY(!w.b_conciliar->isEnabled());
        QVERIFY(w.b_divergencia->isEnabled());
        // The log query is open with no rows, and that is what sets this state apart from a day
        // not yet run. The report depends on the run having happened, not on there being
        // divergences.
        QVERIFY(w.Q_LogConciliacao->isActive());
        QCOMPARE(w.Q_LogConciliacao->recordCount(), 0);
        QCOMPARE(situacao(1, yesterday()), QStringLiteral("C"));
        // The run opened its own transaction and must have ended it by now.
        QVERIFY(!f.dataBase->inTransaction());
    }

    // Reconciling alters the day's statement: without the update right
    // "&Conciliar" stays off for the open day, and a click changes nothing.
    void reconcilingNeedsTheUpdateRight() {
        // A 1 in a no_ column takes that right away, so this user may insert and delete but not
        // update.
        exec(QStringLiteral("insert into orvex.direito_usuario (usuario, no_insert, no_update,"
                            " no_delete) values (usuario(), 0, 1, 0)"));
        TF_ConciliacaoBancaria& w = openWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Edit_Conta->setFocus();
        // Typed and left with Tab, so here the real exit event resolves the account, not a direct
        // call of the handler. That needs the window active and the field focused first.
        QTest::keyClicks(w.Edit_Conta, QStringLiteral("12345"));
        QTest::keyClick(w.Edit_Conta, Qt::Key_Tab);
        QCOMPARE(w.Label6->text(), QStringLiteral("Aberto"));
        QVERIFY(!w.b_conciliar->isEnabled());
        // A disabled button swallows the click, so the status read next must still be open.
        QTest::mouseClick(w.b_conciliar, Qt::LeftButton);
        QCOMPARE(situacao(1, yesterday()), QStringLiteral("A"));
        QCOMPARE(messages(), QStringList());
    }

    // The divergent day lists its divergences, may run again, and prints
    // them through the preview.
    void divergentDayListsAndPrintsItsDivergences() {
        TF_ConciliacaoBancaria& w = openWindow();
        // "98765" is also account 3's number: pick account 2 in the lookup.
        f.fakes->modal.onExec = [this](QWidget& dialog) {
            // The lookup is recognised by its address and answered with account 2. Other dialogs
            // simply return 1.
            return &dialog == f.lookup.get() ? pick(2) : 1;
        };
        typeAccount(QStringLiteral("98765"));
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 2);
        QCOMPARE(w.Label6->text(), QStringLiteral("Aberto"));

        // The second round shows that a divergent day may be run again, and that its two
        // divergences are replaced and not added to: the count is 2 after each round.
        for (int round = 0; round < 2; ++round) {
            run([&] { w.b_conciliarClick(); });
            QCOMPARE(messages(), QStringList());
            QCOMPARE(w.Label6->text(), QStringLiteral("Divergente"));
            QCOMPARE(textColor(*w.Label6), QColor(Qt::red));
            QVERIFY(w.b_conciliar->isEnabled());
            QCOMPARE(w.Q_LogConciliacao->recordCount(), 2);
            // The grid must follow the query, so both are counted.
            QCOMPARE(w.cxGrid1DBBandedTableView1->grid().model()->rowCount(), 2);
        }
        QCOMPARE(w.Q_LogConciliacao->fieldByName(QStringLiteral("VALOR_EXTRATO")).displayFormat(),
                 QStringLiteral("##,###,##0.00"));

        QStringList previews;
        // Only preview windows are noted, and one must come up for one click. The handler replaces
        // the one that answered the lookup, which is not needed any more.
        f.fakes->modal.onExec = [&](QWidget& window) {
            if (qobject_cast<framework::TF_Preview*>(&window))
                previews.append(window.objectName());
            return 1;
        };
        run([&] { w.b_divergenciaClick(); });
        QCOMPARE(messages(), QStringList());
        QCOMPARE(previews.size(), 1);
    }

    void preCheckOfEarlierStatements_data() {
        QTest::addColumn<int>("startOffset"); // from yesterday; 0: no start date
        QTest::addColumn<int>("earlierOffset");
        QTest::addColumn<QString>("earlierStatus");
        QTest::addColumn<bool>("blocks");
        // Before the demo's month of reconciled days, which holds a
        // statement on each of its business days.
        QTest::newRow("open, on the start date") << -40 << -40 << "A" << true;
        QTest::newRow("divergent, on the start date") << -40 << -40 << "D" << true;
        QTest::newRow("open, the day before the start date") << -40 << -41 << "A" << false;
        QTest::newRow("reconciled, after the start date") << -40 << -38 << "C" << false;
        // Without a start date no earlier statement blocks the run, however old and open it is.
        QTest::newRow("open, no start date") << 0 << -40 << "A" << false;
    }

    void preCheckOfEarlierStatements() {
        QFETCH(int, startOffset);
        QFETCH(int, earlierOffset);
        QFETCH(QString, earlierStatus);
        QFETCH(bool, blocks);
        // Offset 0 stands for a null start date, so no row can use yesterday itself as the start.
        exec(startOffset == 0
                 ? QStringLiteral("update orvex.config_orvex set data_inicio_conciliacao = null")
                 : QStringLiteral("update orvex.config_orvex set data_inicio_conciliacao = '%1'")
                       .arg(yesterday().addDays(startOffset).toString(Qt::ISODate)));
        // Added to the account that is about to be reconciled and before the window opens. Its day
        // lies before the demo's own statements, so it does not meet one of theirs.
        addStatement(9001, 1, yesterday().addDays(earlierOffset), earlierStatus);
        TF_ConciliacaoBancaria& w = openWindow();
        typeAccount(QStringLiteral("12345"));
        QCOMPARE(w.Label6->text(), QStringLiteral("Aberto"));

        run([&] { w.b_conciliarClick(); });
        if (blocks) {
            // Exactly one message, so the run must stop at the check and not go on to report a
            // second failure from the routine.
            QCOMPARE(f.fakes->messages.shown.size(), 1);
            const host::Message& m = f.fakes->messages.shown.first();
            QCOMPARE(m.text, QStringLiteral("Não será possível conciliar este extrato, pois "
                                            "existem extratos lançados anteriormente que "
                                            "ainda não foram conciliados !"));
            QCOMPARE(m.caption, QStringLiteral("Atenção"));
            QCOMPARE(m.icon, host::Icon::Warning);
            QCOMPARE(situacao(1, yesterday()), QStringLiteral("A"));
            QCOMPARE(w.Label6->text(), QStringLiteral("Aberto"));
            QVERIFY(!w.Q_LogConciliacao->isActive());
        } else {
            QCOMPARE(messages(), QStringList());
            QCOMPARE(situacao(1, yesterday()), QStringLiteral("C"));
        }
        // Holds on both paths: a blocked run may not leave a transaction open any more than a
        // completed one.
        QVERIFY(!f.dataBase->inTransaction());
    }

    // A run the routine refuses is rolled back and reported; the grid
    // stays empty and the screen as it was.
    void refusedRunIsRolledBackAndReported() {
        TF_ConciliacaoBancaria& w = openWindow();
        // The day is set before the number is typed, because leaving the account field reads the
        // statement of the day then in the date field.
        w.AdrockDateTimeEdit1->setDate(f.host->today().addDays(-5)); // reconciled already
        typeAccount(QStringLiteral("12345"));
        QCOMPARE(w.Label6->text(), QStringLiteral("Conciliado"));
        QVERIFY(!w.b_conciliar->isEnabled());
        // The handler is called directly, since a click on the disabled button would never arrive.
        // That takes the run as far as the routine's own refusal.
        run([&] { w.b_conciliarClick(); });
        // Before DBSync installs the error window the raw text is shown.
        QCOMPARE(messages().size(), 1);
        // Only the error code is looked for, since the rest of the raw text may differ between
        // backends.
        QVERIFY2(messages().first().contains(QStringLiteral("ORVEX-20402")),
                 qPrintable(messages().first()));
        QVERIFY(!f.dataBase->inTransaction());
        QVERIFY(!w.Q_LogConciliacao->isActive());
        QCOMPARE(w.Label6->text(), QStringLiteral("Conciliado"));
    }

    void missingStatementWarnsOnce() {
        TF_ConciliacaoBancaria& w = openWindow();
        w.AdrockDateTimeEdit1->setDate(f.host->today().addDays(-2));
        typeAccount(QStringLiteral("12345"));
        QCOMPARE(
            messages(),
            QStringList{"O Extrato Bancário ainda não foi lançado para esta conta nesta data!"});
        QCOMPARE(f.fakes->messages.shown.first().icon, host::Icon::Warning);
        QCOMPARE(w.Label6->text(), QString());
        QVERIFY(!w.b_conciliar->isEnabled());
        // The balances are shown even though the day has no statement; only the status and the run
        // depend on one.
        QVERIFY(w.Q_Saldo->isActive());
    }

    // Several accounts with the typed number: the lookup lists only those,
    // through a bound value; cancelling leaves one blank and the account
    // chosen before.
    void duplicateNumberOpensTheRestrictedLookup() {
        TF_ConciliacaoBancaria& w = openWindow();
        typeAccount(QStringLiteral("12345"));
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 1);

        QStringList listed;
        QString statement;
        f.fakes->modal.onExec = [&](QWidget&) {
            // Read while the lookup is up, when its query holds the restricted list. Column 0 is
            // the account number, so two equal entries mean two accounts that share it.
            statement = f.lookup->Query->sqlText();
            for (int row = 0; row < f.lookup->Query->recordCount(); ++row)
                listed.append(f.lookup->Query->value(row, 0).toString());
            return int(QDialog::Rejected);
        };
        typeAccount(QStringLiteral("98765"));
        QCOMPARE(listed, (QStringList{"98765", "98765"}));
        // The typed number may not stand in the SQL as a quoted literal; the list above shows that
        // the restriction works all the same.
        QVERIFY(!statement.contains(QStringLiteral("'98765'")));
        QCOMPARE(w.Edit_Conta->text(), QString());
        QCOMPARE(accountLabels(w), noAccount);
        // The screen is blank, but the account chosen earlier is still the one held.
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 1);
        QVERIFY(messages().isEmpty());

        // A pick fills the field and the labels of the account picked.
        f.fakes->modal.onExec = [this](QWidget&) { return pick(3); };
        typeAccount(QStringLiteral("98765"));
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 3);
        QCOMPARE(w.Edit_Conta->text(), QStringLiteral("98765"));
        QCOMPARE(w.L_Banco->text(), QStringLiteral("637"));
        // Both flags of the number search must be down once an account is picked.
        QVERIFY(!w.entradaConta->PesquisarConta);
        QVERIFY(!w.entradaConta->v_conta_duplicada);
    }

    // An inactive account typed by hand is taken, with empty labels; the
    // lookup never offers it.
    void inactiveAccountTypedByHand() {
        TF_ConciliacaoBancaria& w = openWindow();
        typeAccount(QStringLiteral("55555"));
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 4);
        // Empty texts, not the dashes of no account: the number was resolved, but no details are
        // shown for it.
        QCOMPARE(accountLabels(w), (QStringList{"", "", "", "", ""}));

        QStringList listed;
        f.fakes->modal.onExec = [&](QWidget&) {
            for (int row = 0; row < f.lookup->Query->recordCount(); ++row)
                listed.append(f.lookup->Query->value(row, 0).toString());
            return int(QDialog::Rejected);
        };
        w.activateWindow();
        w.Edit_Conta->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.Edit_Conta, Qt::Key_F3);
        // Must come first, since an empty list would also satisfy the two checks that follow.
        QVERIFY(!listed.isEmpty());
        QVERIFY(!listed.contains(QStringLiteral("55555")));
        QVERIFY(!listed.contains(QStringLiteral("22222"))); // another company's
    }

    // A new company clears the account from the screen and resolves the
    // number again on the next exit.
    void companyChangeResolvesTheNumberOnTheNextExit() {
        TF_ConciliacaoBancaria& w = openWindow();
        typeAccount(QStringLiteral("12345"));
        QVERIFY(w.Q_Saldo->isActive());
        w.DBLookupComboBox1->setKeyValue(2);
        // Setting the key in code does not close a drop-down list, so the signal the window acts
        // on is emitted by hand.
        Q_EMIT w.DBLookupComboBox1->closedUp();
        QVERIFY(w.entradaConta->PesquisarConta);
        verifyNoAccountShown();
        // Leaving the date in between must not bring the cleared account back: only leaving the
        // account field resolves the number.
        run([&] { w.AdrockDateTimeEdit1Exit(); });
        verifyNoAccountShown();

        // The field still holds 12345 from the first company, and that number is now sought among
        // the accounts of company 2.
        run([&] { w.Edit_ContaExit(); }); // company 2 has no account 12345
        QCOMPARE(messages(), QStringList{"Conta não encontrada! Por favor, verifique!"});
        w.Edit_Conta->setText(QStringLiteral("22222"));
        run([&] { w.Edit_ContaExit(); });
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 5);
        QCOMPARE(w.L_ContaCorrente->text(), QStringLiteral("BB Indústria"));
        QVERIFY(w.Q_Saldo->isActive());
    }

    // F3, and the third row clicked: that account, not the first row's.
    void f3PicksTheClickedAccount() {
        TF_ConciliacaoBancaria& w = openWindow();
        // Answered by key, so a window that took the first row of the lookup, or the first account
        // with this number, would end with another key than 3.
        f.fakes->modal.onExec = [this](QWidget&) { return pick(3); };
        pressF3();
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 3);
        QCOMPARE(w.L_ContaCorrente->text(), QStringLiteral("Sofisa Recebimentos"));
        QCOMPARE(w.Edit_Conta->text(), QStringLiteral("98765"));
    }

    // A number not found after a run: the report still names the account
    // chosen, never the typed text.
    void reportNamesTheChosenAccountNotTheTypedText() {
        TF_ConciliacaoBancaria& w = openWindow();
        typeAccount(QStringLiteral("12345"));
        run([&] { w.b_conciliarClick(); });
        typeAccount(QStringLiteral("99999"));
        QCOMPARE(messages(), QStringList{"Conta não encontrada! Por favor, verifique!"});
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 1);
        // Number and description both come from the account held, although the field now reads
        // 99999.
        QCOMPARE(w.cabecalhoDivergencias().contaCorrente, QStringLiteral("12345 - BB Movimento"));
    }

    // After a run, a cancelled lookup leaves no account on screen: nothing
    // of the hidden account stays live.
    void cancelledLookupAfterARunLeavesNothingLive() {
        TF_ConciliacaoBancaria& w = openWindow();
        f.fakes->modal.onExec = [this](QWidget& dialog) {
            return &dialog == f.lookup.get() ? pick(2) : 1;
        };
        typeAccount(QStringLiteral("98765"));
        run([&] { w.b_conciliarClick(); });
        QCOMPARE(w.Q_LogConciliacao->recordCount(), 2);
        // Replaces the first answer: the lookup that picked account 2 for the run is now
        // cancelled. The window then still has a finished run and an open log, which the cancelled
        // lookup must clear.
        f.fakes->modal.onExec = [](QWidget&) { return int(QDialog::Rejected); };
        pressF3();
        QCOMPARE(w.Edit_Conta->text(), QString());
        verifyNoAccountShown();
    }

    // The divergences shown belong to the account and day on screen.
    void divergencesFollowTheAccountAndDay_data() {
        QTest::addColumn<bool>("changeDay");
        QTest::newRow("another account") << false;
        QTest::newRow("another day") << true;
    }
    void divergencesFollowTheAccountAndDay() {
        QFETCH(bool, changeDay);
        TF_ConciliacaoBancaria& w = openWindow();
        f.fakes->modal.onExec = [this](QWidget& dialog) {
            return &dialog == f.lookup.get() ? pick(2) : 1;
        };
        typeAccount(QStringLiteral("98765"));
        run([&] { w.b_conciliarClick(); });
        // The rows must be there first, or finding none after the change would prove nothing.
        QCOMPARE(w.cxGrid1DBBandedTableView1->grid().model()->rowCount(), 2);
        if (changeDay) {
            w.AdrockDateTimeEdit1->setDate(yesterday().addDays(-1));
            run([&] { w.AdrockDateTimeEdit1Exit(); });
        } else {
            // Account 1 has an open statement on the same day, so the window has a new status to
            // show while the old account's divergences must still go.
            typeAccount(QStringLiteral("12345"));
            QCOMPARE(w.Label6->text(), QStringLiteral("Aberto"));
        }
        QVERIFY(!w.Q_LogConciliacao->isActive());
        QCOMPARE(w.cxGrid1DBBandedTableView1->grid().model()->rowCount(), 0);
        QVERIFY(!w.b_divergencia->isEnabled());
    }

    void unknownNumberKeepsTheAccountChosen() {
        TF_ConciliacaoBancaria& w = openWindow();
        typeAccount(QStringLiteral("12345"));
        const QStringList labels = accountLabels(w);
        // Cleared so that first() below is the message of this attempt.
        f.fakes->messages.shown.clear();
        typeAccount(QStringLiteral("22222")); // company 2's account
        QCOMPARE(messages().first(), QStringLiteral("Conta não encontrada! Por favor, verifique!"));
        QCOMPARE(f.fakes->messages.shown.first().icon, host::Icon::Error);
        // The unknown number stays in the field to be corrected, unlike a cancelled lookup, which
        // blanks it. Account and labels stay those of the last account found.
        QCOMPARE(w.Edit_Conta->text(), QStringLiteral("22222"));
        QCOMPARE(w.entradaConta->Sequencial_Conta_Corrente.toInt(), 1);
        QCOMPARE(accountLabels(w), labels);
    }

    // The balance without post-dated cheques moves away from the current
    // balance only by outstanding post-dated or reversed payments: account
    // 1 has a reversed cheque outstanding, account 6 has none.
    void saldoSemChequePre_data() {
        QTest::addColumn<int>("conta");
        QTest::addColumn<bool>("equal");
        QTest::newRow("no outstanding payment") << 6 << true;
        QTest::newRow("reversed cheque outstanding") << 1 << false;
    }

    void saldoSemChequePre() {
        QFETCH(int, conta);
        QFETCH(bool, equal);
        db::Query saldo;
        // The query is tested on its own, without the window. Its text is built for the dialect of
        // the connection in use, so it must be set before the parameters are filled.
        saldo.setSql({reconciliation::saldoQueryText(saldo.database().dialect())});
        saldo.setParam(QStringLiteral("CONTA"), double(conta));
        saldo.setParam(QStringLiteral("DATA"), yesterday());
        ORVEX_TRY(saldo.open());
        QCOMPARE(saldo.recordCount(), 1);
        // Amounts become whole cents, so the comparisons below are between integers and exact.
        const auto cents = [&](const char* field) {
            return qRound64(saldo.fieldByName(QLatin1String(field)).asFloat() * 100);
        };
        // The outcome of the comparison is checked against the column, so one line covers the
        // account whose balances must agree and the one whose balances must differ.
        QCOMPARE(cents("SALDO_SEM_CHEQUE_PRE") == cents("SALDO_ATUAL"), equal);
        QCOMPARE(cents("SALDO_ATUAL"),
                 cents("SALDO_ANTERIOR") - cents("VALOR_DEBITO") + cents("VALOR_CREDITO"));
    }

    // Any status but "A", "D" and "C" leaves the screen as it was.
    void statusShown_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QColor>("cor");
        QTest::addColumn<bool>("conciliar");
        QTest::newRow("open") << "A"
                              << "Aberto" << QColor(Qt::blue) << true;
        QTest::newRow("divergent") << "D"
                                   << "Divergente" << QColor(Qt::red) << true;
        QTest::newRow("reconciled") << "C"
                                    << "Conciliado" << QColor(0, 0x80, 0) << false;
        // The last three rows expect no result at all, so their text is empty and their colour and
        // flag are never compared. Letter case matters: "a" is not "A".
        QTest::newRow("unknown") << "X" << QString() << QColor() << false;
        QTest::newRow("lower case") << "a" << QString() << QColor() << false;
        QTest::newRow("empty") << "" << QString() << QColor() << false;
    }

    void statusShown() {
        QFETCH(QString, situacao);
        QFETCH(QString, texto);
        QFETCH(QColor, cor);
        QFETCH(bool, conciliar);
        const auto shown = reconciliation::situacaoExibida(situacao);
        // An empty expected text means that no status may be returned; the other columns count
        // only when one is.
        QCOMPARE(shown.has_value(), !texto.isEmpty());
        if (!shown)
            return;
        QCOMPARE(shown->texto, texto);
        QCOMPARE(shown->cor, cor);
        QCOMPARE(shown->conciliar, conciliar);
    }

    // Without an account on screen, leaving the date looks nothing up.
    void noAccountChosenLooksNothingUp() {
        TF_ConciliacaoBancaria& w = openWindow();
        // No account was typed, so this exit finds nothing to look up and must not warn about a
        // missing statement.
        run([&] { w.AdrockDateTimeEdit1Exit(); });
        QCOMPARE(messages(), QStringList());
        verifyNoAccountShown();
    }

    // The history link opens the statement editor on the clicked
    // divergence's history only while the status is divergent, and only
    // from the statement side.
    void historyLinkActsOnlyOnDivergentStatements() {
        TF_ConciliacaoBancaria& w = openWindow();
        QStringList clicked;
        answerModals(clicked);
        typeAccount(QStringLiteral("98765"));
        QCOMPARE(w.situacao(), QStringLiteral("A"));
        // The day is still open here, so the link must do nothing even when its handler is called
        // directly.
        run([&] { w.HistoricoExtratoClick(); });
        QVERIFY(clicked.isEmpty());

        run([&] { w.b_conciliarClick(); });
        QCOMPARE(w.Label6->text(), QStringLiteral("Divergente"));
        framework::DBGrid& grid = w.cxGrid1DBBandedTableView1->grid();
        // The clicks below are aimed at cell rectangles, so the window is made large and must be
        // on screen for the cells to have a place in view.
        w.resize(900, 600);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Columns are found by field name, so the test holds if the grid's columns are moved.
        const int statementSide = grid.columnOfField(QStringLiteral("CODIGO_HISTORICO_EXTRATO"));
        const int movementSide = grid.columnOfField(QStringLiteral("CODIGO_HISTORICO_MOVIMENTO"));
        // A click on the movement side opens nothing although the status is now divergent. The
        // next click, on the statement side, is the one that opens the editor.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(1, movementSide)).center());
        QVERIFY(clicked.isEmpty());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(0, statementSide)).center());
        QCOMPARE(clicked.size(), 1);
        // The expected code is read from the clicked row, number 0. It is rounded to a whole
        // number before it is turned into text, so that it matches the way the SQL writes it.
        const QVariant code = w.Q_LogConciliacao->value(
            0, w.Q_LogConciliacao->fieldIndex(QStringLiteral("CODIGO_HISTORICO_EXTRATO")));
        QVERIFY2(clicked.first().contains(QStringLiteral("AND I.CODIGO_HISTORICO_BANCARIO = ") +
                                          QString::number(qRound64(code.toDouble()))),
                 qPrintable(clicked.first()));
        QCOMPARE(messages(), QStringList());
    }

    // The status is the window's own, not its caption: after the session's
    // language changed, the divergent day's link still opens the editor.
    void historyLinkActsAfterTheLanguageChanged() {
        TF_ConciliacaoBancaria& w = openWindow();
        QStringList clicked;
        answerModals(clicked);
        typeAccount(QStringLiteral("98765"));
        run([&] { w.b_conciliarClick(); });
        QCOMPARE(w.situacao(), QStringLiteral("D"));
        // Changed only after the window has shown its status, and in force to the end of the test.
        windowtexts::SessionLanguage english(3);
        run([&] { w.HistoricoExtratoClick(); });
        QCOMPARE(clicked.size(), 1);
    }

    // In Spanish and English the window, its status, the divergence grid and
    // the groups panel read in that language, and the history link still
    // acts on the divergent statement, whose status now reads otherwise.
    void divergentDayInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("divergent");
        // The Spanish word is the same as the Portuguese one, so only the English row has a status
        // caption that reads differently.
        QTest::newRow("spanish") << 2 << QStringLiteral("Divergente");
        QTest::newRow("english") << 3 << QStringLiteral("Divergent");
    }

    void divergentDayInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QString, divergent);
        // These controls show data, such as names, numbers and dates, that is the same in every
        // language. They are left out, or their unchanged text would be taken for untranslated
        // Portuguese.
        const QStringList data{QStringLiteral("DBLookupComboBox1"),
                               QStringLiteral("Edit_Conta"),
                               QStringLiteral("AdrockDateTimeEdit1"),
                               QStringLiteral("L_ContaCorrente"),
                               QStringLiteral("L_Banco"),
                               QStringLiteral("L_BancoDescricao"),
                               QStringLiteral("L_Agencia"),
                               QStringLiteral("L_AgenciaDescricao")};
        QStringList clicks;
        answerModals(clicks);
        const auto divergentDay = [&]() -> TF_ConciliacaoBancaria& {
            TF_ConciliacaoBancaria& w = openWindow();
            typeAccount(QStringLiteral("98765"));
            run([&] { w.b_conciliarClick(); });
            return w;
        };
        // The Portuguese texts are collected before the language changes. The next call of
        // divergentDay replaces this window, so nothing of it but the texts is kept.
        const auto portuguese = windowtexts::shownTexts(divergentDay(), data);

        windowtexts::SessionLanguage session(language);
        TF_ConciliacaoBancaria& w = divergentDay();
        QCOMPARE(w.Label6->text(), divergent);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Joined and compared with an empty text, so a failure prints the captions that do not fit
        // instead of a mere count.
        QCOMPARE(cutCaptions(w).join(QLatin1Char('|')), QString());
        QCOMPARE(windowtexts::portugueseLeft(portuguese, windowtexts::shownTexts(w, data), language)
                     .join(QLatin1Char('|')),
                 QString());
        run([&] { w.HistoricoExtratoClick(); });
        // The link was not used in the Portuguese window, so the single editor noted is the one
        // this click opened.
        QCOMPARE(clicks.size(), 1);
    }

    // A card settlement on the demo's open day: one bank credit for three
    // receipts. The divergent day proposes the group; the clerk clicks it and
    // accepts, the day runs again and is reconciled with the receipts.
    void groupProposedAndAcceptedByClicking() {
        const QString dia = yesterday().toString(Qt::ISODate);
        // The amounts are 40, 60 and 50, which add up to the single bank credit of 150 entered
        // below. None of the three equals that credit alone, so only the group can match it.
        for (int id : {9001, 9002, 9003})
            exec(QStringLiteral("insert into orvex_fin.movimento_bancario"
                                " (sequencial_movimento_bancario, sequencial_conta_corrente,"
                                " codigo_especie_movimento, codigo_historico, data, valor)"
                                " values (%1, 1, 'CRE', 102, '%2', %3)")
                     .arg(id)
                     .arg(dia)
                     .arg(id == 9001   ? 40
                          : id == 9002 ? 60
                                       : 50));
        // The item takes its statement from the select, so it hangs on the one the demo already
        // has for that day; without such a statement nothing would be inserted.
        exec(QStringLiteral("insert into orvex_fin.extrato_bancario_item"
                            " (id_extrato_bancario_item, id_extrato_bancario,"
                            " codigo_historico_bancario, valor) select 9001, id_extrato_bancario,"
                            " 105, 150 from orvex_fin.extrato_bancario"
                            " where sequencial_conta_corrente = 1 and data_movimento = '%1'")
                 .arg(dia));

        TF_ConciliacaoBancaria& w = openWindow();
        typeAccount(QStringLiteral("12345"));
        auto* painel = w.findChild<QGroupBox*>(QStringLiteral("GroupBox_Agrupamentos"));
        QVERIFY(painel);
        // Checked before the run as well, so that its appearance below is known to come from the
        // run.
        QVERIFY(!painel->isVisible());
        run([&] { w.b_conciliarClick(); });
        QCOMPARE(w.Label6->text(), QStringLiteral("Divergente"));
        QVERIFY(painel->isVisible());
        QCOMPARE(painel->title(), QStringLiteral("Agrupamentos sugeridos"));
        auto* lista = painel->findChild<QTreeWidget*>(QStringLiteral("Lista_Agrupamentos"));
        auto* aceita = painel->findChild<QToolButton*>(QStringLiteral("b_aceitaAgrupamento"));
        QVERIFY(lista && aceita);
        QCOMPARE(lista->topLevelItemCount(), 1);
        // The text lists the keys of the three movements, and the column after it their sum.
        QCOMPARE(lista->topLevelItem(0)->text(1), QStringLiteral("Movimento 9001 + 9002 + 9003"));
        QCOMPARE(lista->topLevelItem(0)->text(2), QStringLiteral("150,00"));
        // Accepting acts on the selected group, so the button waits for a row to be clicked.
        QVERIFY(!aceita->isEnabled());

        gui::clickRow(*lista, 0);
        QVERIFY(aceita->isEnabled());
        QTest::mouseClick(aceita, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        QCOMPARE(w.Label6->text(), QStringLiteral("Conciliado"));
        QCOMPARE(situacao(1, yesterday()), QStringLiteral("C"));
        QVERIFY(!painel->isVisible());
        // Counted through the host's own connection, from the movements this test inserted, to
        // show that accepting marked all three receipts and not only the statement.
        QSqlQuery marcados(f.host->database());
        QVERIFY(marcados.exec(QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                             " where sequencial_movimento_bancario >= 9001"
                                             " and situacao = 'C'")));
        QVERIFY(marcados.next());
        QCOMPARE(marcados.value(0).toInt(), 3);
    }

    // The demo's card settlement (24680-2, the day before yesterday): while
    // the clerk looks at the proposal another accepts it; the clerk's click
    // is refused with the reason, and the day shows what the other left.
    void groupAcceptedByAnotherFirstIsRefused() {
        const QDate dia = f.host->today().addDays(-2);
        TF_ConciliacaoBancaria& w = openWindow();
        w.AdrockDateTimeEdit1->setDate(dia);
        typeAccount(QStringLiteral("24680"));
        QTest::mouseClick(w.b_conciliar, Qt::LeftButton);
        QCOMPARE(w.Label6->text(), QStringLiteral("Divergente"));
        auto* lista = w.findChild<QTreeWidget*>(QStringLiteral("Lista_Agrupamentos"));
        auto* aceita = w.findChild<QToolButton*>(QStringLiteral("b_aceitaAgrupamento"));
        QVERIFY(lista && aceita);
        QCOMPARE(lista->topLevelItemCount(), 1);
        QCOMPARE(lista->topLevelItem(0)->text(2), QStringLiteral("1.234,50"));

        // Another's acceptance is played through the core functions on account 7, past the window,
        // whose list still shows the old proposal. The result 1 is the number of groups accepted.
        ORVEX_TRY(
            QCOMPARE(reconciliation::aceitaAgrupamentosUnicos(
                         *f.dataBase, reconciliation::agrupamentosSugeridos(*f.dataBase, 7, dia)),
                     1));
        gui::clickRow(*lista, 0);
        QTest::mouseClick(aceita, Qt::LeftButton);
        QCOMPARE(messages(),
                 QStringList{"Um item deste agrupamento já está em outro agrupamento aceito."});
        QCOMPARE(f.fakes->messages.shown.first().icon, host::Icon::Warning);
        // The refusal also reads the day again: the window showed it as divergent before the
        // click, and the other acceptance had reconciled it.
        QCOMPARE(w.Label6->text(), QStringLiteral("Conciliado"));
        QVERIFY(!f.dataBase->inTransaction());
        QSqlQuery grupos(f.host->database());
        QVERIFY(
            grupos.exec(QStringLiteral("select count(*) from orvex_fin.agrupamento_conciliacao")));
        QVERIFY(grupos.next());
        // The whole table is counted, with no filter on account or day, so rows the demo data
        // brings to it count here as well.
        QCOMPARE(grupos.value(0).toInt(), 4);
    }

    // The bank's declared closing of the day beside the books' balances,
    // with the difference to the current balance in red; nothing where the
    // bank declared nothing or the books agree.
    void declaredBalanceBesideTheBooks_data() {
        // A null and a 0 are different cases: with null the statement is left without a declared
        // balance, with 0 it declares just what the books hold. Both show no difference, but only
        // the second shows a balance.
        QTest::addColumn<QVariant>("offsetCents"); // declared less the books; null: none
        QTest::addColumn<QString>("difference");
        QTest::newRow("none declared") << QVariant() << QString();
        QTest::newRow("books agree") << QVariant(0) << QString();
        // 12345 cents more at the bank read as 123,45, and 100000 cents less as -1.000,00, so the
        // sign is that of the bank's balance less the books'.
        QTest::newRow("bank holds more") << QVariant(12345) << QStringLiteral("123,45");
        QTest::newRow("bank holds less") << QVariant(-100000) << QStringLiteral("-1.000,00");
    }
    void declaredBalanceBesideTheBooks() {
        QFETCH(QVariant, offsetCents);
        QFETCH(QString, difference);
        TF_ConciliacaoBancaria& w = openWindow();
        typeAccount(QStringLiteral("12345"));
        QVERIFY(w.Q_Saldo->isActive());
        QCOMPARE(w.L_SaldoInformado->text(), QString());
        // Kept in whole cents, so the offset is added exactly and only the result is divided by
        // 100.
        const qint64 books = qRound64(saldo("SALDO_ATUAL") * 100);
        if (!offsetCents.isNull())
            exec(QStringLiteral("update orvex_fin.extrato_bancario set saldo_final_banco = %1"
                                " where sequencial_conta_corrente = 1 and data_movimento = '%2'")
                     .arg(QString::number(double(books + offsetCents.toLongLong()) / 100, 'f', 2),
                          yesterday().toString(Qt::ISODate)));
        // Leaving the date reads the day again, as the clerk does.
        w.AdrockDateTimeEdit1->setFocus();
        // The update was made behind the window, which has already read the day, so the new
        // balance shows only after this exit.
        run([&] { w.AdrockDateTimeEdit1Exit(); });
        const QString declared =
            offsetCents.isNull() ? QString()
                                 : db::formatFloat(double(books + offsetCents.toLongLong()) / 100,
                                                   QStringLiteral("###,###,###,##0.00"));
        // The declared balance is shown even where the books agree; only the difference stays
        // empty then.
        QCOMPARE(w.L_SaldoInformado->text(), declared);
        QCOMPARE(w.L_DiferencaSaldo->text(), difference);
        // The colour belongs to the label in all cases, even while its text is empty.
        QCOMPARE(textColor(*w.L_DiferencaSaldo), QColor(Qt::red));
        QVERIFY(w.L_SaldoInformado->isVisible());

        // A day without a statement: nothing of the other day's bank stays.
        w.AdrockDateTimeEdit1->setDate(yesterday().addYears(-3));
        // Follows a day that may have had both texts filled, so empty labels here mean they were
        // cleared and not merely never set.
        run([&] { w.AdrockDateTimeEdit1Exit(); });
        QCOMPARE(w.L_SaldoInformado->text(), QString());
        QCOMPARE(w.L_DiferencaSaldo->text(), QString());
    }
};

// The test drives real widgets, so it needs the full GUI application that this macro creates.
QTEST_MAIN(TstConciliacaoBancaria)
#include "tst_conciliacaobancaria.moc"
