/*
 * Lays reports out with layoutDocument and inspects the text commands on the resulting pages,
 * without drawing anything. The helpers sort a page's texts into reading order, so the tests can
 * compare plain lists of strings or check boxes against the body's limits. Most cases use
 * addFrame, whose margins leave a body of 100 mm, so the band heights chosen in a test decide
 * exactly where a page ends. The cases cover stretching memos, broken words, group headers,
 * missing rows and bands that do not fit.
 */
#include "report/Memo.h"
#include "report/MemoryRowSource.h"
#include "report/Output.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "report/TextElements.h"
#include "report/TextMeasure.h"

#include <QTest>

#include <algorithm>

using namespace report;

namespace {

// The texts of a page in reading order.
struct PlacedText {
    QString text;
    QRectF rect;
};

// Collects the text commands and sorts them by top, then by left. Commands of other kinds are
// skipped.
std::vector<PlacedText> texts(const Page& page) {
    std::vector<PlacedText> found;
    for (const Command& c : page.commands) {
        if (const auto* t = std::get_if<TextCommand>(&c))
            found.push_back({t->text, t->rect});
    }
    // Tops within 1e-9 mm count as one row, because positions reached by different sums can differ
    // in the last bits; a plain comparison could then put a memo line before the key to its left.
    // The stable sort keeps command order for texts at the same place.
    std::stable_sort(found.begin(), found.end(), [](const PlacedText& a, const PlacedText& b) {
        return a.rect.top() < b.rect.top() - 1e-9 ||
               (qAbs(a.rect.top() - b.rect.top()) <= 1e-9 && a.rect.left() < b.rect.left());
    });
    return found;
}

QStringList pageTexts(const Page& page) {
    QStringList list;
    for (const PlacedText& t : texts(page))
        list << t.text;
    return list;
}

// A sheet whose body is exactly 100 mm high: header 10, footer 10.
void addFrame(Report& r) {
    // On a sheet 297 mm high the bottom margin becomes 167, which leaves 120 mm between the
    // margins. The header takes 10 to 20, the footer 120 to 130, and the body the 100 mm between
    // them.
    r.setMargins(QMarginsF(10, 10, 10, 297 - 10 - 120));
    r.addBand(BandKind::PageHeader, 10).add<Label>(QRectF(0, 0, 50, 5), QStringLiteral("HEADER"));
    r.addBand(BandKind::PageFooter, 10).add<Label>(QRectF(0, 0, 50, 5), QStringLiteral("FOOTER"));
}

// Sheet positions in millimetres that follow from addFrame: top margin 10 plus header 10, and then
// the 100 mm of body. They have to change together with its margins and band heights.
constexpr double kBodyTop = 20;
constexpr double kFooterTop = 120;

} // namespace

class TestPagination : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stretchingBandsNeverOverlapNorLoseLines_data() {
        QTest::addColumn<QList<int>>("lineCounts");
        QTest::newRow("short rows") << QList<int>{1, 1, 2, 1, 3, 1, 1, 1, 2, 1, 1, 1, 1, 1,
                                                  1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        // At 4 mm a line the first two rows need 40 and 80 mm, more than one body holds together.
        QTest::newRow("row that needs a fresh page") << QList<int>{10, 20, 25};
        QTest::newRow("longer than a page") << QList<int>{3, 70, 1, 1};
        QTest::newRow("longer than three pages") << QList<int>{100};
        // 25 lines of 4 mm fill the 100 mm body exactly, and 26 are one line too many. This is
        // where a rounding error in the fit would show.
        QTest::newRow("exactly a page") << QList<int>{25, 25, 26};
        // A row whose memo has no text, to see that its key still prints.
        QTest::newRow("empty text") << QList<int>{0, 0, 30};
    }

