/*
 * Builds listings from grids over a 70-row table and checks them at three stages: the band
 * elements in memory, the words and pages of an exported PDF, and the texts a print preview shows.
 * The table, the open query and its data source are made once in initTestCase and shared by the
 * tests, which each create their own grid and listing. Column captions C1, C2 and so on identify
 * which columns survived and in what order. The selected company is session state as well, so a
 * test that changes it has to put it back.
 */
#include "FakeServices.h"
#include "PdfText.h"
#include "PreviewTexts.h"
#include "TestHostDatabase.h"

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/controls/BandedGridView.h"
#include "framework/controls/DBGrid.h"
#include "framework/printing/C_Listagem5.h"
#include "framework/printing/C_Preview.h"
#include "framework/printing/PageViewer.h"
#include "framework/windows/C_EntryGrid5.h"
#include "report/Band.h"
#include "report/GraphicElements.h"
#include "report/Output.h"
#include "report/TextElements.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The page test relies on this number: the listing must run to exactly two pages, with row 70 on
// the second.
constexpr int kRows = 70; // two portrait pages

// Columns C1..Cn over the table's fields in turn, each `width` pixels wide.
QList<framework::GridViewColumn> columns(int count, int width) {
    // The fields repeat when count exceeds four: column 5 shows ID again but is captioned C5, so
    // the captions stay distinct.
    static const QStringList fields{QStringLiteral("ID"), QStringLiteral("NOME"),
                                    QStringLiteral("VALOR"), QStringLiteral("DIA")};
    QList<framework::GridViewColumn> result;
    for (int i = 0; i < count; ++i)
        result.append(framework::viewColumn(QString(), fields.at(i % fields.size()),
                                            QStringLiteral("C%1").arg(i + 1), width));
    return result;
}

// The cast is to a reference, so a header element that is not a Label throws instead of being
// skipped.
QStringList captions(const framework::TF_Listagem5& listagem) {
    QStringList result;
    for (const auto& element : listagem.ColumnHeaderBand1->elements())
        result.append(dynamic_cast<const report::Label&>(*element).caption());
    return result;
}

// A small list window for the print button test. Its query reads four fields but its grid shows
// two, so the preview can prove that the listing follows the grid and not the query.
class List : public framework::TF_EntryGrid5 {
public:
    List() {
        MainTable->setSql(QStringLiteral("select id, nome, valor, dia from listagem order by id"));
        Grid = new framework::DBGrid(clientArea());
        Grid->setDataSource(DS_MainTable);
        Grid->setColumns(
            {framework::viewColumn(QString(), QStringLiteral("ID"), QStringLiteral("Código"), 60),
             framework::viewColumn(QString(), QStringLiteral("NOME"), QStringLiteral("Nome"),
                                   200)});
        (new QVBoxLayout(clientArea()))->addWidget(Grid);
    }
};

} // namespace

class TstListagem : public QObject {
    Q_OBJECT
private:
    // Declared first and so destroyed last, after the objects that work on its database.
    TestHostDatabase m_host{TestHostDatabase::Content::Demo};
    std::unique_ptr<db::Database> m_dataBase;
    std::unique_ptr<db::Query> m_query;
    std::unique_ptr<db::DataSource> m_source;
    QTemporaryDir m_dir;

    // Logs the database error with the statement and returns false, so that the QVERIFY around a
    // call fails with the cause already in the output.
    bool exec(const QString& sql) {
        QSqlQuery query(m_host.database());
        if (query.exec(sql))
            return true;
        qWarning("%s\n%s", qPrintable(query.lastError().text()), qPrintable(sql));
        return false;
    }

    // Each call writes to the same path in the temporary folder, so a PDF must be read before the
    // next one is exported.
    QString pdf(const framework::TF_Listagem5& listagem) {
        const QString file = m_dir.filePath(QStringLiteral("listagem.pdf"));
        report::exportPdf(listagem.report(), file);
        return file;
    }

private Q_SLOTS:
    void initTestCase() {
        ORVEX_CREATE_HOST_DB(m_host);
        m_dataBase = m_host.bindDataBase();
        QVERIFY(exec(QStringLiteral("create table listagem (id integer primary key, nome "
                                    "varchar(40), valor numeric(15,2), dia date)")));
        // Row 1 gets 1000.5 and 2026-01-02, row 70 gets 70000.5 and 2026-01-15. The remainder by
        // 28 plus 1 keeps the day between 01 and 28, and the zero padding keeps it at two digits.
        for (int id = 1; id <= kRows; ++id)
            QVERIFY(exec(QStringLiteral("insert into listagem values (%1, 'Nome %1', %2, "
                                        "'2026-01-%3')")
                             .arg(id)
                             .arg(id * 1000 + 0.5)
                             .arg(id % 28 + 1, 2, 10, QLatin1Char('0'))));
        QVERIFY(exec(QStringLiteral("select set_empresa(1) from dual")));
        m_query = std::make_unique<db::Query>();
        m_query->setSql(QStringLiteral("select id, nome, valor, dia from listagem order by id"));
        m_query->open();
        m_source = std::make_unique<db::DataSource>();
        m_source->setDataSet(m_query.get());
    }
    void cleanupTestCase() {
        // Released in the reverse of the order they were made: the source points at the query, and
        // the query was opened while the database was bound.
        m_source.reset();
        m_query.reset();
        m_dataBase.reset();
    }

