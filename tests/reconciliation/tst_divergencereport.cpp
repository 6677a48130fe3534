/*
 * Drives the divergence report end to end: a database function fills the reconciliation log,
 * exportReport turns the log into a PDF, and the tests read words and their positions back from
 * that file. The PDF has a single path in m_dir, so a test reads the file before it exports again.
 * detailLines rebuilds the printed lines from the word boxes between header and footer, while the
 * logo test skips the PDF and samples one pixel of a rendered page. All tests share one database
 * session, in which company 1 is current unless a test switches it and puts it back.
 */
#include "PdfText.h"
#include "TestConnection.h"
#include "TestHostDatabase.h"
#include "WindowTexts.h"

#include "db/Query.h"
#include "reconciliation/DivergenceReport.h"
#include "reconciliation/core/ConciliacaoSql.h"
#include "report/Output.h"
#include "report/Report.h"

#include <QTemporaryDir>

#include <algorithm>

namespace {

// Fixed so that the emission stamp is comparable text: it has to print as "15/12/2026 09:05".
const QDateTime kPrinted(QDate(2026, 12, 15), QTime(9, 5));
// Millimetres from the top of the page, like the word boxes they are compared with. The header
// ends at 6.35 + 51.5 = 57.85 and the footer starts at 269.95, so a layout change that moves
// either band must be followed here.
constexpr double kTopMargin = 6.35;
constexpr double kHeaderBottom = kTopMargin + 51.5;
constexpr double kFooterTop = 297 - 19.05 - 8;

// The heading is plain text handed to the report, not looked up from the account being reconciled,
// so it stays the same for every run. codeAndName joins its two parts with a dash: "3391" and
// "Centro" print as "3391 - Centro".
const reconciliation::DivergenceHeading kHeading{
    QStringLiteral("14/12/2026"), QStringLiteral("( 01) Orvex Comércio e Serviços Ltda"),
    reconciliation::DivergenceHeading::codeAndName(QStringLiteral("237"),
                                                   QStringLiteral("Banco Bradesco")),
    reconciliation::DivergenceHeading::codeAndName(QStringLiteral("3391"),
                                                   QStringLiteral("Centro")),
    reconciliation::DivergenceHeading::codeAndName(QStringLiteral("98765-4"),
                                                   QStringLiteral("Conta Movimento"))};

// Returns the first match in the vector's order, or null. The pointer aims into `words`, so the
// vector has to outlive it and stay unchanged.
const PdfWord* findWord(const std::vector<PdfWord>& words, const QString& text) {
    const auto found =
        std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
    return found == words.end() ? nullptr : &*found;
}

} // namespace

