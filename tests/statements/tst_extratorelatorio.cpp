/*
 * Drives the statement window to print its listing and the conference sheet, then reads the
 * resulting PDFs back as page texts and positioned words. Before a test, init() opens the database
 * and the window and lists account 12345, so the tests start from the same three rows. print()
 * installs a handler for the modal chooser, presses the window's print button and hands back the
 * path of the PDF for the test to read. Two tests take another way: one builds the listing itself
 * and measures its texts, the other asks the window for its logo.
 */
#include "PdfText.h"
#include "StatementWindowFixture.h"
#include "WindowTexts.h"

#include "report/Band.h"
#include "report/Page.h"
#include "report/QueryRowSource.h"
#include "report/Report.h"
#include "report/TextMeasure.h"
#include "statements/U_ExtratoBancarioRelatorio.h"
#include "statements/core/RelatoriosExtrato.h"

#include <QImage>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

using statements::TF_ExtratoBancario;
using statements::TF_ExtratoBancarioRelatorio;

class TstExtratoRelatorio : public QObject {
    Q_OBJECT

    StatementWindowFixture f;
    // Holds the two PDFs and the rendered page image, and is deleted with its contents when the
    // test object goes.
    QTemporaryDir m_dir;
    // Written by the handler in print() while the chooser is on screen, so it is meaningful only
    // after a print.
    bool m_titleFits = false; // the print chooser's whole title beside its buttons

    // Prints the chosen report through the dialog's "&Imprime" into a PDF.
    QString print(bool conferencia) {
        // The two reports have separate names, but a second print of the same report reuses its
        // path.
        const QString pdf = m_dir.filePath(conferencia ? QStringLiteral("conferencia.pdf")
                                                       : QStringLiteral("listagem.pdf"));
        // Without this, a print that writes nothing would leave the previous PDF in place, and the
        // test would read old pages as the new result. declaredBalanceListedAndPrinted prints the
        // sheet twice and depends on it.
        QFile::remove(pdf);
        f.fakes->printers.pdf = pdf;
        // Must be set before the click on B_Print below, because the click runs the whole print
        // before it returns. A window other than the print chooser gets 0 and is not touched.
        f.fakes->modal.onExec = [&](QWidget& window) {
            auto* dialog = qobject_cast<TF_ExtratoBancarioRelatorio*>(&window);
            if (!dialog)
                return 0;
            // The radio button gets a real mouse event, so the window has to be shown and exposed
            // first.
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                return 0;
            // The 120 pixels are room for the title bar's buttons: a title 300 pixels wide needs a
            // window of at least 420.
            m_titleFits = window.width() >=
                          window.fontMetrics().horizontalAdvance(window.windowTitle()) + 120;
            // The report has to be chosen before B_Imprime is clicked.
            QTest::mouseClick(conferencia ? dialog->RB_Conferencia : dialog->RB_Listagem,
                              Qt::LeftButton);
            dialog->B_Imprime->click();
            window.hide();
            return 1;
        };
        f.window->B_Print->click();
        // The path comes back whether or not a file was written; a missing PDF shows up in the
        // callers' checks of the page text.
        return pdf;
    }

private Q_SLOTS:
    // A failure here makes Qt Test skip the test functions, which would have no directory to print
    // into.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Runs before each test function and again for each data row. The count of three is a
    // precondition: listingPrintsTheList expects exactly three origin codes.
    void init() {
        ORVEX_OPEN_STATEMENT_DB(f);
        QVERIFY(f.withoutTheMonth());
        f.open();
        f.list(QStringLiteral("12345"), 80);
        QCOMPARE(f.window->MainTable->recordCount(), 3);
    }
    // Qt Test calls this after a failed test too, so the window and database do not leak into the
    // next one.
    void cleanup() { f.tearDown(); }