    // Each row prints its key and a memo of numbered lines, 4 mm apart. In
    // reading order the pages must give every key and line exactly once,
    // all between the header and the footer.
    void stretchingBandsNeverOverlapNorLoseLines() {
        QFETCH(QList<int>, lineCounts);
        MemoryRowSource rows({QStringLiteral("KEY"), QStringLiteral("TEXT")});
        QStringList expected;
        for (int i = 0; i < lineCounts.size(); ++i) {
            QStringList lines;
            for (int j = 1; j <= lineCounts[i]; ++j)
                lines << QStringLiteral("r%1.%2").arg(i).arg(j);
            rows.addRow({QStringLiteral("R%1").arg(i), lines.join(QLatin1Char('\n'))});
            // A memo without text is expected to give one empty text rather than none, so the list
            // gets an empty string in that place.
            expected << QStringLiteral("R%1").arg(i) << (lines.isEmpty() ? QStringList{{}} : lines);
        }
        Report r;
        addFrame(r);
        Band& detail = r.addBand(BandKind::Detail, 4);
        // Key and memo share their top, and the key lies further left, so reading order gives the
        // key, then the memo's lines.
        detail.add<DataText>(QRectF(0, 0, 10, 4), QStringLiteral("KEY"));
        auto& memo = detail.add<Memo>(QRectF(20, 0, 100, 4), QStringLiteral("TEXT"));
        memo.setFont(reportFont(8));
        r.setDataSource(&rows);

        const Document document = layoutDocument(r);
        // countPages has to agree with the pages really laid out, since it gives the count
        // separately from the document.
        QCOMPARE(document.pageCount(), countPages(r));
        QStringList printed;
        for (const Page& page : document.pages) {
            const std::vector<PlacedText> placed = texts(page);
            // Guards front and back below, and states that a page carries at least its header and
            // footer.
            QVERIFY(placed.size() >= 2);
            QCOMPARE(placed.front().text, QStringLiteral("HEADER"));
            QCOMPARE(placed.back().text, QStringLiteral("FOOTER"));
            QCOMPARE(placed.back().rect.top(), kFooterTop);
            // Runs between the first and last text, which were just found to be header and footer,
            // so what remains belongs to the body.
            for (size_t i = 1; i + 1 < placed.size(); ++i) {
                const QRectF& box = placed[i].rect;
                QVERIFY2(box.top() >= kBodyTop - 1e-9 && box.bottom() <= kFooterTop + 1e-9,
                         qPrintable(placed[i].text));
                printed << placed[i].text;
            }
        }
        // One comparison over the pages in order: a lost, repeated or swapped line makes the lists
        // differ.
        QCOMPARE(printed, expected);
    }

    // A word wider than the memo is broken inside; no character is lost
    // and no line is wider than the box.
    void longWordsBreakWithoutLosingText() {
        // The word ends in "fim" so that a cut tail would be noticed among the equal letters.
        const QString word = QString(150, QLatin1Char('x')) + QStringLiteral("fim");
        Report r;
        // No field is bound and no data source set; the detail band then prints once with the
        // lines given here.
        auto& memo = r.addBand(BandKind::Detail, 5).add<Memo>(QRectF(10, 0, 30, 5));
        memo.setLines(QStringLiteral("início ") + word);
        const Document document = layoutDocument(r);
        QCOMPARE(document.pageCount(), 1);
        const std::vector<PlacedText> placed = texts(document.pages[0]);
        QVERIFY(placed.size() > 3);
        QString joined;
        TextMeasure measure;
        for (const PlacedText& t : placed) {
            // The measured width uses the memo's own font, and the 0.01 mm allows for rounding
            // against the 30 mm box.
            QVERIFY2(measure.width(t.text, memo.font()) <= 30.01, qPrintable(t.text));
            joined += t.text;
        }
        // The space after "início" is where the line breaks, and it is not printed, so the joined
        // text has none there.
        QCOMPARE(joined, QStringLiteral("início") + word);
    }

    // Group headers print before the first row and on every change of
    // their field; a change of an outer group repeats the inner header.
    void groupHeaders() {
        MemoryRowSource rows(
            {QStringLiteral("BANCO"), QStringLiteral("CONTA"), QStringLiteral("N")});
        rows.addRow({1, 10, QStringLiteral("a")});
        rows.addRow({1, 10, QStringLiteral("b")});
        rows.addRow({1, 11, QStringLiteral("c")});
        // The bank changes from 1 to 2 while the account stays 11. The inner header must print
        // again all the same, which gives the second "11" in the expected list; row c changes the
        // account alone and gives no new bank header.
        rows.addRow({2, 11, QStringLiteral("d")});
        rows.addRow({2, 11, QStringLiteral("e")});
        Report r;
        // The bank's band is added before the account's and is the outer group.
        Band& bank = r.addBand(BandKind::GroupHeader, 5);
        bank.setGroupField(QStringLiteral("BANCO"));
        bank.add<DataText>(QRectF(0, 0, 20, 5), QStringLiteral("BANCO"));
        Band& account = r.addBand(BandKind::GroupHeader, 5);
        account.setGroupField(QStringLiteral("CONTA"));
        account.add<DataText>(QRectF(0, 0, 20, 5), QStringLiteral("CONTA"));
        r.addBand(BandKind::Detail, 5).add<DataText>(QRectF(0, 0, 20, 5), QStringLiteral("N"));
        r.addBand(BandKind::Summary, 5).add<Label>(QRectF(0, 0, 20, 5), QStringLiteral("FIM"));
        r.setDataSource(&rows);

        const Document document = layoutDocument(r);
        QCOMPARE(document.pageCount(), 1);
        QCOMPARE(pageTexts(document.pages[0]),
                 (QStringList{"1", "10", "a", "b", "11", "c", "2", "11", "d", "e", "FIM"}));
    }

