/*
 * Builds a report from three fixed rows, exports it to a PDF in a temporary folder and reads text
 * and word boxes back from that file. Both tests go through exportPdf, which writes to one file
 * name, so each reads its PDF before the next export. The first test follows the reading order and
 * the geometry of the page, the data-driven one switches the session's language before the report
 * is built and looks for the translated heads.
 */
#include "PdfText.h"
#include "WindowTexts.h"

#include "import/review/RB_Inconsistencias.h"
#include "report/Output.h"
#include "report/Report.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// A fixed print time makes the footer predictable: it must read 15/12/2026 09:05. Day 15 cannot
// pass for a month, and hour 9 shows whether the leading zero is written.
const QDateTime kPrinted(QDate(2026, 12, 15), QTime(9, 5));

// Three rows in two kinds, the two of the same kind next to each other, so the report has two
// groups and a count of 3. The second solution is long enough to need a second line.
QList<importcore::InconsistencyListRow> rows() {
    return {
        {QStringLiteral("Agência não configurada no Sistema!"),
         QStringLiteral("Cadastrar a Agência 999-9 no Cadastro de Agência. "),
         QStringLiteral("Agência")},
        {QStringLiteral("Histórico Bancário não configurado no Sistema!"),
         QStringLiteral("Cadastrar o Histórico Bancário Correspondente de Débito no Cadastro de "
                        "Bancos na Guia Extrato Bancário, para o histórico TARIFA DIVERSA e "
                        "Banco 237. "),
         QStringLiteral("Histórico")},
        {QStringLiteral("Histórico Bancário de Débito não configurado no Sistema!"),
         QStringLiteral("Cadastrar o Histórico de Débito no Cadastro de Bancos."),
         QStringLiteral("Histórico")},
    };
}

} // namespace

// The inconsistency report read back from its PDF: kinds as grey group
// headings, each error beside its solution, the count and the user.
class TstRbInconsistencias : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString exportPdf(const QList<importcore::InconsistencyListRow>& list) {
        const auto report =
            importreview::criaRelatorioInconsistencias(list, QStringLiteral("ORVEX"));
        // Has to come before the export, or the footer would not carry the expected time.
        report->setPrintDateTime(kPrinted);
        const QString file = m_dir.filePath(QStringLiteral("inconsistencias.pdf"));
        report::exportPdf(*report, file);
        return file;
    }

private Q_SLOTS:
    void errorsBesideSolutionsByKind() {
        const QString pdf = exportPdf(rows());
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        // pdftotext gives the "fi" ligature as one character.
        const QString page =
            pages.first().simplified().replace(QChar(0xFB01), QStringLiteral("fi"));
        // In reading order: heading, captions, groups, count, footer.
        qsizetype at = 0;
        // Each search starts where the previous text was found, so a text that appears only
        // earlier on the page gives -1 and fails.
        for (const char* text :
             {"Relatório de Inconsistências", "Erro", "Solução", "Tipo: Agência",
              "Agência não configurada no Sistema!", "Cadastrar a Agência 999-9", "Tipo: Histórico",
              "Histórico Bancário não configurado no Sistema!",
              "Número de inconsistências encontradas: 3", "QUINTARA SOFTWARE", "Usuário:", "ORVEX",
              "Emissão:", "15/12/2026 09:05"}) {
            const qsizetype found = page.indexOf(QString::fromUtf8(text), at);
            QVERIFY2(found >= 0, text);
            at = found;
        }
        // The ordered search would not notice a repeated heading; two headings for three rows
        // prove that the last two rows share one group.
        QCOMPARE(page.count(QStringLiteral("Tipo:")), 2);

        // Errors in the left half, solutions in the right, a long one wrapped.
        const auto words = pdfWords(pdf);
        // Half of a page width of 210, so 105; the word boxes must be in the same unit.
        const double middle = 210.0 / 2;
        // Compares the whole word with its punctuation, hence "Sistema!" and "237.", and takes the
        // first match in the order of pdfWords.
        const auto word = [&](const QString& text) {
            const auto w = std::find_if(words.begin(), words.end(),
                                        [&](const PdfWord& p) { return p.text == text; });
            return w == words.end() ? QRectF() : w->box;
        };
        QVERIFY(word(QStringLiteral("Sistema!")).right() < middle);
        QVERIFY(word(QStringLiteral("Cadastrar")).left() > middle);
        // "237." ends the long solution and "Correspondente" stands near its start, so a greater
        // top means a lower line. The margin of 1 keeps small differences within one line from
        // counting as a wrap.
        QVERIFY(word(QStringLiteral("237.")).top() >
                word(QStringLiteral("Correspondente")).top() + 1);
    }

    // The report's own words follow the session's language; the rows, as
    // the checks wrote them, stay as they are.
    void headsInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("heads");
        QTest::newRow("spanish") << 2
                                 << QStringList{"Informe de inconsistencias",
                                                "Error",
                                                "Solución",
                                                "Tipo: Agência",
                                                "Número de inconsistencias encontradas: 3",
                                                "Usuario:",
                                                "Pág.:"};
        QTest::newRow("english")
            << 3 << QStringList{"Inconsistency report",     "Error", "Solution", "Type: Agência",
                                "Inconsistencies found: 3", "User:", "Page:"};
    }

    void headsInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, heads);
        // A named local stays alive through the export; it must come before exportPdf, because the
        // report is created there.
        windowtexts::SessionLanguage session(language);
        const QStringList pages = pdfPages(exportPdf(rows()));
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first().simplified();
        for (const QString& head : std::as_const(heads))
            QVERIFY2(page.contains(head), qPrintable(head));
        // The comparison respects accents, so the Portuguese "Pag.:" does not match the Spanish
        // "Pág.:". None of these words occurs in the rows, which stay Portuguese.
        for (const char* portuguese : {"Relatório", "Solução", "Usuário", "Pag.:"})
            QVERIFY2(!page.contains(QString::fromUtf8(portuguese)), portuguese);
    }
};

QTEST_MAIN(TstRbInconsistencias)
#include "tst_rbinconsistencias.moc"
