/*
 * Builds each window through a stored factory and compares its texts before and after the session
 * language changes, failing when a Portuguese text is left. One test opens a new window for each
 * language, another keeps a single lookup alive through the change, and a last one checks the
 * operator combo box of a lookup. In both comparing tests the Portuguese texts are collected
 * before the SessionLanguage object is made.
 */
#include "WindowTexts.h"

#include "framework/lookup/C_FiltroGlobal2.h"
#include "framework/lookup/C_PesquisaGlobal.h"
#include "framework/lookup/C_PesquisaGlobal2.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/C_PesquisaGlobal5Report.h"
#include "framework/printing/C_Preview.h"
#include "framework/printing/C_RelatorioExportar.h"

#include <QComboBox>
#include <QTest>

#include <functional>
#include <memory>

using Open = std::function<std::unique_ptr<QWidget>()>;
// Qt must know this type before it can be a data column; addColumn and QFETCH below both depend on
// it.
Q_DECLARE_METATYPE(Open)

// The framework's own windows (lookups, filter, preview, export) opened in a
// Spanish or English session show no Portuguese caption.
class TstWindowLanguage : public QObject {
    Q_OBJECT

    template <typename Window> static Open opens() {
        // Hands back a factory, not a window, so one data row can build a window before the
        // language changes and another after it.
        return [] { return std::unique_ptr<QWidget>(std::make_unique<Window>()); };
    }

private Q_SLOTS:
    void noPortugueseLeft_data() {
        QTest::addColumn<Open>("open");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("names"); // controls that show names, the same everywhere
        const struct {
            const char* name;
            Open open;
            QStringList names;
        } windows[] = {
            {"lookup", opens<framework::TF_PesquisaGlobal5>(), {}},
            {"lookup contains first", opens<framework::TF_PesquisaGlobal2>(), {}},
            {"lookup by content", opens<framework::TF_PesquisaGlobal>(), {}},
            {"report lookup", opens<framework::TF_PesquisaGlobal5Report>(), {}},
            {"filter", opens<framework::TF_FiltroGlobal2>(), {}},
            {"preview", opens<framework::TF_Preview>(), {}},
            {"export", opens<framework::TF_RelatorioExportar>(), {"cxComboFormaExportar"}},
        };
        // Each window gets two rows, such as "export es" with language 2 and "export en" with
        // language 3.
        for (const auto& w : windows)
            for (const auto& [language, suffix] : {std::pair{2, "es"}, std::pair{3, "en"}})
                QTest::addRow("%s %s", w.name, suffix) << w.open << language << w.names;
    }
    void noPortugueseLeft() {
        QFETCH(Open, open);
        QFETCH(int, language);
        QFETCH(QStringList, names);
        // The temporary window lives until shownTexts returns and is gone before the session
        // language is set.
        const auto portuguese = windowtexts::shownTexts(*open(), names);
        windowtexts::SessionLanguage session(language);
        // A second window is built here, under the new language. Both calls take the same names,
        // so the two sets of texts stay comparable.
        const QStringList left = windowtexts::portugueseLeft(
            portuguese, windowtexts::shownTexts(*open(), names), language);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    // The lookups are made when the module loads, before the session's
    // language is known: they follow it when it comes.
    void lookupsFollowALaterLanguage_data() {
        QTest::addColumn<Open>("open");
        QTest::addColumn<int>("language");
        const struct {
            const char* name;
            Open open;
        } lookups[] = {
            {"lookup", opens<framework::TF_PesquisaGlobal5>()},
            {"lookup contains first", opens<framework::TF_PesquisaGlobal2>()},
            {"lookup by content", opens<framework::TF_PesquisaGlobal>()},
            {"report lookup", opens<framework::TF_PesquisaGlobal5Report>()},
        };
        for (const auto& l : lookups)
            for (const auto& [language, suffix] : {std::pair{2, "es"}, std::pair{3, "en"}})
                QTest::addRow("%s %s", l.name, suffix) << l.open << language;
    }
    void lookupsFollowALaterLanguage() {
        QFETCH(Open, open);
        QFETCH(int, language);
        // Unlike the test above, the same window is read before and after the change, so it has to
        // update its own texts.
        const std::unique_ptr<QWidget> lookup = open();
        const auto portuguese = windowtexts::shownTexts(*lookup);
        windowtexts::SessionLanguage session(language);
        // No event loop runs here, so posted language events would wait; this delivers them to
        // every receiver before the texts are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QStringList left =
            windowtexts::portugueseLeft(portuguese, windowtexts::shownTexts(*lookup), language);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    // The operator words read in the session's language; the search keeps
    // the operator itself.
    void lookupOperatorsShowTranslated() {
        windowtexts::SessionLanguage english(3);
        framework::TF_PesquisaGlobal5 lookup;
        // The same item holds two values: the translated text on show and the Portuguese operator
        // as its data.
        QCOMPARE(lookup.ComboBox2->itemText(2), QStringLiteral("Containing"));
        QCOMPARE(lookup.ComboBox2->itemData(2).toString(), QStringLiteral("Contendo"));
    }
};

QTEST_MAIN(TstWindowLanguage)
#include "tst_windowlanguage.moc"