// The divergence report over the log of a real reconciliation run on the
// demo database, read back from its PDF.
class TestDivergenceReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The order matters: the host database has to exist before a connection is bound to it, and
    // setEmpresa runs a query that relies on that connection.
    void initTestCase() {
        m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
        ORVEX_CREATE_HOST_DB(*m_host);
        m_dataBase = m_host->bindDataBase();
        setEmpresa(1);
    }

    // The connection goes before the host it was bound from; the members are declared so that
    // plain destruction keeps the same order.
    void cleanupTestCase() {
        m_dataBase.reset();
        m_host.reset();
    }

    void divergencesOfTheRun() {
        reconcile(2); // NF9001 450.00 against 430.00, deposit 000777 missing from the bank
        exportReport();
        const QString pdf = pdfFile();
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first();
        for (const char* text : {"Divergências",
                                 "Data",
                                 "14/12/2026",
                                 "Empresa",
                                 "( 01) Orvex Comércio e Serviços Ltda",
                                 "Banco",
                                 "237 - Banco Bradesco",
                                 "Agência",
                                 "3391 - Centro",
                                 "Conta Corrente",
                                 "98765-4 - Conta Movimento",
                                 "Hist. Extrato",
                                 "Doc. Extrato",
                                 "Valor Extrato",
                                 "Hist. Movimento",
                                 "Doc. Movimento",
                                 "Valor Movimento",
                                 "QUINTARA SOFTWARE",
                                 "Emissão:",
                                 "15/12/2026 09:05",
                                 "Pag.:"})
            QVERIFY2(page.contains(QString::fromUtf8(text)), text);
        // Once for the statement side and once for the movement side.
        QCOMPARE(page.count(QStringLiteral("Descrição")), 2);

        // One line per divergence, in the log's order; the missing statement
        // side stays blank and a long description wraps in its column.
        const QStringList lines = detailLines(pdf);
        // Both sides wrap at the same word, so their second halves share one printed line and read
        // "fornecedor fornecedor". Blank cells add no words, which leaves the deposit with just
        // its own four.
        QCOMPARE(lines, (QStringList{QStringLiteral("104 Pagamento a NF9001 450,00 104 Pagamento "
                                                    "a NF9001 430,00"),
                                     QStringLiteral("fornecedor fornecedor"),
                                     QStringLiteral("102 Depósito 000777 300,00")}));

        // Amounts stand under their captions' right edges.
        const auto words = pdfWords(pdf);
        // Only words whose centre lies between top and bottom count, and -1 means that none did.
        // Among the captions "Hist. Extrato", "Doc. Extrato" and "Valor Extrato" the last match
        // wins, which gives the edge of the amount column.
        const auto rightEdge = [&](const QString& text, double top, double bottom) {
            double right = -1;
            for (const PdfWord& w : words) {
                if (w.text == text && w.box.center().y() > top && w.box.center().y() < bottom)
                    right = w.box.right(); // the last one on the line
            }
            return right;
        };
        // The captions are sought between 50.35 and 57.85 mm, the first detail line between 57.85
        // and 62.35 mm. Edges may differ by less than half a millimetre.
        const double captionsTop = kTopMargin + 44;
        const double firstLine = kHeaderBottom + 4.5;
        QVERIFY(qAbs(rightEdge(QStringLiteral("450,00"), kHeaderBottom, firstLine) -
                     rightEdge(QStringLiteral("Extrato"), captionsTop, kHeaderBottom)) < 0.5);
        QVERIFY(qAbs(rightEdge(QStringLiteral("430,00"), kHeaderBottom, firstLine) -
                     rightEdge(QStringLiteral("Movimento"), captionsTop, kHeaderBottom)) < 0.5);
        // The first word that is exactly "1" must be the page number; "01)" in the company's name
        // is a different word and does not match.
        const PdfWord* pageNumber = findWord(words, QStringLiteral("1"));
        QVERIFY(pageNumber && pageNumber->box.top() > kFooterTop);
    }

    // A clean run says that nothing diverged, under the column captions.
    void runWithoutDivergencesSaysSo() {
        // The expected single line also shows that the log holds the latest run alone: rows left
        // from account 2 would be printed in its place.
        reconcile(1);
        exportReport();
        const QString pdf = pdfFile();
        QCOMPARE(pdfPages(pdf).size(), 1);
        QCOMPARE(detailLines(pdf), QStringList{QStringLiteral("Nenhuma divergência encontrada.")});
        const QString page = pdfPages(pdf).first();
        QVERIFY(page.contains(QStringLiteral("Valor Movimento")));
        QVERIFY(page.contains(QStringLiteral("QUINTARA SOFTWARE")));
    }

    // The report's words follow the session's language, each whole on its
    // line (a caption that no longer fits its column would wrap).
    void headsInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("heads");
        QTest::newRow("spanish") << 2 << QStringList{"Divergencias",     "Fecha",
                                                     "Agencia",          "Cuenta corriente",
                                                     "Hist. extracto",   "Descripción",
                                                     "Doc. extr.",       "Valor extr.",
                                                     "Hist. movimiento", "Doc. mov.",
                                                     "Valor mov."};
        QTest::newRow("english") << 3
                                 << QStringList{"Divergences",  "Date",        "Company",
                                                "Bank",         "Agency",      "Current account",
                                                "Stmt. hist.",  "Description", "Stmt. doc.",
                                                "Stmt. amount", "Mov. hist.",  "Mov. doc.",
                                                "Mov. amount"};
    }

    void headsInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, heads);
        // The run is made before the language changes, and `session` is a local so that it is
        // still alive while the report is exported.
        reconcile(2);
        windowtexts::SessionLanguage session(language);
        exportReport();
        // The pattern asks for white space or an end of the text around a caption instead of \b,
        // because captions such as "Doc. mov." end in a dot and \b does not match between a dot
        // and a space. Escaping keeps those dots literal.
        const QString page = pdfPages(pdfFile()).first();
        // Whole and apart from its neighbours: a caption wider than its box
        // runs into the next one.
        for (const QString& head : std::as_const(heads))
            QVERIFY2(page.contains(QRegularExpression(
                         QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(head)))),
                     qPrintable(head));
        // The comparison is case-sensitive and covers captions only; descriptions that come from
        // the log stay in Portuguese whatever the language.
        for (const char* portuguese : {"Divergências", "Descrição", "Conta Corrente", "Extrato"})
            QVERIFY2(!page.contains(QString::fromUtf8(portuguese)), portuguese);
    }

    // The day's accepted groups come after the divergences, one line each.
    void acceptedGroupsPrintedAfterTheLog() {
        const QStringList agrupamentos{
            QStringLiteral("Extrato 9001 = Movimentos 9001 + 9002 (150,00)"),
            QStringLiteral("Lançamentos do extrato 9002 + 9003 = Movimento "
                           "9004 (200,00)")};
        exportReport(agrupamentos);
        // No run is made here, so the log may hold rows from an earlier test. Looking at the last
        // three lines alone makes the result independent of them.
        const QStringList lines = detailLines(pdfFile());
        QCOMPARE(lines.mid(lines.size() - 3), (QStringList{QStringLiteral("Agrupamentos aceitos"),
                                                           agrupamentos[0], agrupamentos[1]}));
        // Without groups the section's title has to go too, not just its lines.
        exportReport();
        QVERIFY(!detailLines(pdfFile()).contains(QStringLiteral("Agrupamentos aceitos")));
    }

    // The logo is the session's current company's, whatever company the
    // heading names; a company without one leaves the frame blank.
    void logoOfTheSessionCompany_data() {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("company 1") << 1 << QColor(0, 51, 153);
        QTest::newRow("company 2") << 2 << QColor(153, 0, 0);
        QTest::newRow("no logo") << 3 << QColor(Qt::white);
    }

    void logoOfTheSessionCompany() {
        QFETCH(int, empresa);
        QFETCH(QColor, colour);
        setEmpresa(empresa);
        db::Query log;
        log.setSql(reconciliation::logConciliacaoSql());
        ORVEX_TRY(log.open());
        const auto report = reconciliation::createDivergenceReport(log, kHeading);
        // Rendered while the tested company is still current; the company is put back only
        // afterwards.
        const QImage page = report::pageImage(report::layoutDocument(*report), 0, 72);
        // Placed ahead of the comparison because a failing QCOMPARE leaves the function at once,
        // and the next row would then start under the wrong company.
        setEmpresa(1);
        // At 72 dots per inch a millimetre is about 2.83 dots, so the point 8.35 mm across and
        // 7.35 mm down becomes pixel (23, 20), just inside the corner of the logo's frame.
        const double dotsPerMm = 72 / 25.4;
        const QColor corner =
            page.pixelColor(int((kTopMargin + 2) * dotsPerMm), int((kTopMargin + 1) * dotsPerMm));
        // Compared as 8-bit RGB values, so the way a QColor stores its colour does not count.
        QCOMPARE(corner.rgb(), colour.rgb());
    }

