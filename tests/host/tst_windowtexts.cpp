/*
 * Checks the reader of window captions from both sides: a real translated window must leave no
 * Portuguese text, and a hand-built widget must have its untranslated captions reported. Each test
 * reads a Portuguese window and a second one with shownTexts, then asks portugueseLeft what stayed
 * the same or is still Portuguese.
 */
#include "WindowTexts.h"

#include "host/U_Erro.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

// The reader of a window's captions that the windows' language tests share.
class TstWindowTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void translatedWindowLeavesNothing_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("spanish") << 2;
        QTest::newRow("english") << 3;
    }
    void translatedWindowLeavesNothing() {
        QFETCH(int, language);
        const auto portuguese = windowtexts::shownTexts(host::TF_Erro());
        // An empty first reading would let the comparison below pass without checking a single
        // caption.
        QVERIFY(!portuguese.isEmpty());
        // Declared after the Portuguese reading and before the window, so that the window is built
        // and read while this object is alive.
        windowtexts::SessionLanguage session(language);
        host::TF_Erro window;
        QCOMPARE(windowtexts::portugueseLeft(portuguese, windowtexts::shownTexts(window), language),
                 QStringList());
    }

    // Captions never marked, a translated source set at run time, column
    // titles and menus are found; data, words kept and figures pass.
    void findsWhatStaysPortuguese() {
        // The two calls differ only in shownLater: "x", then "Fechar". The button must be reported
        // although "Fechar" does not occur in the first reading.
        const auto build = [](const QString& shownLater) {
            auto w = std::make_unique<QWidget>();
            w->setWindowTitle(QStringLiteral("Janela sem tradução"));
            auto* layout = new QVBoxLayout(w.get());
            auto* caption = new QLabel(QStringLiteral("&Conta:"), w.get());
            caption->setObjectName(QStringLiteral("L_Conta"));
            auto* data = new QLabel(QStringLiteral("Banco do Brasil"), w.get());
            data->setObjectName(QStringLiteral("L_Banco"));
            auto* figure = new QLabel(QStringLiteral("1.234,56"), w.get());
            auto* later = new QPushButton(shownLater, w.get());
            later->setObjectName(QStringLiteral("B_Later"));
            auto* grid = new QTableWidget(0, 2, w.get());
            grid->setObjectName(QStringLiteral("DBGrid1"));
            grid->setHorizontalHeaderLabels({QStringLiteral("Histórico"), QStringLiteral("ID")});
            grid->setColumnHidden(1, true);
            auto* menu = new QAction(QStringLiteral("&Imprimir"), w.get());
            w->addAction(menu);
            for (QWidget* c : std::initializer_list<QWidget*>{caption, data, figure, later, grid})
                layout->addWidget(c);
            return w;
        };
        const auto portuguese = windowtexts::shownTexts(*build(QStringLiteral("x")));
        // L_Banco is named here, and its unchanged text is absent from the expected list.
        const auto spanish =
            windowtexts::shownTexts(*build(QStringLiteral("Fechar")), {QStringLiteral("L_Banco")});
        QStringList left = windowtexts::portugueseLeft(portuguese, spanish, 2);
        left.sort();
        // Mnemonics are gone, so "&Conta:" is expected as "Conta:". The action also appears with
        // its tool tip, which Qt derives from its text.
        QCOMPARE(left, QStringList({QStringLiteral(".windowTitle: Janela sem tradução"),
                                    QStringLiteral("/action0:.text: Imprimir"),
                                    QStringLiteral("/action0:.toolTip: Imprimir"),
                                    QStringLiteral("B_Later.text: Fechar"),
                                    QStringLiteral("DBGrid1.column0: Histórico"),
                                    QStringLiteral("L_Conta.text: Conta:")}));
    }
};

QTEST_MAIN(TstWindowTexts)
#include "tst_windowtexts.moc"
