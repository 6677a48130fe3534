/*
 * Exports query rows to spreadsheets and reports to PDF, then reads the files back and compares
 * cells, widths and the messages shown. One small table is created for the whole run, and init()
 * opens a new query on it before each test, so cursor moves and changed titles do not carry over.
 * Message boxes, file dialogs and programs are faked, and a test sets the answers before it starts
 * the export. The export functions are called directly, and also through the dialog that the
 * options window opens.
 */
#include "DatabaseFixture.h"
#include "FakeServices.h"
#include "XlsxRead.h"

#include "db/Query.h"
#include "framework/printing/C_Print_Form5.h"
#include "framework/printing/C_RelatorioExportar.h"
#include "framework/printing/ReportExport.h"
#include "report/Report.h"
#include "report/TextElements.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Days since the spreadsheet's day zero, as dates are stored.
double serial(const QDateTime& moment) {
    // The whole part counts days and the fraction is the time of day: 14 December 2026 is 46370,
    // and 10:30 adds 0.4375.
    return QDate(1899, 12, 30).daysTo(moment.date()) +
           moment.time().msecsSinceStartOfDay() / 86400000.0;
}

// A file that cannot be opened reads as empty, so a missing PDF fails the check of its first
// bytes.
QString readAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The file is closed when the function ends, so its content is on disk before an export looks at
// it.
void writeFile(const QString& fileName, const QByteArray& content) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// These texts are compared whole, so the line break and the space that some have before it count.
const QString kDone = QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?");
const QString kFailed = QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta "
                                       "instalado o programa: Office ou OpenOffice.");
const QString kNoProgram = QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o "
                                          "OpenOffice.\r\nVerifique se algum destes softwares "
                                          "estão instalado!");
const QString kOverwrite =
    QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?");
const QString kExported = QStringLiteral("Relatório exportado com sucesso");

} // namespace

class TstReportExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        ORVEX_OPEN_TEST_DB(m_db);
        QSqlQuery q = m_db.query();
        // One column for each kind of value the export tells apart, with codigo as text that can
        // look like something else.
        QVERIFY_SQL(q, q.exec(QStringLiteral(
                           "create table r (id integer, nome varchar(20), valor numeric(15,2), "
                           "dia date, momento timestamp, codigo varchar(10))")));
        // The values are chosen for their edge cases: <&> has to be escaped inside the sheet, the
        // second row has nulls, and the codes 00123 and 14/12/2026 look like a number and a date
        // although they are text.
        QVERIFY_SQL(
            q, q.exec(QStringLiteral("insert into r values (7, 'Tarifa', 1234.56, '2026-12-14', "
                                     "'2026-12-14 10:30:00', '00123'), "
                                     "(8, 'Depósito <&>', -0.5, null, null, '14/12/2026')")));
    }

    void cleanupTestCase() { m_db.close(); }

    void init() {
        // Runs before each test and each data row, so every one starts with a newly opened query.
        m_query = std::make_unique<db::Query>();
        m_query->setSql(
            QStringLiteral("select id, nome, valor, dia, momento, codigo from r order by id"));
        ORVEX_TRY(m_query->open());
        // Only this column gets a title of its own; the others show their field names in the
        // header.
        m_query->fieldByName(QStringLiteral("valor")).setDisplayLabel(QStringLiteral("Valor R$"));
    }

    // The sheet "Relatório": display names on the first row, then each row
    // with numbers as numbers, days and moments as dates, texts as texts,
    // nulls left empty; the query's cursor stays where it was.
    void spreadsheetValuesByType() {
        host::FakeServices services;
        // The export ends by asking whether to open the file, and No keeps the fake from being
        // asked to open it.
        services.messages.answers = {host::Button::No};
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("dados.xlsx"));
        // The cursor starts on the second row, so the export has to go back to the first by itself
        // and then return here.
        m_query->last();

        framework::exportar_excel2(*m_query, file);

        QCOMPARE(m_query->recNo(), 2);
        QCOMPARE(xlsxSheetNames(file), QStringList{QStringLiteral("Relatório")});
        const QMap<QString, XlsxCell> cells = xlsxCells(file);
        QStringList header;
        for (const QString ref : {"A1", "B1", "C1", "D1", "E1", "F1"})
            header << cells.value(ref).value;
        // Compared in lower case, so the case in which the database reports field names does not
        // matter.
        QCOMPARE(header.join(QLatin1Char('|')).toLower(),
                 QStringLiteral("id|nome|valor r$|dia|momento|codigo"));
        // The titles take row 1, so the first record is on row 2 and the second on row 3. Type "n"
        // is a number and "s" a shared text.
        QCOMPARE(cells.value(QStringLiteral("A2")).type, QStringLiteral("n"));
        QCOMPARE(cells.value(QStringLiteral("A2")).value.toDouble(), 7.0);
        QCOMPARE(cells.value(QStringLiteral("B3")).value, QStringLiteral("Depósito <&>"));
        QCOMPARE(cells.value(QStringLiteral("C2")).value.toDouble(), 1234.56);
        QCOMPARE(cells.value(QStringLiteral("C3")).value.toDouble(), -0.5);
        const XlsxCell day = cells.value(QStringLiteral("D2"));
        QCOMPARE(day.value.toDouble(), serial(QDateTime(QDate(2026, 12, 14), QTime(0, 0))));
        // A date is stored as a plain number, and only a cell style makes it show as a date.
        QVERIFY(day.style > 0);
        QCOMPARE(cells.value(QStringLiteral("E2")).value.toDouble(),
                 serial(QDateTime(QDate(2026, 12, 14), QTime(10, 30))));
        // The column's type decides, not its look, so the leading zeros survive.
        QCOMPARE(cells.value(QStringLiteral("F2")).type, QStringLiteral("s"));
        QCOMPARE(cells.value(QStringLiteral("F2")).value, QStringLiteral("00123"));
        // A null leaves no cell at all, and nothing follows the second record.
        QVERIFY(!cells.contains(QStringLiteral("D3")));
        QVERIFY(!cells.contains(QStringLiteral("A4")));

        QCOMPARE(services.messages.shown.size(), 1);
        QCOMPARE(services.messages.shown[0].text, kDone);
        QCOMPARE(services.messages.shown[0].caption, QStringLiteral(".:: Processo Concluído ::."));
        QCOMPARE(services.messages.shown[0].icon, host::Icon::Question);
        QVERIFY(services.documents.opened.isEmpty());
    }

    // Yes opens the file; when no program starts, the user is told.
    void spreadsheetOpenedOnYes_data() {
        QTest::addColumn<bool>("programStarts");
        QTest::newRow("program starts") << true;
        QTest::newRow("no program") << false;
    }

    void spreadsheetOpenedOnYes() {
        QFETCH(bool, programStarts);
        host::FakeServices services;
        services.messages.answers = {host::Button::Yes};
        services.documents.opens = programStarts;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("dados.xlsx"));

        framework::exportar_excel2(*m_query, file);

        // The attempt is recorded whether or not a program starts; the difference is the warning
        // that follows the question.
        QCOMPARE(services.documents.opened, QStringList{file});
        QCOMPARE(services.messages.shown.size(), programStarts ? 1 : 2);
        if (!programStarts) {
            QCOMPARE(services.messages.shown[1].text, kNoProgram);
            QCOMPARE(services.messages.shown[1].caption, QStringLiteral(".:: Advertência ::."));
            QCOMPARE(services.messages.shown[1].icon, host::Icon::Warning);
        }
    }

    void spreadsheetFailure() {
        host::FakeServices services;
        QTemporaryDir dir;
        // The folder "falta" does not exist in the new directory, so the file cannot be created.
        // Only the failure is told, and the question about opening is not asked.
        const QString file = dir.filePath(QStringLiteral("falta/dados.xlsx"));

        framework::exportar_excel2(*m_query, file);

        QVERIFY(!QFile::exists(file));
        QCOMPARE(services.messages.shown.size(), 1);
        QCOMPARE(services.messages.shown[0].text, kFailed);
        QCOMPARE(services.messages.shown[0].icon, host::Icon::Information);
    }

    // The older export: the first columns only, values typed by how their
    // text reads, columns as wide as their title plus 3 or a longer value
    // plus 5; an existing file is kept when the user says No.
    void olderSpreadsheetExport() {
        host::FakeServices services;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("velho.xlsx"));
        m_query->fieldByName(QStringLiteral("codigo")).setDisplayLabel(QStringLiteral("C"));
        // id, nome, valor, dia, momento, codigo: all but codigo, then all.
        framework::exportar_excel(*m_query, file, 5);

        QCOMPARE(services.messages.shown.size(), 1);
        QCOMPARE(services.messages.shown[0].text, kExported);
        QMap<QString, XlsxCell> cells = xlsxCells(file);
        // The limit of 5 columns ends at E, so not even the title of the sixth is written.
        QVERIFY(cells.contains(QStringLiteral("E2")));
        QVERIFY(!cells.contains(QStringLiteral("F1")));
        QCOMPARE(cells.value(QStringLiteral("C2")).value.toDouble(), 1234.56);
        QCOMPARE(cells.value(QStringLiteral("D2")).value.toDouble(),
                 serial(QDateTime(QDate(2026, 12, 14), QTime(0, 0))));
        QCOMPARE(cells.value(QStringLiteral("B3")).value, QStringLiteral("Depósito <&>"));
        const QList<double> widths = xlsxColumnWidths(file);
        QCOMPARE(widths.size(), 5);
        // Doubled before rounding, so widths are compared to the half character. The values 7 and
        // 8 are shorter than the title "id", so the title counts: 2 + 3 = 5.
        QCOMPARE(qRound(widths[0] * 2), (2 + 3) * 2); // "id"
        // "Depósito <&>" has 12 characters and is longer than its title, which gives 12 + 5 = 17.
        // It is decoded from UTF-8 first so that the accented letter counts once.
        QCOMPARE(qRound(widths[1] * 2), (QString::fromUtf8("Depósito <&>").size() + 5) * 2);
        QCOMPARE(qRound(widths[2] * 2), (8 + 3) * 2); // "Valor R$"

        // Cleared so that the next count starts at zero.
        services.messages.shown.clear();
        services.messages.answers = {host::Button::No};
        // A limit of 0 exports all columns. After No, the missing F1 shows that the five-column
        // file is still there.
        framework::exportar_excel(*m_query, file, 0);
        QCOMPARE(services.messages.shown.size(), 1);
        QCOMPARE(services.messages.shown[0].text, kOverwrite);
        QVERIFY(!xlsxCells(file).contains(QStringLiteral("F1")));

        services.messages.shown.clear();
        services.messages.answers = {host::Button::Yes};
        framework::exportar_excel(*m_query, file, 0);
        cells = xlsxCells(file);
        // Here the look of the text decides: 00123 becomes the number 123 and loses its zeros,
        // where exportar_excel2 keeps the text.
        QCOMPARE(cells.value(QStringLiteral("F2")).type, QStringLiteral("n")); // "00123"
        QCOMPARE(cells.value(QStringLiteral("F2")).value.toDouble(), 123.0);
        // The text is read as day, month, year and stored as the serial number 46370.
        QCOMPARE(cells.value(QStringLiteral("F3")).value.toDouble(),
                 serial(QDateTime(QDate(2026, 12, 14), QTime(0, 0)))); // "14/12/2026"
    }

    // The dialog: PDF always gets ".pdf" appended; an empty path is
    // refused before anything is written; an existing PDF is only
    // overwritten on Yes.
    void exportDialog_data() {
        // The message also tells which export ran: a spreadsheet ends with the question about
        // opening it, a PDF with the plain success text.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("path");    // relative to a fresh folder
        QTest::addColumn<QString>("written"); // empty: nothing
        QTest::addColumn<QString>("message");

        QTest::newRow("PDF without extension") << "PDF"
                                               << "relatorio"
                                               << "relatorio.pdf" << kExported;
        QTest::newRow("PDF ending in .pdf") << "PDF"
                                            << "relatorio.pdf"
                                            << "relatorio.pdf.pdf" << kExported;
        QTest::newRow("spreadsheet") << "Excel"
                                     << "dados.xlsx"
                                     << "dados.xlsx" << kDone;
        QTest::newRow("spreadsheet without a path")
            << "Excel"
            << ""
            << ""
            << "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!";
        QTest::newRow("PDF without a path")
            << "PDF"
            << ""
            << ""
            << "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!";
    }

    void exportDialog() {
        QFETCH(QString, format);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QFETCH(QString, message);

        host::FakeServices services;
        // Answers the question that ends the spreadsheet export. The PDF rows write to a new
        // folder, so they have nothing to overwrite and do not ask.
        services.messages.answers = {host::Button::No};
        QTemporaryDir dir;
        report::Report report;
        report.addBand(report::BandKind::Detail, 10)
            .add<report::Label>(QRectF(0, 0, 50, 5), QStringLiteral("CONTEUDO"));

        framework::TF_Print_Form5 options;
        // Stands in for the user while exportar_relatorio is waiting for the dialog. The checks
        // sit in an inner lambda that returns nothing, so a failed one still lets the window
        // close.
        services.modal.onExec = [&](QWidget& window) {
            auto* dialog = qobject_cast<framework::TF_RelatorioExportar*>(&window);
            [&] {
                QVERIFY(dialog);
                dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                QCOMPARE(dialog->cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
                dialog->cxComboFormaExportar->setCurrentText(format);
                // An empty path is passed on as it is, because filePath() of an empty name would
                // give the folder itself and the refusal would not be reached.
                dialog->caminho->setText(path.isEmpty() ? QString() : dir.filePath(path));
                // This button starts the export. The dialog stays up afterwards, and after a
                // refusal the focus is in the path field, ready to be filled in.
                dialog->B_Localiza->click();
                QVERIFY(dialog->isVisible()); // stays open
                if (path.isEmpty())
                    QCOMPARE(QApplication::focusWidget(), dialog->caminho);
            }();
            window.close();
            return 0;
        };
        // Both sources are handed over, and the format chosen in the dialog decides which file is
        // written.
        options.exportar_relatorio(m_query.get(), &report, 0);

        QCOMPARE(services.modal.shown.size(), 1);
        // The whole folder is compared, so a file under a wrong name or a second file fails the
        // test too.
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
        QCOMPARE(services.messages.shown.size(), 1);
        QCOMPARE(services.messages.shown[0].text, message);
        if (written.endsWith(QLatin1String(".pdf")))
            QVERIFY(readAll(dir.filePath(written)).startsWith(QLatin1String("%PDF")));
    }

    // The browse button's choice goes into the path; a spreadsheet without
    // an extension gets ".xlsx", a PDF path is left to the export.
    void browse_data() {
        // An extension that is already there is kept, even .xls. A cancelled dialog gives an empty
        // name and must leave the old path alone.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("path");
        QTest::newRow("spreadsheet") << "Excel"
                                     << "/tmp/planilha"
                                     << "/tmp/planilha.xlsx";
        QTest::newRow("spreadsheet with extension") << "Excel"
                                                    << "/tmp/planilha.xls"
                                                    << "/tmp/planilha.xls";
        QTest::newRow("PDF") << "PDF"
                             << "/tmp/relatorio"
                             << "/tmp/relatorio";
        QTest::newRow("cancelled") << "Excel"
                                   << ""
                                   << "antes";
    }

    void browse() {
        QFETCH(QString, format);
        QFETCH(QString, chosen);
        QFETCH(QString, path);
        host::FakeServices services;
        services.files.answers = {chosen};
        framework::TF_RelatorioExportar dialog;
        dialog.cxComboFormaExportar->setCurrentText(format);
        // Filled beforehand, so a cancelled choice that cleared the path would be noticed.
        dialog.caminho->setText(QStringLiteral("antes"));
        dialog.b_arquivo->click();
        // One caption recorded means that the file dialog was opened exactly once.
        QCOMPARE(services.files.captions.size(), 1);
        QCOMPARE(dialog.caminho->text(), path);
    }

    void pdfOverwriteQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("No keeps the file") << int(host::Button::No);
        QTest::newRow("Yes overwrites it") << int(host::Button::Yes);
    }

    void pdfOverwriteQuestion() {
        QFETCH(int, answer);
        host::FakeServices services;
        services.messages.answers = {host::Button(answer)};
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("r.pdf"));
        // The file must exist before the export, or the question would not be asked.
        writeFile(file, "old");
        report::Report report;
        report.addBand(report::BandKind::Detail, 10)
            .add<report::Label>(QRectF(0, 0, 50, 5), QStringLiteral("CONTEUDO"));

        framework::exportar_pdf(report, file);

        QCOMPARE(services.messages.shown[0].text, kOverwrite);
        QCOMPARE(services.messages.shown[0].icon, host::Icon::Warning);
        const bool overwritten = host::Button(answer) == host::Button::Yes;
        // Both sides are true or false, so one line covers both answers: the old content is there
        // exactly when the answer was No.
        QCOMPARE(readAll(file) == QLatin1String("old"), !overwritten);
        // After Yes a second message follows the question; after No the export ends with the
        // question alone.
        QCOMPARE(services.messages.shown.size(), overwritten ? 2 : 1);
    }

private:
    // Declared before m_query, so the query is destroyed first, while the database object still
    // exists.
    DatabaseFixture m_db;
    std::unique_ptr<db::Query> m_query;
};

QTEST_MAIN(TstReportExport)
#include "tst_reportexport.moc"