private:
    // Changes the session, not a single query: the setting holds for later queries until the next
    // call.
    void setEmpresa(int empresa) {
        db::Query q;
        q.setSql(QStringLiteral("select set_empresa(:empresa) from dual"));
        q.setParam(QStringLiteral("empresa"), empresa);
        ORVEX_TRY(q.open());
    }

    // The select is run for its effect on the log, and its result is not read. The day reconciled
    // is the one before the host's today.
    void reconcile(int account) {
        db::Query q;
        q.setSql(QStringLiteral("select gera_conciliacao(:conta, :dia) from dual"));
        q.setParam(QStringLiteral("conta"), double(account));
        q.setParam(QStringLiteral("dia"), m_host->today().addDays(-1));
        ORVEX_TRY(q.open());
    }

    // The report over the log as the window reads it, written to a PDF.
    void exportReport(const QStringList& agrupamentos = {}) {
        db::Query log;
        log.setSql(reconciliation::logConciliacaoSql());
        ORVEX_TRY(log.open());
        // `log` is declared before `report` and therefore destroyed after it, so the query
        // outlives the report built on it. The print time has to be set before the export writes
        // it to the page.
        const auto report = reconciliation::createDivergenceReport(log, kHeading, agrupamentos);
        report->setPrintDateTime(kPrinted);
        report::exportPdf(*report, pdfFile());
    }

    QString pdfFile() const { return m_dir.filePath(QStringLiteral("divergencias.pdf")); }

    // The words between the header's last rule and the footer, joined by line.
    static QStringList detailLines(const QString& pdf) {
        // Words are filtered by their centre, so a box that slightly overlaps a rule still falls
        // on one side of it.
        std::vector<PdfWord> words;
        for (const PdfWord& w : pdfWords(pdf)) {
            if (w.box.center().y() > kHeaderBottom && w.box.center().y() < kFooterTop)
                words.push_back(w);
        }
        std::sort(words.begin(), words.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.top() < b.box.top(); });
        std::vector<std::vector<PdfWord>> rows;
        for (const PdfWord& w : words) {
            // A word opens a new row when its top is over 1 mm below that of the row's first word.
            // Tops of 60.0, 60.4 and 61.5 give two rows, as 0.4 stays and 1.5 does not. Measuring
            // from the first word keeps small offsets from adding up along a row.
            if (rows.empty() || w.box.top() - rows.back().front().box.top() > 1)
                rows.emplace_back();
            rows.back().push_back(w);
        }
        QStringList lines;
        // The sort by height leaves words of one row in no useful order, so each row is sorted
        // again from left to right before joining.
        for (auto& row : rows) {
            std::sort(row.begin(), row.end(), [](const PdfWord& a, const PdfWord& b) {
                return a.box.left() < b.box.left();
            });
            QStringList texts;
            for (const PdfWord& w : row)
                texts << w.text;
            lines << texts.join(QLatin1Char(' '));
        }
        return lines;
    }

    std::unique_ptr<TestHostDatabase> m_host;
    std::unique_ptr<db::Database> m_dataBase;
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

// A GUI application is needed because laying out and painting pages uses fonts.
QTEST_MAIN(TestDivergenceReport)
#include "tst_divergencereport.moc"
