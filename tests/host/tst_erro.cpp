/*
 * Runs the error window against a fresh test database and fake services that record what would
 * have been shown. Translate either looks up a wording for the message and shows it in the memo,
 * or, when the message carries the CTB_ONLINE marker, opens a list of accounting inconsistencies
 * instead. The tests follow both paths, including a missing database connection, a list that fails
 * to open and a failure reported by the driver. Each test starts from the tables and the one
 * wording row that init prepares.
 */
#include "FakeServices.h"
#include "TestHostDatabase.h"

#include "db/Mensagens.h"
#include "db/Query.h"
#include "host/U_Erro.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <optional>

class TstErro : public QObject {
    Q_OBJECT
private:
    // Declared before the database bound to it, so that even without cleanup the bound one would
    // be destroyed first.
    std::unique_ptr<TestHostDatabase> m_host;
    std::unique_ptr<db::Database> m_dataBase;

    // Logs the driver's error together with the SQL and returns false, so that the calling QVERIFY
    // stops the test with the cause in the output.
    bool exec(const QString& sql) {
        QSqlQuery query(m_host->database());
        if (query.exec(sql))
            return true;
        qWarning("%s\n%s", qPrintable(query.lastError().text()), qPrintable(sql));
        return false;
    }
    // Returns -1 when the query fails, so a broken count can't pass for the empty table the tests
    // expect.
    int count(const QString& table) {
        QSqlQuery query(m_host->database());
        if (!query.exec(QStringLiteral("select count(*) from ") + table) || !query.next())
            return -1;
        return query.value(0).toInt();
    }
    // Uses the row number as the key, so three rows get the keys 1, 2 and 3. Zero rows insert
    // nothing and still succeed.
    bool addPending(int rows) {
        for (int row = 1; row <= rows; ++row) {
            if (!exec(QStringLiteral("insert into orvex_fis.inconsistencia_pendente "
                                     "(codigo_empresa, chave, especie, descricao_erro) "
                                     "values (1, '%1', 'NF', 'Conta sem contrapartida')")
                          .arg(row)))
                return false;
        }
        return true;
    }

