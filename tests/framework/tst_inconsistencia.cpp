/*
 * Checks the window that lists accounting inconsistencies, opened directly and through the error
 * window, and the report it prints. init builds a new host database for each test, binds the
 * application's database to it, selects company 1 and adds two pending rows, one with a
 * description longer than the grid shows. The rows must be recorded before the list is read: the
 * first test calls the database function for that, while the second gives an error text to the
 * error window. Printed output goes to a PDF file whose text is read back.
 */
#include "FakeServices.h"
#include "PdfText.h"
#include "TestHostDatabase.h"

#include "db/Query.h"
#include "framework/controls/DBGrid.h"
#include "framework/controls/GridFooter.h"
#include "framework/inconsistency/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/printing/PageViewer.h"
#include "host/U_Erro.h"
#include "host/U_Funcoes.h"

#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// 300 characters whose end only the report shows.
QString longDescription() {
    // The phrase has 33 characters, so nine of them make 297; cut to 290, they leave room for the
    // ten of the end mark, 300 in all.
    return QStringLiteral("Conta contabil sem contrapartida ").repeated(9).left(290) +
           QStringLiteral("FIMDOTEXTO");
}

} // namespace

class TstInconsistencia : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestHostDatabase> m_host;
    // Bound to m_host, so it is declared after it and is destroyed before it.
    std::unique_ptr<db::Database> m_dataBase;
    QTemporaryDir m_dir;

    // Prints the database's error together with the statement, since the caller's QVERIFY would
    // only report a false result.
    bool exec(const QString& sql) {
        QSqlQuery query(m_host->database());
        if (query.exec(sql))
            return true;
        qWarning("%s\n%s", qPrintable(query.lastError().text()), qPrintable(sql));
        return false;
    }
    // The company is fixed at 1, the same one init selects with set_empresa. Only the three
    // arguments vary; they are bound, so a description may hold any text.
    bool addPending(const QString& chave, const QString& especie, const QString& descricao) {
        QSqlQuery query(m_host->database());
        query.prepare(QStringLiteral("insert into orvex_fis.inconsistencia_pendente "
                                     "(codigo_empresa, chave, especie, documento, descricao_erro) "
                                     "values (1, ?, ?, 'NF 10', ?)"));
        query.addBindValue(chave);
        query.addBindValue(especie);
        query.addBindValue(descricao);
        if (query.exec())
            return true;
        qWarning("%s", qPrintable(query.lastError().text()));
        return false;
    }

private Q_SLOTS:
    void init() {
        // A new database each time: errorWindowShowsTheList ends with the list's table empty,
        // which must not affect the other test.
        m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
        ORVEX_CREATE_HOST_DB(*m_host);
        m_dataBase = m_host->bindDataBase();
        QVERIFY(exec(QStringLiteral("select set_empresa(1) from dual")));
        QVERIFY(addPending(QStringLiteral("123"), QStringLiteral("NFE"), longDescription()));
        QVERIFY(addPending(QStringLiteral("45"), QStringLiteral("CTE"), QStringLiteral("Curta")));
    }
    void cleanup() {
        // The binding goes before the host database it was made from.
        m_dataBase.reset();
        m_host.reset();
    }

    // The grid cuts the description at 250 characters; the printed report
    // holds it whole, under the company and the period of the server's day.
    void gridCutsTheDescriptionReportPrintsItWhole() {
        // Has to come before the window is constructed, since the rows are expected in its grid
        // right away. In errorWindowShowsTheList the same two rows appear without this call.
        QVERIFY(exec(QStringLiteral("select grava_inconsistencia() from dual")));
        host::FakeServices fakes;
        framework::TF_ProcessarContabilizacaoInconsistencia window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
        framework::DBGrid& grid = *window.Grid;
        QCOMPARE(grid.model()->rowCount(), 2);
        // Looked up by field name, so the test does not depend on the order of the columns.
        const int descricao = grid.columnOfField(QStringLiteral("DESCRICAO"));
        QStringList cut;
        for (int row = 0; row < 2; ++row)
            cut.append(grid.model()->index(row, descricao).data().toString());
        QCOMPARE(cut.size(), 2);
        // Searches both rows because the order of the list is not part of the test.
        QVERIFY(cut.contains(longDescription().left(250)));
        QCOMPARE(grid.model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignCenter));
        QCOMPARE(window.GridFooter1->text(0), QStringLiteral("Total:2"));

        // The day is taken from the server, as in the window, so a client with another date does
        // not break the comparison. Start and end of the period are the same day.
        const QString day = host::DataServidor().toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(window.sPeriodoContabil, day + QStringLiteral(" a ") + day);
        QCOMPARE(window.sEmpresaContabil, QStringLiteral("ORVEX COMÉRCIO E SERVIÇOS LTDA"));

        const QString file = m_dir.filePath(QStringLiteral("inconsistencias.pdf"));
        // Set before the click, so that the report goes to this file; the temporary directory
        // removes it at the end.
        fakes.printers.pdf = file;
        window.B_Imprime->click();
        const QStringList pages = pdfPages(file);
        QCOMPARE(pages.size(), 1);
        const QString text = pages.front();
        // FIMDOTEXTO stands at characters 291 to 300, past the grid's cut at 250, so it can be in
        // the report only if the report takes the description from the data and not from the
        // grid's cells.
        for (const QString& expected :
             {QStringLiteral("Relação Inconsistências Contabilização"),
              QStringLiteral("ORVEX COMÉRCIO E SERVIÇOS LTDA"), day + QStringLiteral(" a ") + day,
              QStringLiteral("Descrição"), QStringLiteral("FIMDOTEXTO"), QStringLiteral("Curta"),
              QStringLiteral("QUINTARA SOFTWARE"), QStringLiteral("Pag.:")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
        QVERIFY(fakes.messages.shown.isEmpty());
    }

    // The error window's accounting branch opens this list over the rows the
    // accounting recorded, and clears them afterwards.
    void errorWindowShowsTheList() {
        host::FakeServices fakes;
        QString footer;
        // The footer is read while the list is being shown, because the error window owns the list
        // and the test has no other hold on it. Returning 0 closes it.
        fakes.modal.onExec = [&](QWidget& window) {
            footer = window.findChild<framework::GridFooter*>()->text(0);
            return 0;
        };
        // The error window is given a function that makes the list, not a finished one, so the
        // list is built only when an error calls for it.
        host::TF_Erro erro(
            [] { return std::make_unique<framework::TF_ProcessarContabilizacaoInconsistencia>(); });
        // The list is opened and closed within this call, so the modal handler must already be
        // set, and both the footer and the emptied table can be checked straight after.
        erro.Translate(QStringLiteral("ORA-20001: CTB_ONLINE recusou o lançamento"));
        QCOMPARE(fakes.modal.shown,
                 QStringList{QStringLiteral("F_ProcessarContabilizacaoInconsistencia")});
        QCOMPARE(footer, QStringLiteral("Total:2"));
        QSqlQuery count(m_host->database());
        QVERIFY(count.exec(
            QStringLiteral("select count(*) from orvex_fis.inconsistencia_contabilizacao")));
        QVERIFY(count.next());
        QCOMPARE(count.value(0).toInt(), 0);
    }
};

QTEST_MAIN(TstInconsistencia)
#include "tst_inconsistencia.moc"