    // Group headers that would be the last things on a page go to the
    // next page with their first row.
    void groupHeaderKeepsWithItsFirstRow() {
        MemoryRowSource rows({QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("N")});
        // All bands here are 10 mm high: two group headers and six rows use 80 of the 100 mm. The
        // next group needs 30 mm with both headers and its row, so it moves as a whole.
        for (int i = 1; i <= 6; ++i)
            rows.addRow({QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("a%1").arg(i)});
        rows.addRow({QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("b1")});
        Report r;
        addFrame(r);
        for (const QString& field : {QStringLiteral("G"), QStringLiteral("H")}) {
            Band& group = r.addBand(BandKind::GroupHeader, 10);
            group.setGroupField(field);
            group.add<DataText>(QRectF(0, 0, 20, 5), field);
        }
        r.addBand(BandKind::Detail, 10).add<DataText>(QRectF(0, 0, 20, 5), QStringLiteral("N"));
        r.setDataSource(&rows);

        // Page 1 has 20 mm left after a6: room for "B" and a row, not for
        // "B", "y" and a row.
        const Document document = layoutDocument(r);
        QCOMPARE(document.pageCount(), 2);
        QCOMPARE(pageTexts(document.pages[0]),
                 (QStringList{"HEADER", "A", "x", "a1", "a2", "a3", "a4", "a5", "a6", "FOOTER"}));
        QCOMPARE(pageTexts(document.pages[1]), (QStringList{"HEADER", "B", "y", "b1", "FOOTER"}));
    }

    // No rows: one page with the frame, the column captions, the no-data
    // band and the summary; no source at all: the detail prints once. The
    // no-data band prints only where the source has no rows.
    void withoutRows() {
        MemoryRowSource empty({QStringLiteral("N")});
        MemoryRowSource oneRow({QStringLiteral("N")});
        oneRow.addRow({1});
        // One report serves three layouts; between them just the data source changes, so
        // differences in the output come from the source.
        Report r;
        addFrame(r);
        r.addBand(BandKind::ColumnHeader, 5)
            .add<Label>(QRectF(0, 0, 20, 5), QStringLiteral("COLS"));
        Band& group = r.addBand(BandKind::GroupHeader, 5);
        group.setGroupField(QStringLiteral("N"));
        group.add<Label>(QRectF(0, 0, 20, 5), QStringLiteral("GROUP"));
        r.addBand(BandKind::Detail, 5).add<Label>(QRectF(0, 0, 20, 5), QStringLiteral("DETAIL"));
        r.addBand(BandKind::NoData, 5).add<Label>(QRectF(0, 0, 20, 5), QStringLiteral("NONE"));
        r.addBand(BandKind::Summary, 5).add<Label>(QRectF(0, 0, 20, 5), QStringLiteral("SUMMARY"));

        r.setDataSource(&empty);
        Document document = layoutDocument(r);
        QCOMPARE(document.pageCount(), 1);
        QCOMPARE(pageTexts(document.pages[0]),
                 (QStringList{"HEADER", "COLS", "NONE", "SUMMARY", "FOOTER"}));

        // Without a source the group header prints too, although there is no field value to
        // compare, and the result equals that of a single row.
        r.setDataSource(nullptr);
        document = layoutDocument(r);
        QCOMPARE(pageTexts(document.pages[0]),
                 (QStringList{"HEADER", "COLS", "GROUP", "DETAIL", "SUMMARY", "FOOTER"}));

        r.setDataSource(&oneRow);
        document = layoutDocument(r);
        QCOMPARE(pageTexts(document.pages[0]),
                 (QStringList{"HEADER", "COLS", "GROUP", "DETAIL", "SUMMARY", "FOOTER"}));
    }

    void bandsThatCannotFitAreReported_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("height");
        // 101 mm against a body of 100 mm: no fresh page could hold the band.
        QTest::newRow("detail taller than the body") << int(BandKind::Detail) << 101.0;
        // The page header ends at 20 mm, so a caption band of 100.5 mm would reach 120.5 and pass
        // the footer's top at 120.
        QTest::newRow("headers overrun the footer") << int(BandKind::ColumnHeader) << 100.5;
    }

    void bandsThatCannotFitAreReported() {
        QFETCH(int, kind);
        QFETCH(double, height);
        Report r;
        addFrame(r);
        // The band kind travels through the table as an int and is turned back here.
        r.addBand(BandKind(kind), height).add<Label>(QRectF(0, 0, 20, 5), QStringLiteral("X"));
        QVERIFY_THROWS_EXCEPTION(ReportError, layoutDocument(r));
    }
};

// Measuring text needs fonts, so the test runs with a GUI application object and not a core one.
QTEST_MAIN(TestPagination)
#include "tst_pagination.moc"