    // 96 pixels an inch: a portrait page holds 718 pixels of columns, a
    // landscape one 1046.
    void orientationAndDroppedColumns_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("kept");
        // 7 x 100 = 700 pixels, within the 718 of a portrait page.
        QTest::newRow("fits in portrait") << 7 << 100 << false << 7;
        // 800 pixels pass 718 but stay under 1046, so the page turns and no column is lost.
        QTest::newRow("wider than portrait") << 8 << 100 << true << 8;
        // 1300 pixels pass even the landscape width. Ten columns end at 1000, an eleventh would
        // end at 1100, so three are dropped.
        QTest::newRow("wider than landscape") << 13 << 100 << true << 10;
    }
    void orientationAndDroppedColumns() {
        QFETCH(int, count);
        QFETCH(int, width);
        QFETCH(bool, landscape);
        QFETCH(int, kept);
        framework::DBGrid grid;
        grid.setDataSource(m_source.get());
        grid.setColumns(columns(count, width));
        framework::TF_Listagem5 listagem;
        listagem.CriaRelatorio(grid);

        QStringList expected;
        for (int i = 1; i <= kept; ++i)
            expected.append(QStringLiteral("C%1").arg(i));
        QCOMPARE(captions(listagem), expected);
        QCOMPARE(listagem.report().orientation(),
                 landscape ? QPageLayout::Landscape : QPageLayout::Portrait);

        // The same captions are looked for on paper. The limits to page 1, an initial C and a top
        // edge under 40 keep the column header and leave out words further down the page.
        const std::vector<PdfWord> words = pdfWords(pdf(listagem));
        QStringList printed;
        double pageNumberRight = 0;
        for (const PdfWord& word : words) {
            if (word.page == 1 && word.text.startsWith(QLatin1Char('C')) && word.box.top() < 40)
                printed.append(word.text);
            if (word.page == 1 && word.text == QStringLiteral("Página:"))
                pageNumberRight = word.box.right();
        }
        QCOMPARE(printed, expected);
        // The date and page number follow the page's right-hand margin.
        const double pageWidth = landscape ? 297 : 210;
        // The accepted range is 165 to 200 on a portrait page and 252 to 287 on a landscape one,
        // so a label left at its portrait place fails on a turned page. If the label is not found
        // at all, the value stays 0 and fails too.
        QVERIFY2(pageNumberRight > pageWidth - 45 && pageNumberRight < pageWidth - 10,
                 qPrintable(QString::number(pageNumberRight)));
    }

    void printsTitleValuesAndPageNumbers() {
        framework::DBGrid grid;
        grid.setDataSource(m_source.get());
        QList<framework::GridViewColumn> view = columns(4, 120);
        // Positions 2 and 3 are VALOR and DIA, from the field order in columns().
        view[2].displayFormat = QStringLiteral("#,0.00");
        view[3].displayFormat = QStringLiteral("dd/mm/yyyy");
        grid.setColumns(view);
        framework::TF_Listagem5 listagem;
        listagem.CriaRelatorio(grid);
        // Set after the listing is built, which also shows that a late title still reaches the
        // printed pages.
        listagem.setTitulo(QStringLiteral("Listagem Lançamentos"));

        const QStringList pages = pdfPages(pdf(listagem));
        QCOMPARE(pages.size(), 2);
        // The title, company name, issue date label and page number must be repeated on both
        // pages, not just on the first.
        for (int page = 0; page < pages.size(); ++page) {
            const QString& text = pages.at(page);
            QVERIFY(text.contains(QStringLiteral("Listagem Lançamentos")));
            QVERIFY(text.contains(QStringLiteral("QUINTARA SOFTWARE")));
            QVERIFY(text.contains(QStringLiteral("Emissão:")));
            // The word boundary stops page 1 from matching a number such as 10, and the space
            // between label and number may be of any length.
            QVERIFY2(
                text.contains(QRegularExpression(QStringLiteral("Página:\\s+%1\\b").arg(page + 1))),
                qPrintable(text));
        }
        // Row 1 holds 1000.5 and day 1 % 28 + 1 = 2, printed here with a point for thousands and a
        // comma for decimals.
        QVERIFY(pages.at(0).contains(QStringLiteral("1.000,50")));
        QVERIFY(pages.at(0).contains(QStringLiteral("02/01/2026")));
        QVERIFY(pages.at(1).contains(QStringLiteral("70.000,50")));
    }

    // Numbers stand right in every listing; table views right-align texts too.
    void alignmentByFieldType_data() {
        QTest::addColumn<bool>("tableView");
        QTest::addColumn<QList<bool>>("right"); // ID, NOME, VALOR
        QTest::newRow("data grid") << false << QList<bool>{true, false, true};
        QTest::newRow("table view") << true << QList<bool>{true, true, true};
    }
    void alignmentByFieldType() {
        QFETCH(bool, tableView);
        QFETCH(QList<bool>, right);
        framework::DBGrid grid;
        grid.setDataSource(m_source.get());
        grid.setColumns(columns(3, 100));
        framework::TF_Listagem5 listagem;
        if (tableView)
            listagem.CriaRelatorio_2(grid);
        else
            listagem.CriaRelatorio(grid);
        const auto& header = listagem.ColumnHeaderBand1->elements();
        const auto& detail = listagem.DetailBand1->elements();
        // Checked before the loop, because a failed comparison leaves the test and so protects the
        // index access below.
        QCOMPARE(int(detail.size()), 3);
        for (int i = 0; i < 3; ++i) {
            const auto& text = dynamic_cast<const report::DataText&>(*detail.at(i));
            const auto& label = dynamic_cast<const report::Label&>(*header.at(i));
            // Tests the one flag, as the alignment may carry a vertical part as well. The whole
            // value is then compared between header and detail, so a caption always sits over its
            // column.
            QCOMPARE(bool(text.alignment() & Qt::AlignRight), right.at(i));
            QCOMPARE(label.alignment(), text.alignment());
            QCOMPARE(label.rect().left(), text.rect().left());
        }
    }

    void bandedViewListsItsVisibleColumns() {
        framework::BandedGridView view;
        view.grid().setDataSource(m_source.get());
        view.setColumns(columns(3, 100));
        // Index 1 is C2, counted from 0.
        view.grid().setColumnHidden(1, true);
        framework::TF_Listagem5 listagem;
        listagem.CriaRelatorio_3(view);
        QCOMPARE(captions(listagem), (QStringList{QStringLiteral("C1"), QStringLiteral("C3")}));
        // C1 is 100 pixels wide, so C3 must start at 100. Had the hidden column kept its room, C3
        // would start at 200, far outside the 1 mm tolerance.
        const auto& detail = listagem.DetailBand1->elements();
        // The third column takes the place of the hidden one.
        QVERIFY(qAbs(detail.at(1)->rect().left() - framework::pixelsToMm(100)) < 1);
    }

    // With no data source the build must still return normally, leaving an empty detail band and a
    // report without data.
    void gridWithoutQueryBuildsNoColumns() {
        framework::DBGrid grid;
        framework::TF_Listagem5 listagem;
        listagem.CriaRelatorio(grid);
        QVERIFY(listagem.DetailBand1->elements().empty());
        QVERIFY(!listagem.report().dataSource());
    }

    // Loaded once per report: a later change of company does not reload it;
    // a company without a logo leaves the picture empty.
    void logoLoadedOnce() {
        framework::TF_Listagem5 listagem;
        listagem.CarregaLogotipo();
        QVERIFY(!listagem.QRImage1->picture().isNull());
        QVERIFY(exec(QStringLiteral("select set_empresa(3) from dual")));
        listagem.CarregaLogotipo();
        QVERIFY(!listagem.QRImage1->picture().isNull());
        framework::TF_Listagem5 other;
        other.CarregaLogotipo();
        // The loaded flag is set although the picture is empty: it records that loading was done,
        // not that a logo was found.
        QVERIFY(other.logotipoCarregado());
        QVERIFY(other.QRImage1->picture().isNull());
        // Puts back the company chosen in initTestCase for the tests that follow.
        QVERIFY(exec(QStringLiteral("select set_empresa(1) from dual")));
    }

    // "&Imprime" of a list window previews the listing of its grid under
    // "Listagem " and the window's caption, and leaves the list on its row.
    void printButtonPreviewsTheListing() {
        host::FakeServices fakes;
        PreviewPage page;
        // Takes the place of the modal loop, so the preview is read while its window exists; page
        // holds the copy used after the click returns.
        fakes.modal.onExec = [&](QWidget& window) {
            page = previewPage(window);
            return 0;
        };
        List list;
        list.setWindowTitle(QStringLiteral("Itens"));
        list.show();
        // Moves off the first row, so that the last check can tell a restored position from a
        // rewound one.
        list.MainTable->setRecNo(3);
        list.B_Print->click();
        QCOMPARE(fakes.modal.shown, QStringList{QStringLiteral("F_Preview")});
        // Portrait A4 in millimetres: the two columns need 60 + 200 = 260 pixels.
        QCOMPARE(page.pageSize, QSizeF(210, 297));
        const QStringList& texts = page.texts;
        // Each expected text must equal a whole entry of the list, so "Nome 3" cannot satisfy the
        // check for "Nome".
        for (const QString& expected :
             {QStringLiteral("Listagem Itens"), QStringLiteral("Código"), QStringLiteral("Nome"),
              QStringLiteral("Nome 3"), QStringLiteral("QUINTARA SOFTWARE")})
            QVERIFY2(texts.contains(expected), qPrintable(expected));
        QVERIFY(!texts.contains(QStringLiteral("VALOR")));
        QCOMPARE(list.MainTable->recNo(), 3);
    }
};

QTEST_MAIN(TstListagem)
#include "tst_listagem.moc"
