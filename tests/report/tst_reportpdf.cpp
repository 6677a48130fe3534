/*
 * Exports reports to PDF, or prints them to a PDF through QPrinter, and reads the files back as
 * page texts and as words with their boxes in millimetres. This checks what ends up on the paper
 * instead of the layout's own data. addFrame gives the listings a common header, caption row and
 * footer, and some position checks depend on its heights. The files go to one temporary directory
 * shared by the tests, each under its own name. The external program pdftotext has to be
 * installed, and initTestCase stops the run without it.
 */
#include "PdfText.h"

#include "report/GraphicElements.h"
#include "report/Memo.h"
#include "report/MemoryRowSource.h"
#include "report/Output.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "report/TextElements.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace report;

namespace {

// A fixed moment makes the footer predictable. The 45 seconds must not appear, as the footer's
// format ends with the minutes.
const QDateTime kPrinted(QDate(2026, 12, 15), QTime(10, 30, 45));

// Header, column captions and footer as the module's listings have them.
void addFrame(Report& r, const QString& title) {
    // The width is read once, here, so margins and orientation have to be set before this call;
    // elements placed with it do not follow a later change.
    const double width = r.contentWidth();
    // The 10 mm of this band and the 6 mm of the captions make up the 16 mm that the long memo's
    // test adds to the top margin, and the footer's 6 mm is used there as well. Change them
    // together.
    Band& header = r.addBand(BandKind::PageHeader, 10);
    auto& t = header.add<Label>(QRectF(0, 1, width, 7), title);
    t.setFont(reportFont(14, true));
    t.setAlignment(Qt::AlignRight);
    header.add<Line>(QLineF(0, 9, width, 9));

    Band& columns = r.addBand(BandKind::ColumnHeader, 6);
    columns.setColor(Qt::lightGray);
    columns.add<Label>(QRectF(2, 1, 20, 5), QStringLiteral("Código")).setFont(reportFont(9, true));
    auto& v = columns.add<Label>(QRectF(60, 1, 40, 5), QStringLiteral("Valor"));
    v.setFont(reportFont(9, true));
    v.setAlignment(Qt::AlignRight);

    Band& footer = r.addBand(BandKind::PageFooter, 6);
    footer.add<Line>(QLineF(0, 0.5, width, 0.5));
    footer.add<Label>(QRectF(0, 1, 50, 5), QStringLiteral("QUINTARA SOFTWARE"));
    footer.add<Label>(QRectF(90, 1, 20, 5), QStringLiteral("Emissão:"));
    footer.add<SystemField>(QRectF(108, 1, 40, 5), SystemValue::PrintDateTime,
                            QStringLiteral("DD/MM/YYYY HH:MM"));
    // Right-aligned in a 40 mm box that ends at the content's right edge. The total number of
    // pages must be known before this text can be printed on page 1.
    auto& page = footer.add<SystemField>(QRectF(width - 40, 1, 40, 5), SystemValue::PageOfPages);
    page.setAlignment(Qt::AlignRight);
    r.setPrintDateTime(kPrinted);
}

// "Linha 001" .. "Linha n", one per line of a memo.
QString numberedLines(int n) {
    // Numbers are padded to three digits, so 7 gives "Linha 007" and the words read back from the
    // PDF compare as plain strings.
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Linha %1").arg(i, 3, 10, QLatin1Char('0'));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestReportPdf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A failure in this function keeps the remaining tests from running, so a missing tool
        // gives one clear message instead of many failed comparisons.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed");
        QVERIFY(m_dir.isValid());
        // To look at the pages: ORVEX_KEEP_TEST_OUTPUT=1, then pdftoppm -png.
        if (qEnvironmentVariableIsSet("ORVEX_KEEP_TEST_OUTPUT")) {
            // Otherwise the directory and its files are deleted when the test object goes.
            m_dir.setAutoRemove(false);
            qInfo("PDF files kept in %s", qPrintable(m_dir.path()));
        }
    }

