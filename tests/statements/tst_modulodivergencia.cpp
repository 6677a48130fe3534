/*
 * Runs one scenario from end to end against a module in a shared library. Each run builds a demo
 * database in which one statement amount differs, loads the library, resolves its entry points by
 * symbol name and drives its windows with simulated input. A modal window holds up the click that
 * opened it, so a timer deals with it while that click is still running. Texts of message boxes
 * pile up in one list that is compared with an empty one after each step, so an unexpected box
 * shows up as a failed comparison.
 */
#include "GuiInput.h"
#include "TestHostDatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <dlfcn.h>

// The shipped module, loaded as the host loads it: a click on a
// divergence's statement-side history opens the statement editor on that
// history's entries. Only Qt's own objects cross into the module; its
// windows are found by name.
class TstModuloDivergencia : public QObject {
    Q_OBJECT

    using DBSyncFn = void (*)(void*, void*, void*);
    using ShowFn = void (*)(void*, unsigned char);
    using LibExitFn = void (*)();

    // Released last in cleanup, after the module that was given its handle has been unloaded.
    std::unique_ptr<TestHostDatabase> m_host;
    // Null whenever no module is loaded; cleanup relies on this to decide whether there is
    // anything to shut down.
    void* m_library = nullptr;
    LibExitFn m_libExit = nullptr;
    QStringList m_mensagens; // texts of the module's message boxes

    bool exec(const QString& sql) {
        QSqlQuery q(m_host->database());
        if (q.exec(sql))
            return true;
        qWarning("%s: %s", qPrintable(q.lastError().text()), qPrintable(sql));
        return false;
    }

    // Hidden windows are passed over, so null means that no top-level window of that name is on
    // screen.
    static QWidget* janela(const QString& nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == nome)
                return w;
        return nullptr;
    }

    // Activation is asynchronous, hence the wait for the focus window; a timeout only warns, and
    // the test goes on.
    static void ativa(QWidget& w) {
        w.activateWindow();
        if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == w.windowHandle(); }))
            qWarning("%s did not become active", qPrintable(w.objectName()));
    }

    // Acts for the user on the module's modal windows while `acao` runs:
    // message boxes are noted and closed; the editor is handed to `noEditor`.
    void comModais(const std::function<void()>& acao,
                   const std::function<void(QWidget&)>& noEditor) {
        // Ticks are delivered by the event loop the modal window itself runs, which is why this
        // works while `acao` is blocked. The timer is local, so the connection and its references
        // end with this call.
        QTimer vigia;
        vigia.setInterval(20);
        connect(&vigia, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                m_mensagens << box->text();
                box->close();
            } else if (modal->objectName() == QLatin1String("F_ExtratoBancarioDetalhe")) {
                // Stopped first, because events processed inside `noEditor` would otherwise let a
                // tick hand over the same editor again.
                vigia.stop();
                noEditor(*modal);
            }
        });
        vigia.start();
        acao();
    }

private Q_SLOTS:
    void init() {
        m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
        ORVEX_CREATE_HOST_DB(*m_host);
        QVERIFY(exec(QStringLiteral("select set_empresa(1) from dual")));
        // Yesterday's deposit of account 1 on the statement differs from
        // the books, so that the day diverges.
        QVERIFY(exec(QStringLiteral("update orvex_fin.extrato_bancario_item set valor = 1600"
                                    " where documento = '000123'")));
        // RTLD_NOW resolves the module's undefined functions at load, so a missing one fails here
        // and not halfway through a test; RTLD_LOCAL keeps its symbols out of the lookups of
        // libraries loaded later.
        m_library = dlopen(ORVEX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(m_library != nullptr, dlerror());
        m_libExit = reinterpret_cast<LibExitFn>(dlsym(m_library, "LibExit"));
        QVERIFY(m_libExit != nullptr);
    }

    void cleanup() {
        // The window's code lives in the library, so it is closed before LibExit and dlclose.
        if (QWidget* w = janela(QStringLiteral("F_ConciliacaoBancaria")))
            w->close();
        if (m_library) {
            m_libExit();
            dlclose(m_library);
            m_library = nullptr;
        }
        m_host.reset();
        m_mensagens.clear();
    }

    void divergenceHistoryOpensTheEditorOnItsEntries() {
        auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(m_library, "DBSync"));
        auto mostra = reinterpret_cast<ShowFn>(dlsym(m_library, "Ex_F_ConciliacaoBancaria"));
        QVERIFY(dbSync && mostra);
        // The database handle goes in before the window is shown.
        dbSync(nullptr, m_host->handle(), nullptr);
        mostra(nullptr, 0);
        QWidget* w = janela(QStringLiteral("F_ConciliacaoBancaria"));
        QVERIFY(w);
        ativa(*w);

        auto* conta = w->findChild<QLineEdit*>(QStringLiteral("Edit_Conta"));
        QVERIFY(conta);
        conta->setFocus();
        QTest::keyClicks(conta, QStringLiteral("12345"));
        QTest::keyClick(conta, Qt::Key_Tab);
        auto* conciliar = w->findChild<QAbstractButton*>(QStringLiteral("b_conciliar"));
        QVERIFY(conciliar && conciliar->isEnabled());
        comModais([&] { QTest::mouseClick(conciliar, Qt::LeftButton); }, [](QWidget&) {});
        QCOMPARE(m_mensagens, QStringList());
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label6"))->text(),
                 QStringLiteral("Divergente"));

        QWidget* divergencias = w->findChild<QWidget*>(QStringLiteral("cxGrid1DBBandedTableView1"));
        QVERIFY(divergencias);
        auto* grade = divergencias->findChild<QTableView*>();
        QVERIFY(grade);
        const QAbstractItemModel& m = *grade->model();
        // Stays -1 when no row carries the document, which the check after the loop turns into a
        // failure; with several matches the last one counts.
        int linha = -1; // columns: history, value, document of the statement first
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.data(m.index(r, 2)).toString() == QLatin1String("000123"))
                linha = r;
        QVERIFY(linha >= 0);
        QCOMPARE(m.data(m.index(linha, 0)).toString(), QStringLiteral("102"));

        QStringList historicos;
        QString titulo;
        // The click returns only once the editor has closed, so title and entries are copied out
        // while it is open and compared afterwards. A failing QVERIFY inside the lambda would
        // leave only the lambda, with the editor still up.
        comModais([&] { gui::clickRow(*grade, linha, 0); },
                  [&](QWidget& editor) {
                      titulo = editor.windowTitle();
                      auto* itens = editor.findChild<QTableView*>(QStringLiteral("grd_Item"));
                      if (itens)
                          for (int r = 0; r < itens->model()->rowCount(); ++r)
                              historicos << itens->model()->index(r, 1).data().toString();
                      // Leaving by the button ends the modal loop and lets the click return.
                      if (auto* sair = editor.findChild<QAbstractButton*>(QStringLiteral("B_Sair")))
                          sair->click();
                  });
        QCOMPARE(m_mensagens, QStringList());
        QCOMPARE(titulo, QStringLiteral("Detalhes Lançamento de Extrato Bancário"));
        QCOMPARE(historicos, QStringList{QStringLiteral("102")});
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TstModuloDivergencia)
#include "tst_modulodivergencia.moc"