    // The list the module hands in, reduced to what the handler uses.
    static std::unique_ptr<QWidget> listWindow(const QString& sql) {
        // The window owns the query, so releasing the window releases both. The query is given its
        // SQL but not opened: that is left to the handler, or to a test that wants the failure
        // early.
        auto window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
        auto* query = new db::Query(window.get());
        query->setObjectName(QStringLiteral("Q_Inconsistencia"));
        query->setSql(sql);
        return window;
    }

private Q_SLOTS:
    void init() {
        m_host = std::make_unique<TestHostDatabase>();
        ORVEX_CREATE_HOST_DB(*m_host);
        m_dataBase = m_host->bindDataBase();
        // Messages with ORA-20999 get this wording; the tests on shown and copied texts rely on
        // it.
        QVERIFY(exec(QStringLiteral("insert into orvex.mensagem_erro_padrao "
                                    "(ordem, padrao, mensagem) values "
                                    "(900, 'ORA-20999', 'Saldo insuficiente.')")));
    }
    void cleanup() {
        // The bound database goes before its host. A test may already have reset it, which makes
        // this line a harmless repeat.
        m_dataBase.reset();
        m_host.reset();
        // A window still alive here was leaked by the test that just ran.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void showsTheDatabaseWording_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pattern") << "ORA-20999: saldo negativo na conta"
                                 << "Saldo insuficiente.";
        // The marker counts only in capitals: with ctb_online the text is treated as an ordinary
        // message and gets the wording of its ORA-20999 pattern.
        QTest::newRow("lower-case marker is a message") << "ORA-20999: ctb_online recusou"
                                                        << "Saldo insuficiente.";
    }
    void showsTheDatabaseWording() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        host::FakeServices fakes;
        QString memo;
        // Runs in place of the modal loop, so the memo is read while the window counts as shown;
        // the returned 1 is the modal result.
        fakes.modal.onExec = [&](QWidget& window) {
            memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
            return 1;
        };
        QVERIFY(addPending(1));
        host::TF_Erro window;
        window.Translate(message);
        QCOMPARE(fakes.modal.shown, QStringList{QStringLiteral("F_Erro")});
        QCOMPARE(memo, shown);
        QCOMPARE(window.sMensagemTecnica, message);
        QCOMPARE(count(QStringLiteral("orvex_fis.inconsistencia_contabilizacao")), 0);
    }

    // A lost connection must not hide the error: the raw text is shown.
    void rawMessageWhenTheWordingFails() {
        host::FakeServices fakes;
        // Without the bound database the wording can't be looked up, which forces the fallback to
        // the raw text.
        m_dataBase.reset();
        host::TF_Erro window;
        window.Translate(QStringLiteral("ORA-03113: end-of-file on communication channel"));
        QCOMPARE(fakes.modal.shown.size(), 1);
        QCOMPARE(window.Memo1->toPlainText(),
                 QStringLiteral("ORA-03113: end-of-file on communication channel"));
    }

    void accountingErrorOpensTheInconsistencyList_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QStringList>("shown");
        const QStringList list{QStringLiteral("F_ProcessarContabilizacaoInconsistencia")};
        // Both conditions are needed for a list to appear: with no pending rows, or with no
        // factory installed, nothing is shown.
        QTest::newRow("rows") << 2 << true << list;
        QTest::newRow("no rows") << 0 << true << QStringList();
        QTest::newRow("no list installed") << 2 << false << QStringList();
    }
    void accountingErrorOpensTheInconsistencyList() {
        QFETCH(int, rows);
        QFETCH(bool, installed);
        QFETCH(QStringList, shown);
        host::FakeServices fakes;
        // Left empty, the factory stands for a program in which no list is installed.
        host::InconsistencyListFactory list;
        if (installed)
            list = [] {
                return listWindow(
                    QStringLiteral("select * from orvex_fis.inconsistencia_contabilizacao"));
            };
        // Stays -1 if no window opens, which tells "never shown" apart from "shown with no rows".
        int listed = -1;
        fakes.modal.onExec = [&](QWidget& window) {
            listed =
                window.findChild<db::Query*>(QStringLiteral("Q_Inconsistencia"))->recordCount();
            return 1;
        };
        // The rows are written to the pending table but the list selects from
        // inconsistencia_contabilizacao, so Translate has to bring them over before the list is
        // shown.
        QVERIFY(addPending(rows));
        host::TF_Erro window(list);
        // A marker value: the accounting path must leave the technical text of an earlier error as
        // it was.
        window.sMensagemTecnica = QStringLiteral("anterior");
        // The marker stands in mid-message with another line after it, so comparing the whole text
        // or only its start would miss it.
        window.Translate(QStringLiteral("ORA-20001: falha na contabilização CTB_ONLINE\nlinha 2"));
        QCOMPARE(fakes.modal.shown, shown);
        QCOMPARE(listed, shown.isEmpty() ? -1 : rows);
        QCOMPARE(window.sMensagemTecnica, QStringLiteral("anterior"));
        // Both tables end up empty, even when no list was shown, so no rows carry over to the next
        // error.
        QCOMPARE(count(QStringLiteral("orvex_fis.inconsistencia_contabilizacao")), 0);
        QCOMPARE(count(QStringLiteral("orvex_fis.inconsistencia_pendente")), 0);
        QVERIFY(fakes.messages.shown.isEmpty());
    }

    // The list fails when it is created (its query is opened at creation)
    // or when the handler reopens its query.
    void failingListStillReleasesAndResets_data() {
        QTest::addColumn<bool>("atCreation");
        QTest::newRow("at creation") << true;
        QTest::newRow("at reopening") << false;
    }
    void failingListStillReleasesAndResets() {
        QFETCH(bool, atCreation);
        host::FakeServices fakes;
        // Turns null when the widget is destroyed, which shows that the window was released
        // although an exception passed through.
        QPointer<QWidget> created;
        QVERIFY(addPending(2));
        host::TF_Erro window([&] {
            // The table doesn't exist, so setting the SQL works and only opening the query fails.
            // With atCreation that happens inside the factory, otherwise once the handler already
            // holds the window.
            auto list = listWindow(QStringLiteral("select * from orvex_fis.nao_existe"));
            created = list.get();
            if (atCreation)
                list->findChild<db::Query*>()->open();
            return list;
        });
        // The list's own error leaves Translate as an exception; it is not turned into a window.
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, window.Translate(QStringLiteral("CTB_ONLINE")));
        QVERIFY(created.isNull());
        QVERIFY(fakes.modal.shown.isEmpty());
        QCOMPARE(count(QStringLiteral("orvex_fis.inconsistencia_contabilizacao")), 0);
    }

    void copiesTheLastErrorsTexts() {
        host::FakeServices fakes;
        host::TF_Erro window;
        // Two errors pass through the same window, and the copied text must hold only the second:
        // first the wording shown, then the raw message.
        window.Translate(QStringLiteral("ORA-00001: primeiro"));
        window.Translate(QStringLiteral("ORA-20999: segundo"));
        window.Copiarinformaestcnicas1->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("****** Mensagem Exibida ******\n"
                                "Saldo insuficiente.\n"
                                "\n"
                                "\n"
                                "****** Mensagem Técnica ******\n"
                                "ORA-20999: segundo\n"));
    }

    void enterInTheMemoCloses() {
        host::TF_Erro window;
        window.show();
        window.Memo1->setFocus();
        // In a plain text editor Return would normally insert a line; here it has to accept the
        // dialog.
        QTest::keyClick(window.Memo1, Qt::Key_Return);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    // A driver's failure the wording table has nothing for is shown in the
    // system's words; the driver's text stays for the technical details.
    void driverFailureInTheSystemsWords() {
        host::FakeServices fakes;
        // The first statement makes the session read-only and the second lifts it, in the syntax
        // of the database in use. This gives a real driver failure without damaging the schema.
        const QStringList readOnly =
            m_host->isPostgres()
                ? QStringList{QStringLiteral(
                                  "set session characteristics as transaction read only"),
                              QStringLiteral(
                                  "set session characteristics as transaction read write")}
                : QStringList{QStringLiteral("pragma query_only = 1"),
                              QStringLiteral("pragma query_only = 0")};
        QVERIFY(exec(readOnly[0]));
        db::Query insert;
        insert.setSql(QStringLiteral("insert into orvex.mensagem_erro_padrao (ordem, padrao, "
                                     "mensagem) values (901, 'x', 'y')"));
        // Keeps a copy of the exception beyond the catch block, so the session can be made
        // writable again before the error is translated. If the insert succeeds it stays empty and
        // the check below fails.
        std::optional<db::DatabaseError> failure;
        try {
            insert.execSQL();
        } catch (const db::DatabaseError& e) {
            failure = e;
        }
        QVERIFY(exec(readOnly[1]));
        QVERIFY(failure);
        host::TF_Erro window;
        window.Translate(nullptr, *failure);
        QCOMPARE(window.Memo1->toPlainText(), db::Mensagens::bancoSomenteLeitura());
        // The technical text must keep the driver's words, which speak of reading only, and also
        // the failed statement, recognised by its table name.
        QVERIFY2(window.sMensagemTecnica.contains(QStringLiteral("read")),
                 qPrintable(window.sMensagemTecnica));
        QVERIFY(window.sMensagemTecnica.contains(QStringLiteral("mensagem_erro_padrao")));
    }
};

QTEST_MAIN(TstErro)
#include "tst_erro.moc"
