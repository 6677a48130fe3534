#include "FakeServices.h"

#include "framework/printing/C_Preview.h"
#include "framework/printing/C_Print_Form5.h"
#include "framework/windows/FocusExit.h"
#include "host/Errors.h"
#include "host/LanguageDispatcher.h"
#include "report/Report.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using framework::TF_Print_Form5;

namespace {

// A report-options window whose "&Visualiza" previews a report and whose
// "&Imprime" runs what the test wants; Edit_A's exit handling can refuse.
struct OptionsWindow {
    TF_Print_Form5 form;
    report::Report report;
    QLineEdit* editA = new QLineEdit;
    int prints = 0;
    bool refuseExit = false;
    std::function<void()> onPrint;

    OptionsWindow() {
        editA->setObjectName(QStringLiteral("Edit_A"));
        (new QVBoxLayout(form.clientArea()))->addWidget(editA);
        framework::setOnExit(*editA, [this] {
            if (refuseExit)
                throw host::Error(QStringLiteral("Valor inválido"));
        });
        form.EventoVisualizaFilho = [this](QObject* sender) { form.Preview(sender, report); };
        form.EventoImprimeFilho = [this](QObject* sender) {
            ++prints;
            [&] { QCOMPARE(sender, form.B_Imprime); }();
            if (onPrint)
                onPrint();
        };
    }
};

} // namespace

class TstPrintForm5 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A second click while the preview of the first one is up is ignored;
    // once the preview is closed the button works again.
    void doubleClickGivesOnePreview() {
        host::FakeServices services;
        OptionsWindow w;
        int previews = 0;
        services.modal.onExec = [&](QWidget& window) {
            // Clicks only during the first preview, so that a broken guard
            // shows as extra previews rather than endless ones.
            if (qobject_cast<framework::TF_Preview*>(&window) && ++previews == 1) {
                QTest::mouseDClick(w.form.B_Visualiza, Qt::LeftButton);
                w.form.B_Visualiza->click();
            }
            return 0;
        };
        w.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));

        QTest::mouseClick(w.form.B_Visualiza, Qt::LeftButton);
        QCOMPARE(previews, 1);
        QVERIFY(!w.form.BotaoClicado);
        w.form.B_Visualiza->click();
        QCOMPARE(previews, 2);
        QVERIFY(services.messages.shown.isEmpty());
    }

    // A failing report is reported and leaves the button usable.
    void failureClearsTheGuard() {
        host::FakeServices services;
        OptionsWindow w;
        w.onPrint = [] { throw host::Error(QStringLiteral("Impressora indisponível")); };
        w.form.B_Imprime->click();
        QCOMPARE(services.messages.shown.size(), 1);
        QCOMPARE(services.messages.shown[0].text, QStringLiteral("Impressora indisponível"));
        QVERIFY(!w.form.BotaoClicado);
        w.onPrint = {};
        w.form.B_Imprime->click();
        QCOMPARE(w.prints, 2);
    }

    // The focused field's exit handling runs first; when it refuses, no
    // report is started.
    void exitHandlingRunsFirst() {
        host::FakeServices services;
        OptionsWindow w;
        w.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.editA->setFocus();
        QTRY_VERIFY(w.editA->hasFocus());
        w.refuseExit = true;
        w.form.B_Imprime->click();
        QCOMPARE(w.prints, 0);
        QCOMPARE(services.messages.shown.size(), 1);
        QVERIFY(!w.form.BotaoClicado);
        w.refuseExit = false;
        w.form.B_Imprime->click();
        QCOMPARE(w.prints, 1);
    }

    void captions_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts"); // title, Visualiza, Imprime, Sair, hint of Sair
        QTest::newRow("Portuguese")
            << 1 << QStringList{"Relatorio", "&Visualiza", "&Imprime", "&Sair", "Fechar a janela"};
        QTest::newRow("Spanish") << 2
                                 << QStringList{"Reporte", "&Ver", "&Imprime", "&Salir",
                                                "Cierre la ventana"};
        QTest::newRow("English") << 3
                                 << QStringList{"Report", "&View", "&Print", "E&xit",
                                                "Close the window"};
    }

    void captions() {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        host::LanguageDispatcher dispatcher;
        TF_Print_Form5 form;
        dispatcher.setActiveLanguage(language);
        QCoreApplication::processEvents();
        QCOMPARE((QStringList{form.windowTitle(), form.B_Visualiza->text(), form.B_Imprime->text(),
                              form.B_Sair->text(), form.B_Sair->toolTip()}),
                 texts);
        QVERIFY(form.B_Exportar->isHidden());
        QVERIFY(form.B_Envia->isHidden());
        dispatcher.setActiveLanguage(1);
    }
};

QTEST_MAIN(TstPrintForm5)
#include "tst_printform5.moc"