    // Every statement of the list, the origin as its code.
    void listingPrintsTheList() {
        const QString pdf = print(false);
        QCOMPARE(f.messages(), QStringList());
        QVERIFY(m_titleFits);
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first();
        for (const char* text :
             {"Listagem Lançamento de Extrato Bancário", "Banco:", "Agência:", "Conta:", "12345",
              "BB Movimento", "Origem", "Lançamento", "Total Débito", "Total Crédito", "Situação",
              "Divergente", "Conciliado", "Aberto", "1.342,90", "1.500,00", "QUINTARA SOFTWARE",
              "Emissão:"})
            QVERIFY2(page.contains(QString::fromUtf8(text)), text);
        QVERIFY(!page.contains(QStringLiteral("Automático")));
        const std::vector<PdfWord> words = pdfWords(pdf);
        int codes = 0;
        // The position limit keeps a lone A or M elsewhere on the page from counting as an origin
        // code; only words near the left edge are taken. One code for each of the three rows gives
        // 3.
        for (const PdfWord& w : words)
            codes +=
                (w.text == QLatin1String("A") || w.text == QLatin1String("M")) && w.box.left() < 30;
        QCOMPARE(codes, 3);
        // Landscape: wider than high.
        QVERIFY(std::any_of(words.begin(), words.end(),
                            [](const PdfWord& w) { return w.box.right() > 220; }));

        // A look at the page: the silver title bar is there.
        QProcess render;
        // With -singlefile pdftoppm adds no page number to the name, so the output is exactly
        // page.png, the file loaded below.
        render.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                      QStringLiteral("-singlefile"), pdf, m_dir.filePath(QStringLiteral("page"))});
        // False if pdftoppm cannot be started or does not end in time. A run that ends without an
        // image is caught by the null check on the image.
        QVERIFY(render.waitForFinished());
        const QImage image(m_dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > image.height());
        int silver = 0;
        // Looks at the top quarter only and counts grays from 171 to 209, which leaves out white
        // paper and black text.
        for (int y = 0; y < image.height() / 4; ++y)
            for (int x = 0; x < image.width(); ++x)
                silver += qGray(image.pixel(x, y)) > 170 && qGray(image.pixel(x, y)) < 210;
        // Asks for more than two full pixel rows of silver: an image 400 wide needs over 800 such
        // pixels, more than stray smoothed edges of letters should give.
        QVERIFY2(silver > image.width() * 2, qPrintable(QString::number(silver)));
    }

    // The listing walks the list: afterwards the list stands on the row the
    // clerk had chosen, and its buttons act on that row.
    void listingKeepsTheCurrentRow() {
        TF_ExtratoBancario& w = *f.window;
        f.clickRow(f.rowOf(5));
        // The id is remembered beside the row number, so a list that came back in another order
        // would be noticed.
        const QVariant id = w.MainTable->fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).value();
        print(false);
        QCOMPARE(f.messages(), QStringList());
        // recNo() counts from 1 and rowOf() from 0, hence the added 1.
        QCOMPARE(w.MainTable->recNo(), f.rowOf(5) + 1);
        // A walk through the rows ends with eof set; the flag has to be cleared again along with
        // the position.
        QVERIFY(!w.MainTable->eof());
        QCOMPARE(w.MainTable->fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).value(), id);
        QCOMPARE(w.DBGrid1->currentIndex().row(), f.rowOf(5));
        // The chosen statement is the reconciled one, so the window offers its details and no
        // deletion.
        QCOMPARE(w.B_Altera->text(), QStringLiteral("Det&alhes"));
        QVERIFY(!w.B_Exclui->isEnabled());
    }

    // Every title and value of the listing fits its box, inside the margins.
    void listingTextsFitTheirBoxes() {
        TF_ExtratoBancario& w = *f.window;
        // Long user names in all statements make the user columns as tight as this test wants
        // them. The list and the account query were already loaded, so both are fetched again
        // below before the report is built.
        QVERIFY(
            f.exec(QStringLiteral("update orvex_fin.extrato_bancario set usuario_criacao ="
                                  " 'conciliador.fin', usuario_conciliacao = 'conciliador.fin'")));
        w.B_Localiza->click();
        w.Q_Conta->close();
        w.Q_Conta->open();
        const std::unique_ptr<report::Report> listagem =
            statements::criaListagem(*w.MainTable, *w.Q_Conta, QStringLiteral("postgres"));
        const report::TextMeasure measure;
        // The row source walks the window's own MainTable, the same query the report was built on.
        report::QueryRowSource rows(*w.MainTable);
        report::BandContext context;
        context.row = &rows;
        context.measure = &measure;
        context.printed = QDateTime::currentDateTime();
        const double width = listagem->contentWidth();
        int checked = 0;
        for (const report::BandKind kind :
             {report::BandKind::PageHeader, report::BandKind::Detail}) {
            // The page header is placed again for each row, too, so its values are measured
            // against all of them.
            for (rows.first(); !rows.eof(); rows.next()) {
                report::BandInstance filled;
                // Each element adds its drawing commands to filled, which starts empty for every
                // row; nothing is painted.
                for (const auto& element : listagem->band(kind)->elements())
                    element->place(context, filled);
                for (const report::Command& command : filled.fixed) {
                    // Null for commands that draw something other than text, which have no width
                    // to measure.
                    const auto* text = std::get_if<report::TextCommand>(&command);
                    if (!text || text->text.isEmpty())
                        continue;
                    ++checked;
                    const QByteArray what = text->text.toUtf8();
                    // The 0.01 absorbs rounding of the floating point positions and widths.
                    QVERIFY2(text->rect.left() >= 0 && text->rect.right() <= width + 0.01,
                             what.constData());
                    QVERIFY2(measure.width(text->text, report::unhinted(text->font)) <=
                                 text->rect.width() + 0.01,
                             what.constData());
                }
            }
        }
        // Guards against a pass without work: an empty list or bands without texts would otherwise
        // satisfy all the checks above.
        QVERIFY(checked > 30);
    }

    // Only the current statement's entries; its heading from the list.
    void conferenceSheetOfTheCurrentStatement() {
        f.clickRow(f.rowOf(5));
        const QString pdf = print(true);
        QCOMPARE(f.messages(), QStringList());
        // value(0) gives an empty text when there is no page, so the first expected word fails the
        // test instead of an access out of range.
        const QString page = pdfPages(pdf).value(0);
        for (const char* text :
             {"Conferência Extrato Bancário", "Empresa:", "( 01) Orvex Comércio e Serviços Ltda",
              "Conta Corrente:", "Situação:", "Conciliado", "Histórico", "Espécie", "800,00",
              "12,50", "TED100", "Usuário:"})
            QVERIFY2(page.contains(QString::fromUtf8(text)), text);
        QVERIFY(!page.contains(QStringLiteral("980,40"))); // yesterday's
        QVERIFY(page.contains(f.today().addDays(-5).toString(QStringLiteral("dd/MM/yyyy"))));
    }

    // The status words print in the session's language, on the listing and
    // on the sheet; the list keeps them as the query gives them.
    void statusWordsPrintTranslated_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("sheet"); // the reconciled statement's
        QTest::addColumn<QStringList>("absent");
        // Reconciled is "Conciliado" in Spanish as well, so that word cannot be listed as absent;
        // "Aberto" turning into "Abierto" is what shows the translation.
        QTest::newRow("spanish") << 2 << QStringList{QStringLiteral("Abierto")}
                                 << QStringLiteral("Conciliado")
                                 << QStringList{QStringLiteral("Aberto")};
        QTest::newRow("english") << 3
                                 << QStringList{QStringLiteral("Open"), QStringLiteral("Divergent"),
                                                QStringLiteral("Reconciled")}
                                 << QStringLiteral("Reconciled")
                                 << QStringList{QStringLiteral("Aberto"),
                                                QStringLiteral("Divergente"),
                                                QStringLiteral("Conciliado")};
    }
    void statusWordsPrintTranslated() {
        QFETCH(int, language);
        QFETCH(QStringList, listed);
        QFETCH(QString, sheet);
        QFETCH(QStringList, absent);
        // A local object, so it stays in place for both prints and until the test returns.
        windowtexts::SessionLanguage session(language);
        const QString listing = pdfPages(print(false)).value(0);
        for (const QString& word : listed)
            QVERIFY2(listing.contains(word), qPrintable(listing));
        for (const QString& word : absent)
            QVERIFY2(!listing.contains(word), qPrintable(listing));
        // Chooses the reconciled statement, whose status the sheet column expects and the query
        // check at the end reads.
        f.clickRow(f.rowOf(5));
        const QString sheetPage = pdfPages(print(true)).value(0);
        QVERIFY2(sheetPage.contains(sheet), qPrintable(sheetPage));
        for (const QString& word : absent)
            QVERIFY2(!sheetPage.contains(word), qPrintable(sheetPage));
        QCOMPARE(f.messages(), QStringList());
        db::Query& list = *f.window->MainTable;
        QCOMPARE(list.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(),
                 QStringLiteral("Conciliado"));
    }

    // The closing balance the bank declared: in the list's column and on
    // the sheet of its statement; a statement without one prints none.
    void declaredBalanceListedAndPrinted() {
        // Gives a balance to the statement five days back only, leaving the one of yesterday as
        // the case without a balance. The negative amount also covers the sign: -1234.56 must
        // appear as -1.234,56.
        QVERIFY(f.exec(QStringLiteral("update orvex_fin.extrato_bancario"
                                      " set saldo_final_banco = -1234.56"
                                      " where sequencial_conta_corrente = 1"
                                      " and data_movimento = '%1'")
                           .arg(f.today().addDays(-5).toString(Qt::ISODate))));
        // The rows in the window were read before the update, so the list is fetched again.
        f.list(QStringLiteral("12345"), 80);
        const int row = f.rowOf(5);
        QAbstractItemModel& model = *f.window->DBGrid1->model();
        // The column is searched by its heading, so the test does not depend on the order of the
        // grid's columns; -1 means it was not found.
        int column = -1;
        for (int c = 0; c < model.columnCount(); ++c)
            if (model.headerData(c, Qt::Horizontal).toString() == QStringLiteral("Saldo Banco"))
                column = c;
        QVERIFY(column >= 0);
        QCOMPARE(model.index(row, column).data().toString(), QStringLiteral("-1.234,56"));
        // A missing balance shows as an empty cell, which keeps it apart from a declared balance
        // of zero.
        QCOMPARE(model.index(f.rowOf(1), column).data().toString(), QString());

        f.clickRow(row);
        QString page = pdfPages(print(true)).value(0);
        QVERIFY2(page.contains(QStringLiteral("Saldo informado pelo banco:")) &&
                     page.contains(QStringLiteral("-1.234,56")),
                 qPrintable(page));
        f.clickRow(f.rowOf(1));
        page = pdfPages(print(true)).value(0);
        QVERIFY(!page.contains(QStringLiteral("Saldo informado pelo banco:")));
    }

    // Read once for the window's life.
    void logoReadOnce() {
        statements::TF_ExtratoBancario& w = *f.window;
        const QImage first = w.logotipoConferencia();
        QVERIFY(!first.isNull());
        // With the stored logo gone, a second read could not return the same picture. Equal images
        // therefore prove that the first one was kept.
        QVERIFY(f.exec(QStringLiteral("update orvex_fis.empresa set logotipo = null")));
        QCOMPARE(w.logotipoConferencia(), first);
    }
};

QTEST_MAIN(TstExtratoRelatorio)
#include "tst_extratorelatorio.moc"