    void listingPrintsEveryRowWithHeadersAndFootersOnEveryPage() {
        MemoryRowSource rows({QStringLiteral("CODIGO"), QStringLiteral("VALOR"),
                              QStringLiteral("DATA"), QStringLiteral("CRIACAO")});
        const int rowCount = 130;
        // Row i is worth i times 1000.5, so row 1 prints 1.000,50 and row 130 prints 130.065,00.
        // Row 7 is the negative case with a third decimal to round. Dates start one day after 1
        // January, which makes the first 02/01/2026.
        for (int i = 1; i <= rowCount; ++i)
            rows.addRow({i, i == 7 ? -1234567.891 : i * 1000.5, QDate(2026, 1, 1).addDays(i),
                         QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6))});
        Report r;
        addFrame(r, QStringLiteral("Listagem Lançamento de Extrato Bancário"));
        Band& title = r.addBand(BandKind::Title, 8);
        title.add<Label>(QRectF(0, 1, 100, 6), QStringLiteral("Somente na primeira página"));
        Band& detail = r.addBand(BandKind::Detail, 5);
        detail.add<DataText>(QRectF(2, 0.5, 20, 4), QStringLiteral("CODIGO"));
        // The format has a part for positive and one for negative numbers; row 7 comes out as
        // "-1.234.567,89".
        auto& value = detail.add<DataText>(QRectF(60, 0.5, 40, 4), QStringLiteral("VALOR"),
                                           QStringLiteral("#,0.00;-#,0.00"));
        value.setAlignment(Qt::AlignRight);
        detail.add<DataText>(QRectF(105, 0.5, 25, 4), QStringLiteral("DATA"),
                             QStringLiteral("dd/mm/yyyy"));
        detail.add<DataText>(QRectF(135, 0.5, 40, 4), QStringLiteral("CRIACAO"),
                             QStringLiteral("DD/MM/YYYY HH:MM"));
        Band& summary = r.addBand(BandKind::Summary, 6);
        summary.add<Label>(QRectF(0, 1, 60, 5), QStringLiteral("Fim da listagem"));
        r.setDataSource(&rows);

        const QString file = m_dir.filePath(QStringLiteral("listing.pdf"));
        exportPdf(r, file);
        const QStringList pages = pdfPages(file);
        // 130 rows of 5 mm need 650 mm, more than two A4 sheets can hold.
        QVERIFY(pages.size() >= 3);
        QCOMPARE(pages.size(), countPages(r));

        QStringList codes;
        for (int p = 0; p < pages.size(); ++p) {
            const QString& text = pages[p];
            QVERIFY2(text.contains(QStringLiteral("Listagem Lançamento de Extrato Bancário")),
                     qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Código")));
            QVERIFY(text.contains(QStringLiteral("QUINTARA SOFTWARE")));
            QVERIFY(text.contains(QStringLiteral("Emissão:")));
            QVERIFY(text.contains(QStringLiteral("15/12/2026 10:30")));
            // The page's own number and the total are checked against the pages found in the file,
            // not against the layout.
            QVERIFY2(text.contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(pages.size())),
                     qPrintable(text));
            // Comparing with the condition covers both sides: the title must be on the first page
            // and absent from the others, and the same goes for the summary and the last page.
            QCOMPARE(text.contains(QStringLiteral("Somente na primeira página")), p == 0);
            QCOMPARE(text.contains(QStringLiteral("Fim da listagem")), p == pages.size() - 1);
            // Finds a detail row by a code at the start of a line followed by an amount with two
            // decimals. The multiline option lets the anchor match at each line of the page;
            // captions and footer do not start with digits and are passed over.
            static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+-?[\\d.]+,\\d\\d"),
                                                QRegularExpression::MultilineOption);
            for (auto it = row.globalMatch(text); it.hasNext();)
                codes << it.next().captured(1);
        }
        QStringList expected;
        for (int i = 1; i <= rowCount; ++i)
            expected << QString::number(i);
        // Codes are gathered page by page, so equality means that no row was lost, repeated or
        // moved at a page break.
        QCOMPARE(codes, expected);

        const QString all = pages.join(QLatin1Char('\n'));
        QVERIFY(all.contains(QStringLiteral("-1.234.567,89")));
        QVERIFY(all.contains(QStringLiteral("1.000,50")));
        QVERIFY(all.contains(QStringLiteral("130.065,00")));
        QVERIFY(all.contains(QStringLiteral("02/01/2026")));
        QVERIFY(all.contains(QStringLiteral("03/02/2026 04:05")));
        // The timestamps hold 6 seconds, and their format must leave them out.
        QVERIFY(!all.contains(QStringLiteral("04:05:06")));
    }

    // A memo longer than a page goes on below the next page's header and
    // never runs into the footer; no line is lost or printed twice.
    void memoLongerThanAPageContinuesOnTheNextPage() {
        MemoryRowSource rows({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
        // Short rows before and after the long one show that the split memo disturbs neither the
        // row above it nor the one that follows.
        rows.addRow({1, QStringLiteral("Curta")});
        rows.addRow({2, numberedLines(150)});
        rows.addRow({3, QStringLiteral("Depois")});
        Report r;
        addFrame(r, QStringLiteral("Relação Inconsistências Contabilização"));
        Band& detail = r.addBand(BandKind::Detail, 5);
        detail.add<DataText>(QRectF(2, 0.5, 10, 4), QStringLiteral("CODIGO"));
        detail.add<Memo>(QRectF(20, 0.5, 100, 4), QStringLiteral("DESCRICAO"));
        r.setDataSource(&rows);

        const QString file = m_dir.filePath(QStringLiteral("memo.pdf"));
        exportPdf(r, file);
        const std::vector<PdfWord> words = pdfWords(file);
        // Top edge of the footer on the sheet: page height less the bottom margin and the footer
        // band's 6 mm.
        const double footerTop = r.pageSize().height() - r.margins().bottom() - 6;
        const double bodyTop = r.margins().top() + 16; // page header and column captions

        QStringList lines;
        int lastPage = 0;
        double lastY = 0;
        // Stops one word early because the number is read from the word after "Linha".
        for (size_t i = 0; i + 1 < words.size(); ++i) {
            if (words[i].text != QLatin1String("Linha"))
                continue;
            const PdfWord& number = words[i + 1];
            lines << number.text;
            // The 0.1 mm allows for rounding in the coordinates read from the file. On failure the
            // message names the line, its position and its page.
            QVERIFY2(number.box.top() > bodyTop - 0.1 && number.box.bottom() < footerTop + 0.1,
                     qPrintable(QStringLiteral("%1 at %2-%3 mm on page %4")
                                    .arg(number.text)
                                    .arg(number.box.top())
                                    .arg(number.box.bottom())
                                    .arg(number.page)));
            // A line must be on a later page than the one before it or lower on the same page.
            // Starting both values at 0 lets the first line pass.
            QVERIFY(number.page > lastPage || number.box.top() > lastY);
            lastPage = number.page;
            lastY = number.box.top();
        }
        // Removing "Linha " leaves "001" to "150", the words collected above.
        QStringList expected =
            numberedLines(150).remove(QStringLiteral("Linha ")).split(QLatin1Char('\n'));
        QCOMPARE(lines, expected);
        QVERIFY(lastPage >= 3);

        const QStringList pages = pdfPages(file);
        QVERIFY(pages.first().contains(QStringLiteral("Curta")));
        // The row after the memo has to wait for its end and so prints on the last page.
        QVERIFY(pages.last().contains(QStringLiteral("Depois")));
        for (const QString& page : pages)
            QVERIFY(page.contains(QStringLiteral("Relação Inconsistências Contabilização")));
    }

    // Right-aligned values end at their box's edge; justified lines fill
    // the memo's width except the last line of each paragraph.
    void alignmentOnThePrintedPage() {
        Report r;
        r.setMargins(QMarginsF(10, 10, 10, 10));
        Band& detail = r.addBand(BandKind::Detail, 30);
        // With the left margin of 10 the box runs from 30 to 80 mm on the sheet, so the amount
        // must end at 80.
        auto& amount = detail.add<Label>(QRectF(20, 0, 50, 5), QStringLiteral("123.456,78"));
        amount.setAlignment(Qt::AlignRight);
        // The box runs from 90 to 150 mm on the sheet, which puts its centre at 120.
        auto& centred = detail.add<Label>(QRectF(80, 0, 60, 5), QStringLiteral("Centro"));
        centred.setAlignment(Qt::AlignHCenter);
        auto& memo = detail.add<Memo>(QRectF(0, 10, 80, 5));
        memo.setAlignment(Qt::AlignJustify);
        // Two paragraphs, so two lines are a paragraph's last: the one ending in "Fim." and the
        // short second paragraph.
        memo.setLines(QStringLiteral("Os lançamentos do extrato bancário são conferidos contra "
                                     "os movimentos financeiros da conta corrente no dia. "
                                     "Fim.\nSegundo parágrafo curto."));

        const QString file = m_dir.filePath(QStringLiteral("align.pdf"));
        exportPdf(r, file);
        const std::vector<PdfWord> words = pdfWords(file);
        // Gives the box of the first word with this text. A missing word gives an empty rectangle
        // at the origin, whose zeros lie far from the expected positions, so the check fails.
        const auto word = [&](const QString& text) {
            auto it = std::find_if(words.begin(), words.end(),
                                   [&](const PdfWord& w) { return w.text == text; });
            return it == words.end() ? QRectF() : it->box;
        };
        const double tolerance = 0.5;
        QVERIFY(qAbs(word(QStringLiteral("123.456,78")).right() - 80) < tolerance);
        QVERIFY(qAbs(word(QStringLiteral("Centro")).center().x() - 120) < tolerance);

        // Group the memo's words into lines by their top.
        std::map<int, std::pair<double, double>> lines; // top (0.1 mm) -> left, right
        for (const PdfWord& w : words) {
            // The labels start at 10 mm and the memo at 20 mm on the sheet; a limit of 19
            // separates them.
            if (w.box.top() < 19)
                continue;
            // The first word of a line creates its entry and later words find it, then widen its
            // span. Rounding the top to tenths of a millimetre brings words of one line to the
            // same key.
            auto [it, added] =
                lines.try_emplace(qRound(w.box.top() * 10), w.box.left(), w.box.right());
            it->second.first = std::min(it->second.first, w.box.left());
            it->second.second = std::max(it->second.second, w.box.right());
        }
        QVERIFY(lines.size() >= 4);
        int flush = 0;
        int lineNo = 0;
        // The map is ordered by top, so the lines come from the top of the memo down and the last
        // entry is its last line.
        for (const auto& [top, span] : lines) {
            ++lineNo;
            QVERIFY(qAbs(span.first - 10) < tolerance);
            // The memo is 80 mm wide from 10 mm, so a spread line ends at 90.
            if (qAbs(span.second - 90) < tolerance)
                ++flush;
            if (lineNo == int(lines.size()))
                QVERIFY2(span.second < 80, "the last line of a paragraph is not spread");
        }
        // Also fails if a paragraph's last line is spread, as the count would then be too high.
        QCOMPARE(flush, int(lines.size()) - 2); // all but each paragraph's last line
    }

    // The printer path, straight from the report and from the preview's
    // pages: the sheet's corner is the origin, whatever the printer's own
    // margins, and landscape is kept.
    void printerOutput_data() {
        QTest::addColumn<bool>("fromPreview");
        QTest::newRow("report") << false;
        QTest::newRow("preview pages") << true;
    }

    void printerOutput() {
        QFETCH(bool, fromPreview);
        Report r;
        // Orientation and margins come before contentWidth is read: 297 less 15 and 10 leaves 272
        // mm.
        r.setOrientation(QPageLayout::Landscape);
        r.setMargins(QMarginsF(15, 12, 10, 10));
        Band& header = r.addBand(BandKind::PageHeader, 8);
        header.add<Label>(QRectF(0, 0, 40, 6), QStringLiteral("Esquerda"));
        header.add<Label>(QRectF(0, 0, r.contentWidth(), 6), QStringLiteral("Direita"))
            .setAlignment(Qt::AlignRight);
        r.addBand(BandKind::PageFooter, 6)
            .add<SystemField>(QRectF(0, 0, 60, 5), SystemValue::PageOfPages);

        const QString file = m_dir.filePath(QStringLiteral("printer-%1.pdf").arg(fromPreview));
        QPrinter printer(QPrinter::HighResolution);
        // PDF output needs no real printer, and the result can be read back like an exported file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        // The two overloads are meant to give the same page: one takes a finished document, the
        // other lays out the report itself. Both rows of the table go through the same checks.
        if (fromPreview)
            print(layoutDocument(r), printer);
        else
            print(r, printer);

        const std::vector<PdfWord> words = pdfWords(file);
        const auto word = [&](const QString& text) {
            auto it = std::find_if(words.begin(), words.end(),
                                   [&](const PdfWord& w) { return w.text == text; });
            return it == words.end() ? QRectF() : it->box;
        };
        QVERIFY(qAbs(word(QStringLiteral("Esquerda")).left() - 15) < 0.5);
        // The content starts at 15 mm and is 272 mm wide, so its right edge is at 287. A shift by
        // the printer's own margins would show here and at the left edge.
        QVERIFY(qAbs(word(QStringLiteral("Direita")).right() - 287) < 0.5);
        QVERIFY(qAbs(word(QStringLiteral("Direita")).top() - 12) < 1.5);
        // value(0) gives an empty text if no page was read, so the check fails without reaching
        // past the end of the list.
        QVERIFY(pdfPages(file).value(0).contains(QStringLiteral("Página 1 de 1")));
    }

    // Failures reach the user in words; a report that cannot be laid out
    // writes no file.
    void failuresAreReported_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("message");
        // The folders in this path do not exist, so the file cannot be opened for writing.
        const QString unwritable = m_dir.filePath(QStringLiteral("missing/folder/x.pdf"));
        QTest::newRow("file cannot be written")
            << unwritable << 5.0
            << QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(unwritable);
        // 400 mm is more than the height of an A4 sheet, so the failure comes from the layout
        // although the path itself can be written.
        QTest::newRow("band taller than the page")
            << m_dir.filePath(QStringLiteral("tall.pdf")) << 400.0
            << QStringLiteral("Uma faixa do relatório não cabe na página.");
    }

    void failuresAreReported() {
        QFETCH(QString, file);
        QFETCH(double, height);
        QFETCH(QString, message);
        Report r;
        r.addBand(BandKind::Detail, height).add<Label>(QRectF(0, 0, 50, 5), QStringLiteral("x"));
        // Caught by hand because the message is compared too, beyond the fact that an error was
        // thrown.
        try {
            exportPdf(r, file);
            QFAIL("no error");
        } catch (const ReportError& e) {
            QCOMPARE(e.message(), message);
        }
        // Holds for both rows: the bad path leaves nothing behind, and the failed layout must not
        // leave an empty or partial file.
        QVERIFY(!QFile::exists(file));
    }

private:
    // Created with the test object and used by the tests for their output files; initTestCase
    // checks that it is usable.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
