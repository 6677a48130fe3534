/*
 * Checks that a change of the session's language reaches windows already open as well as Qt's own
 * texts. Two routes are exercised: a language number given to a LanguageDispatcher, and a section
 * of an ini file picked by a ToolkitLocalizer. Results are read back from a window's captions or
 * through QCoreApplication::translate(), whose translators are shared by the whole application.
 * For that reason the tests keep their dispatchers, localizers and modules local, so that none
 * outlives its test.
 */
#include "host/LanguageDispatcher.h"
#include "host/ToolkitLocalizer.h"
#include "host/U_Datamodule_Library.h"
#include "host/U_Erro.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TstLanguage : public QObject {
    Q_OBJECT
private:
    // The QFile closes, and so flushes, as the function returns, so a reader of the path finds the
    // whole content. An empty path means the file could not be opened. The file lasts only as long
    // as the caller's dir.
    static QString writeIni(const QTemporaryDir& dir, const QByteArray& content) {
        const QString path = dir.filePath(QStringLiteral("traducaodevexpress.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(content);
        return path;
    }
    // Asks the installed translators; with none that knows the text, the source word "Cancel"
    // itself comes back.
    static QString cancelText() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

private Q_SLOTS:
    void switchingRetranslatesOpenWindows_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("active");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("copy");
        QTest::newRow("english") << 3 << 3 << "Message"
                                 << "Copy technical information";
        QTest::newRow("spanish") << 2 << 2 << "Mensaje"
                                 << "Copiar información técnica";
        QTest::newRow("portuguese") << 1 << 1 << "Mensagem"
                                    << "Copiar informações técnicas";
        // A number outside the known languages falls back to 1, Portuguese, without an error.
        QTest::newRow("unknown number") << 7 << 1 << "Mensagem"
                                        << "Copiar informações técnicas";
    }
    void switchingRetranslatesOpenWindows() {
        QFETCH(int, language);
        QFETCH(int, active);
        QFETCH(QString, caption);
        QFETCH(QString, copy);
        host::LanguageDispatcher dispatcher;
        host::TF_Erro window;
        // Every row must make a real change, or stale texts could pass. Row 3 starts from 2 and
        // the others from 3, so 7 ending at 1 is a fallback and not the former language kept.
        dispatcher.setActiveLanguage(language == 3 ? 2 : 3); // start elsewhere
        dispatcher.setActiveLanguage(language);
        // Change events posted to the window are delivered here, before its texts are read.
        QCoreApplication::processEvents();
        QCOMPARE(dispatcher.activeLanguage(), active);
        QCOMPARE(window.windowTitle(), caption);
        QCOMPARE(window.Copiarinformaestcnicas1->text(), copy);
    }

    void localizerPicksPositionOneClampedToTheFile_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("language");
        // Positions count from 0, so index 1 is the second section, es.
        QTest::newRow("three") << QByteArray("[pt_BR]\nx=1\n[es]\n[en]\n") << "es";
        // With a single section, index 1 is clamped to 0 and still gives es.
        QTest::newRow("single") << QByteArray("; only one\n[es]\ncxSDateToday=Hoy\n") << "es";
        // Sections may also be named by Windows language numbers: 3082, at position 1, reads as
        // es.
        QTest::newRow("windows codes") << QByteArray("[1046]\n[3082]\n") << "es";
    }
    void localizerPicksPositionOneClampedToTheFile() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, language);
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_es.qm")))
            QSKIP("Qt's Spanish translation is not installed");
        QTemporaryDir dir;
        host::ToolkitLocalizer localizer;
        QVERIFY(localizer.loadFromFile(writeIni(dir, ini)));
        localizer.setLanguageIndex(1);
        QCOMPARE(localizer.language(), language);
        // Switching off must bring back whatever was shown before, so that text is recorded and
        // not assumed.
        const QString before = cancelText();
        localizer.setActive(true);
        QVERIFY(localizer.isActive());
        QCOMPARE(cancelText(), QStringLiteral("Cancelar"));
        localizer.setActive(false);
        QCOMPARE(cancelText(), before);
    }

    // Without a translation file, Qt's own texts (standard buttons, calendar,
    // print dialog) follow the session's language, Portuguese from the start.
    void qtTextsFollowTheSessionLanguage() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_pt_BR.qm")))
            QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
        const auto saveText = [] { return QCoreApplication::translate("QPlatformTheme", "Save"); };
        {
            host::TDataModule_Library module;
            QVERIFY(!module.cxLocalizer->isActive());
            QCOMPARE(saveText(), QStringLiteral("Salvar"));
            QCOMPARE(QCoreApplication::translate("QPrintDialog", "Even Pages"),
                     QStringLiteral("Páginas pares"));
            module.siLangDispatcher_Main->setActiveLanguage(2);
            QCOMPARE(saveText(), QStringLiteral("Guardar"));
            module.siLangDispatcher_Main->setActiveLanguage(3);
            QCOMPARE(saveText(), QStringLiteral("Save"));
            module.siLangDispatcher_Main->setActiveLanguage(1);
            QCOMPARE(saveText(), QStringLiteral("Salvar"));
        }
        QCOMPARE(saveText(), QStringLiteral("Save")); // gone with the data module
    }

    void localizerWithoutLanguagesStaysInactive() {
        QTemporaryDir dir;
        host::ToolkitLocalizer localizer;
        // A readable file without sections still loads; it only leaves nothing to activate. A file
        // that does not exist is what makes loading fail.
        QVERIFY(localizer.loadFromFile(writeIni(dir, "; nothing\n")));
        localizer.setLanguageIndex(1);
        localizer.setActive(true);
        QVERIFY(!localizer.isActive());
        QVERIFY(!localizer.loadFromFile(dir.filePath(QStringLiteral("missing.ini"))));
    }
};

QTEST_MAIN(TstLanguage)
#include "tst_language.moc"
