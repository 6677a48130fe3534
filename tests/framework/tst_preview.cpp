/*
 * Opens the print preview over reports held in memory and works its page box, zoom list, keys and
 * print commands as a user would. withPreview puts fake services in place and calls previewReport;
 * the fake modal hook then runs the test body where the user would act, hides the window and
 * returns, so that previewReport can finish. FivePages fixes the layout, so page n holds rows 5n-4
 * to 5n, and the page and print checks count on that. The failing report sets up its own hook,
 * because it looks at the messages after the window is gone.
 */
#include "FakeServices.h"
#include "PdfText.h"

#include "framework/controls/NumEdit.h"
#include "framework/printing/C_Preview.h"
#include "framework/printing/PageViewer.h"
#include "report/MemoryRowSource.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "report/TextElements.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using framework::PageViewer;
using framework::TF_Preview;
using framework::ZoomSetting;

namespace {

// Rows in memory that count how often the report reads them from the start.
class CountingRows : public report::MemoryRowSource {
public:
    CountingRows() : MemoryRowSource({QStringLiteral("N")}) {}
    // Counts before delegating, so a new layout shows as a higher number even though the rows stay
    // the same.
    void first() override {
        ++starts;
        MemoryRowSource::first();
    }
    // Compared before and after an action, not with a fixed number.
    int starts = 0;
};

// Rows that cannot be read.
class FailingRows : public report::MemoryRowSource {
public:
    FailingRows() : MemoryRowSource({QStringLiteral("N")}) {}
    // Fails as soon as the report moves to its first row, so no page is ever completed.
    void first() override { throw report::ReportError(QStringLiteral("Falha ao ler")); }
};

// Five pages: one 50 mm detail row of "ROW n" at a time, five rows a page.
struct FivePages {
    // The report is given the address of rows, so both live in one struct and must stay in place
    // while the report is in use.
    report::Report report;
    CountingRows rows;

    FivePages() {
        // The order is left, top, right, bottom. On a sheet 297 mm high, 297 - 10 - 37 leaves 250
        // mm, exactly five bands of 50 mm. Changing a margin or the band height shifts the rows on
        // every page.
        report.setMargins(QMarginsF(10, 10, 10, 37));
        report.addBand(report::BandKind::Detail, 50)
            .add<report::DataText>(QRectF(0, 0, 60, 6), QStringLiteral("N"));
        // 25 rows at five a page make the five pages; page 2 holds rows 6 to 10 and page 3 rows 11
        // to 15.
        for (int n = 1; n <= 25; ++n)
            rows.addRow({QStringLiteral("ROW %1").arg(n)});
        report.setDataSource(&rows);
    }
};

// Shows the preview of the report on the offscreen screen and runs body
// while it is up, in place of the user; setUp prepares the fakes first.
void withPreview(report::Report& report, const std::function<void(TF_Preview&)>& body,
                 const std::function<void(host::FakeServices&)>& setUp = {}) {
    // The fakes exist before the preview opens and outlive it, and setUp changes them before any
    // code of the window runs.
    host::FakeServices services;
    if (setUp)
        setUp(services);
    int runs = 0;
    // Called in place of the modal loop. It must return for previewReport to go on, so the whole
    // test body runs inside this call.
    services.modal.onExec = [&](QWidget& window) {
        ++runs;
        auto* preview = qobject_cast<TF_Preview*>(&window);
        // QVERIFY leaves its function without a value, which the hook, returning int, cannot do.
        // The inner lambda takes that return, so after a failed check the window is still hidden
        // and the preview still ends.
        [&] {
            QVERIFY(preview);
            preview->show();
            QVERIFY(QTest::qWaitForWindowActive(preview));
            // The layout starts when the page box gets the focus, so the body waits for Executed
            // and can then count on finished pages.
            QTRY_VERIFY(preview->Executed);
            body(*preview);
        }();
        window.hide();
        return 0;
    };
    framework::previewReport(report);
    // Without this count, a preview that never opened would skip the body and the test would pass
    // unnoticed.
    QCOMPARE(runs, 1);
}

} // namespace

class TstPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The page box takes the focus first and lays the report out; further
    // focus changes do not lay it out again.
    void rendersOncePerShowing() {
        FivePages f;
        withPreview(f.report, [&](TF_Preview& p) {
            QTRY_COMPARE(QApplication::focusWidget(), p.NumEdit1);
            QCOMPARE(p.ppViewer1->pageCount(), 5);
            QCOMPARE(p.NumEdit1->Value(), 1.0);
            QCOMPARE(p.L_Status->text(), QStringLiteral("Página 1 de 5"));
            QCOMPARE(p.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
            QCOMPARE(p.ppViewer1->zoomSetting(), ZoomSetting::PageWidth);
            // Taken after the first layout, so only a further one would change it. Leaving the
            // page box and coming back gives it a second focus event, the one that must not start
            // a layout.
            const int starts = f.rows.starts;
            p.AdrockComboBox1->setFocus();
            p.NumEdit1->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), p.NumEdit1);
            QCOMPARE(f.rows.starts, starts);
            // The pop-up menu's keys work from the page box too.
            QTest::keyClick(p.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
            // Ctrl+Z moves the focus to the zoom list and Ctrl+G brings it back to the page box.
            QTRY_COMPARE(QApplication::focusWidget(), p.AdrockComboBox1);
            QTest::keyClick(p.AdrockComboBox1, Qt::Key_G, Qt::ControlModifier);
            QTRY_COMPARE(QApplication::focusWidget(), p.NumEdit1);
            // SpeedButton6 jumps to the last page and SpeedButton4 then takes 5 to 4; box, status
            // text and viewer must follow.
            p.SpeedButton6->click();
            QCOMPARE(p.NumEdit1->Value(), 5.0);
            QCOMPARE(p.L_Status->text(), QStringLiteral("Página 5 de 5"));
            p.SpeedButton4->click();
            QCOMPARE(p.ppViewer1->absolutePageNo(), 4);
        });
    }

    // Maximised by the desktop or not, the window opens at most of the
    // screen, centred; without a window manager it keeps its normal size.
    void opensAtMostOfTheScreen() {
        FivePages f;
        withPreview(f.report, [&](TF_Preview& p) {
            QVERIFY(p.isMaximized());
            const QRect screen = p.screen()->availableGeometry();
            // The geometry the window returns to when it is no longer maximised, which is the one
            // that has to fit the screen.
            const QRect normal = p.normalGeometry();
            // Printed only when a check fails, as the screen size depends on where the tests run.
            const QString sizes = QStringLiteral("%1x%2 on %3x%4")
                                      .arg(normal.width())
                                      .arg(normal.height())
                                      .arg(screen.width())
                                      .arg(screen.height());
            QVERIFY2(normal.width() >= screen.width() * 0.8, qPrintable(sizes));
            QVERIFY2(normal.height() >= screen.height() * 0.8, qPrintable(sizes));
            QVERIFY2(screen.contains(normal), qPrintable(sizes));
            // Halving odd sizes can move a centre by one pixel in each direction, hence the
            // tolerance of 2 for both together.
            QVERIFY((normal.center() - screen.center()).manhattanLength() <= 2);
        });
    }

    // At "Página Inteira" the white sheet lies on a darker desk and has a
    // visible edge: from the viewer's left side inwards come the desk, the
    // edge, then the sheet.
    void wholePageStandsOutFromTheDesk() {
        FivePages f;
        withPreview(f.report, [&](TF_Preview& p) {
            // The entry is chosen by its text, which must match the list exactly, since
            // setCurrentText ignores unknown text in a list that is not editable. At this zoom the
            // desk shows on the left of the sheet.
            p.AdrockComboBox1->setCurrentText(QStringLiteral("Página Inteira"));
            const QImage shown = p.ppViewer1->viewport()->grab().toImage();
            // Half way down, the scan to the right stays clear of the desk above and below the
            // sheet.
            const int y = shown.height() / 2;
            const QColor desk = shown.pixelColor(0, y);
            QVERIFY2(desk.lightness() < 220, qPrintable(desk.name()));
            // The first pixel that differs from the desk is the edge. The width check ends the
            // loop when no sheet is drawn, and x then fails the test below.
            int x = 0;
            while (x < shown.width() && shown.pixelColor(x, y) == desk)
                ++x;
            QVERIFY(x < shown.width() / 2);
            const QColor edge = shown.pixelColor(x, y);
            QVERIFY2(edge.lightness() < desk.lightness(), qPrintable(edge.name()));
            // Three pixels further in lies past the edge line, and the sheet is blank there
            // because the rows start behind the left margin.
            QCOMPARE(shown.pixelColor(x + 3, y), QColor(Qt::white));
        });
    }

    // A report that fails is told once; the preview stays usable and
    // empty, and is released as usual.
    void failingReport() {
        report::Report failing;
        failing.addBand(report::BandKind::Detail, 10)
            .add<report::DataText>(QRectF(0, 0, 60, 6), QStringLiteral("N"));
        FailingRows rows;
        failing.setDataSource(&rows);
        host::FakeServices services;
        // Turns null when the window is destroyed, so the last check shows that previewReport has
        // released it.
        QPointer<TF_Preview> shown;
        services.modal.onExec = [&](QWidget& window) {
            shown = qobject_cast<TF_Preview*>(&window);
            window.show();
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&window));
                QTRY_VERIFY(shown->Executed);
                // More focus changes and a page key, each a chance to lay the report out again.
                // The single message counted afterwards shows that the failure is not repeated.
                shown->AdrockComboBox1->setFocus();
                shown->NumEdit1->setFocus();
                QTest::keyClick(shown->NumEdit1, Qt::Key_End, Qt::ControlModifier);
                QCOMPARE(shown->ppViewer1->pageCount(), 0);
                QCOMPARE(shown->L_Status->text(), QStringLiteral("..."));
            }();
            window.hide();
            return 0;
        };
        framework::previewReport(failing);
        QCOMPARE(services.messages.shown.size(), 1);
        QCOMPARE(services.messages.shown[0].text, QStringLiteral("Falha ao ler"));
        QVERIFY(shown.isNull());
    }

    // The position words are turned into scroll bar values by pageBoxKeys(). A page key changes
    // the page only from the end it moves towards, as the rows from the top, the middle and the
    // bottom show.
    void pageBoxKeys_data() {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("startAt"); // top, middle or bottom of the page
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("at");

        const QKeySequence home(Qt::Key_Home), end(Qt::Key_End);
        const QKeySequence pgUp(Qt::Key_PageUp), pgDown(Qt::Key_PageDown);
        QTest::newRow("Ctrl+Home: first page")
            << 3 << "middle" << QKeySequence(Qt::CTRL | Qt::Key_Home) << 1 << "top";
        QTest::newRow("Home: top of the page") << 3 << "middle" << home << 3 << "top";
        QTest::newRow("Shift+Ctrl+Home: top of the page")
            << 3 << "middle" << QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Home) << 3 << "top";
        QTest::newRow("Ctrl+End: last page")
            << 3 << "top" << QKeySequence(Qt::CTRL | Qt::Key_End) << 5 << "top";
        QTest::newRow("End: bottom of the page") << 3 << "top" << end << 3 << "bottom";
        QTest::newRow("Page Down scrolls") << 3 << "top" << pgDown << 3 << "10 steps";
        QTest::newRow("Page Down at the bottom: next page, top")
            << 3 << "bottom" << pgDown << 4 << "top";
        // At either end of the report the key does nothing: there is no wrap from page 5 to 1 or
        // back.
        QTest::newRow("Page Down at the bottom of the last page")
            << 5 << "bottom" << pgDown << 5 << "bottom";
        QTest::newRow("Page Up at the top: previous page, bottom")
            << 3 << "top" << pgUp << 2 << "bottom";
        QTest::newRow("Page Up at the top of the first page") << 1 << "top" << pgUp << 1 << "top";
        QTest::newRow("Down: one step")
            << 3 << "top" << QKeySequence(Qt::Key_Down) << 3 << "1 step";
    }

    void pageBoxKeys() {
        QFETCH(int, startPage);
        QFETCH(QString, startAt);
        QFETCH(QKeySequence, key);
        QFETCH(int, page);
        QFETCH(QString, at);

        FivePages f;
        withPreview(f.report, [&](TF_Preview& p) {
            PageViewer& v = *p.ppViewer1;
            QScrollBar& bar = *v.verticalScrollBar();
            // With less room, ten steps would be cut off at the bottom, and "10 steps" could not
            // be told from "bottom".
            QVERIFY(bar.maximum() > 10 * bar.singleStep()); // the page is taller than the viewer
            // For "top" nothing more is set, so the test counts on gotoPage leaving the bar at 0.
            v.gotoPage(startPage);
            if (startAt == QLatin1String("middle"))
                bar.setValue(bar.maximum() / 2);
            else if (startAt == QLatin1String("bottom"))
                bar.setValue(bar.maximum());
            // The key goes to the page box, not to the viewer, so the box has to pass it on.
            QTest::keySequence(p.NumEdit1, key);

            QCOMPARE(v.absolutePageNo(), page);
            QCOMPARE(p.NumEdit1->Value(), double(page));
            // Worked out after the key, so "bottom" is that of the page now shown. A word not
            // listed here counts as one step.
            const int expected = at == QLatin1String("top")        ? 0
                                 : at == QLatin1String("bottom")   ? bar.maximum()
                                 : at == QLatin1String("10 steps") ? 10 * bar.singleStep()
                                                                   : bar.singleStep();
            QCOMPARE(bar.value(), expected);
        });
    }

    // Typing a page number: Enter or leaving the box goes there; numbers
    // past the end go to the last page.
    void typedPage() {
        FivePages f;
        withPreview(f.report, [&](TF_Preview& p) {
            QTRY_COMPARE(QApplication::focusWidget(), p.NumEdit1);
            // Selected first, so the 3 replaces the page number 1 instead of being added to it.
            p.NumEdit1->selectAll();
            QTest::keyClicks(p.NumEdit1, QStringLiteral("3"));
            QTest::keyClick(p.NumEdit1, Qt::Key_Return);
            QCOMPARE(p.ppViewer1->absolutePageNo(), 3);

            p.NumEdit1->selectAll();
            QTest::keyClicks(p.NumEdit1, QStringLiteral("9"));
            // Moving the focus away is the second way to confirm. The 9 is past the last page, so
            // the viewer goes to 5 and the box is corrected to 5 as well.
            p.AdrockComboBox1->setFocus();
            QTRY_COMPARE(p.ppViewer1->absolutePageNo(), 5);
            QCOMPARE(p.NumEdit1->Value(), 5.0);
        });
    }

    // The percentage is 0 in the rows whose setting does not use one; the test reads it only for
    // ZoomSetting::Percentage.
    void zoomList_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("percentage");
        QTest::newRow("whole page") << "Página Inteira" << int(ZoomSetting::WholePage) << 0;
        QTest::newRow("normal size") << "Tamanho Normal" << int(ZoomSetting::Percentage) << 100;
        QTest::newRow("10%") << "10%" << int(ZoomSetting::Percentage) << 10;
        QTest::newRow("150%") << "150%" << int(ZoomSetting::Percentage) << 150;
        QTest::newRow("page width") << "Largura da Página" << int(ZoomSetting::PageWidth) << 0;
    }

    // A choice in the zoom list scales the page and gives the focus back to
    // the page box.
    void zoomList() {
        QFETCH(QString, entry);
        QFETCH(int, setting);
        QFETCH(int, percentage);

        FivePages f;
        withPreview(f.report, [&](TF_Preview& p) {
            PageViewer& v = *p.ppViewer1;
            if (entry == QStringLiteral("Largura da Página"))
                p.AdrockComboBox1->setCurrentIndex(1); // so that choosing it is a change
            // The list must hold the focus first, or its return to the page box would prove
            // nothing.
            p.AdrockComboBox1->setFocus();
            p.AdrockComboBox1->setCurrentText(entry);
            QCOMPARE(int(v.zoomSetting()), setting);
            QTRY_COMPARE(QApplication::focusWidget(), p.NumEdit1);

            // The space left for the sheet: the viewport less the dead space on both sides. The
            // sheet is the page size in millimetres times the scale in pixels per millimetre.
            const QSize room = v.viewport()->size() - QSize(2 * v.deadSpace(), 2 * v.deadSpace());
            const QSizeF sheet = v.document().pageSize * v.scale();
            switch (ZoomSetting(setting)) {
            case ZoomSetting::PageWidth:
                QCOMPARE(qRound(sheet.width()), room.width());
                break;
            case ZoomSetting::WholePage:
                // The height sets the scale here, so it must fill the room to the pixel, while the
                // width only has to fit, with half a pixel for rounding.
                QVERIFY(sheet.width() <= room.width() + 0.5);
                QCOMPARE(qRound(sheet.height()), room.height());
                break;
            case ZoomSetting::Percentage:
                QCOMPARE(v.zoomPercentage(), percentage);
                // An inch is 25.4 mm, so at 96 dpi 100% is 96 / 25.4 = 3.78 pixels per millimetre,
                // and 150% is 5.67.
                QCOMPARE(v.scale(), percentage / 100.0 * v.logicalDpiX() / 25.4);
                break;
            }
        });
    }

    // Printing asks for the printer and prints the chosen pages, numbered
    // as in the whole report; a cancelled dialog prints nothing.
    void printsChosenPages() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("printed.pdf"));
        bool accept = false;
        QList<int> asked;
        FivePages f;
        withPreview(
            f.report,
            [&](TF_Preview& p) {
                // The first request is cancelled, yet the preview has already offered its 5 pages
                // to the dialog.
                p.B_Imprime->click();
                QCOMPARE(asked, QList<int>{5});
                QVERIFY(!QFile::exists(file));
                accept = true;
                // The menu entry takes the same way as the button, this time with the dialog
                // accepted.
                p.Imprime1->trigger();
                QCOMPARE(asked, (QList<int>{5, 5}));
            },
            [&](host::FakeServices& fakes) {
                fakes.printers.onChoose = [&](QPrinter& printer, int pageCount) {
                    asked.append(pageCount);
                    // The file is set up even when the dialog is cancelled, so printing in spite
                    // of the cancel would leave a file and fail the check above.
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(file);
                    printer.setPrintRange(QPrinter::PageRange);
                    printer.setFromTo(2, 3);
                    return accept;
                };
            });
        const QStringList pages = pdfPages(file);
        QCOMPARE(pages.size(), 2);
        // Page 2 starts at row 6. The row tested as absent is 5, because contains() matches parts
        // of words and "ROW 1" would also be found in "ROW 10".
        QVERIFY2(pages[0].contains(QStringLiteral("ROW 6")) &&
                     !pages[0].contains(QStringLiteral("ROW 5")),
                 qPrintable(pages[0]));
        // Page 3 ends at row 15. Finding it on the second printed page shows that the rows run on
        // as in the whole report.
        QVERIFY2(pages[1].contains(QStringLiteral("ROW 15")) &&
                     !pages[1].contains(QStringLiteral("ROW 16")),
                 qPrintable(pages[1]));
    }
};

QTEST_MAIN(TstPreview)
#include "tst_preview.moc"
