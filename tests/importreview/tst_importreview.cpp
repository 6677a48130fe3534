#include "FakeServices.h"
#include "GuiInput.h"
#include "ImportFixture.h"
#include "OwnCaptions.h"
#include "StatementBuilder.h"
#include "TestConnection.h"
#include "WindowTexts.h"

#include "db/Query.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DBGrid.h"
#include "framework/printing/C_Preview.h"
#include "import/core/ImportCommit.h"
#include "import/core/Staging.h"
#include "import/review/ImportReview.h"
#include "import/review/RegraAprendida.h"
#include "import/review/U_ExtratoBancarioImportacaoExtrato.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

using importreview::TF_ExtratoBancarioImportacaoExtrato;
using Col = TF_ExtratoBancarioImportacaoExtrato;
using namespace importfixture;

namespace {

// Lines of account 2 (Bradesco) on three days. On the 11th a history no
// rule knows, on two identical lines (document 7) and on a third line of
// a line without document ("000000" in the file); a clean file has a known
// history there.
QByteArray arquivo(bool clean = false) {
    using statementbuilder::Entry;
    const auto entry = [](int day, int category, const char* history, const char* document,
                          qint64 cents) {
        Entry e;
        e.date = QDate(2025, 3, day);
        e.category = category;
        e.history = QLatin1String(history);
        e.document = QLatin1String(document);
        e.cents = cents;
        return statementbuilder::txtEntry(e);
    };
    const char* unknown = clean ? "TARIFA BANCARIA" : "TARIFA DIVERSA";
    return statementbuilder::fileBytes({
        statementbuilder::txtBalance(0),
        entry(10, 100, "TARIFA BANCARIA", "1", 1290),
        entry(11, 100, unknown, "7", 1000),
        entry(11, 100, unknown, "7", 500),
        entry(11, 100, unknown, "0", 250),
        entry(12, 200, "DEPOSITO EM DINHEIRO", "9", 150000),
    });
}

importcore::FixedWidthRequest txtRequest() {
    importcore::FixedWidthRequest request;
    request.layout = importcore::FixedWidthRequest::Layout::Txt;
    request.bankText = QStringLiteral("237");
    request.account = kBradesco;
    return request;
}

// The Bradesco sample with every kind of inconsistency on 12/03/2025, read
// with the bank 237 profile, which checks the bank code.
const QString inconsistencias = QStringLiteral("febraban/bradesco_237_inconsistencias.ret");

importcore::FixedWidthRequest bradesco237() {
    importcore::FixedWidthRequest request;
    request.profile = importcore::FebrabanProfile::Bank237;
    request.account = kBradesco;
    return request;
}

QColor textColor(const QWidget& widget) {
    return widget.palette().color(QPalette::WindowText);
}

} // namespace

// The review window driven as a clerk does, on the demo data of both
// servers: tabs per day, red lines, histories typed into the grid and
// confirmed, the report, the write and the way out.
class TstImportReview : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHostDatabase> m_host;
    std::unique_ptr<db::Database> m_database;
    std::unique_ptr<host::FakeServices> m_fakes;
    QStringList m_previews;
    bool m_shown = false;
    // Answers the offer of a rule after a correction; none: cancelled.
    std::function<int(importreview::TF_RegraAprendida&)> m_regra;

    // Stages the file as the import dialog does and shows the window; the
    // scenario runs while it is up. Tela_ImportacaoExtrato's answer.
    bool review(const QByteArray& bytes,
                const std::function<void(TF_ExtratoBancarioImportacaoExtrato&)>& scenario,
                const importcore::FixedWidthRequest& request = txtRequest()) {
        importcore::CheckOptions checks;
        try {
            checks = importcore::importFixedWidth(*m_database, bytes, request).checks.options;
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
            return false;
        }
        m_shown = false;
        m_fakes->modal.onExec = [&](QWidget& window) {
            if (qobject_cast<framework::TF_Preview*>(&window)) {
                m_previews << window.objectName();
                return 1;
            }
            if (auto* regra = qobject_cast<importreview::TF_RegraAprendida*>(&window))
                return m_regra ? m_regra(*regra) : 0;
            auto* review = qobject_cast<TF_ExtratoBancarioImportacaoExtrato*>(&window);
            if (!review)
                return 0;
            review->show();
            if (!QTest::qWaitForWindowActive(review))
                qWarning("the review window did not become active");
            m_shown = true;
            scenario(*review);
            return 0;
        };
        importreview::ReviewRequest review;
        review.database = m_database.get();
        review.arquivo = bytes;
        review.checks = checks;
        review.conta = QStringLiteral("98765-4");
        review.banco = QStringLiteral("237");
        review.agencia = QStringLiteral("456-7");
        return importreview::Tela_ImportacaoExtrato(nullptr, review);
    }

    QStringList messages() const {
        QStringList texts;
        for (const host::Message& m : m_fakes->messages.shown)
            texts << m.text;
        return texts;
    }

    static void clickTab(TF_ExtratoBancarioImportacaoExtrato& w, int index) {
        QTest::mouseClick(w.TabControl_Data, Qt::LeftButton, {},
                          w.TabControl_Data->tabRect(index).center());
    }

    static QStringList tabs(TF_ExtratoBancarioImportacaoExtrato& w) {
        QStringList texts;
        for (int i = 0; i < w.TabControl_Data->count(); ++i)
            texts << w.TabControl_Data->tabText(i);
        return texts;
    }

    // Per shown line: document ("-" for none), history, and "red" when drawn in red.
    static QStringList lines(TF_ExtratoBancarioImportacaoExtrato& w) {
        QAbstractItemModel& model = *w.View_Inconsistencia->model();
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            const bool red =
                w.View_Inconsistencia->cellStyle(row, Col::ColHistorico).text == QColor(Qt::red);
            const QString document = model.index(row, Col::ColDocumento).data().toString();
            shown << (document.isEmpty() ? QStringLiteral("-") : document) + QLatin1Char(' ') +
                         model.index(row, Col::ColHistorico).data().toString() +
                         (red ? QStringLiteral(" red") : QString());
        }
        return shown;
    }

    static int rowOf(TF_ExtratoBancarioImportacaoExtrato& w, const QString& document) {
        QAbstractItemModel& model = *w.View_Inconsistencia->model();
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.index(row, Col::ColDocumento).data().toString() == document)
                return row;
        return -1;
    }

    // Clicks the line's history cell and types the new text over it.
    // With enter false the cell editor stays open on the typed text.
    static void typeHistory(TF_ExtratoBancarioImportacaoExtrato& w, int row, const QString& text,
                            bool enter = true) {
        framework::DBGrid& grid = *w.View_Inconsistencia;
        gui::clickRow(grid, row, Col::ColHistorico);
        QTest::keyClick(&grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(editor, "no cell editor");
        editor->selectAll();
        QTest::keyClicks(editor, text);
        if (enter)
            QTest::keyClick(editor, Qt::Key_Return);
        // The view commits an edit ended by Enter from the event loop.
        QCoreApplication::processEvents();
    }

    // The report's items, and of which kinds.
    QStringList reportKinds() {
        QStringList kinds;
        for (const importcore::InconsistencyListRow& row :
             importcore::listaInconsistencias(*m_database))
            kinds << row.tipo;
        return kinds;
    }

    // The document of the grid's current line.
    static QString currentDocument(TF_ExtratoBancarioImportacaoExtrato& w) {
        const QModelIndex current = w.View_Inconsistencia->currentIndex();
        return current.siblingAtColumn(Col::ColDocumento).data().toString();
    }

    QStringList stagedHistories(const QString& document) {
        QStringList found;
        for (const QVariant& v :
             column(m_host->database(),
                    QStringLiteral("select historico from orvex_fin.temp_extrato_bancario"
                                   " where coalesce(numero_documento, '') = ? order by valor"),
                    {document}))
            found << v.toString();
        return found;
    }

    // Headers of account 2 in March 2025 (that store the file, if given).
    int headersOfMarch(const QByteArray& file = {}) {
        QVariantList binds{QDate(2025, 3, 1), QDate(2025, 3, 31)};
        QString sql = QStringLiteral("select count(*) from orvex_fin.extrato_bancario"
                                     " where sequencial_conta_corrente = 2"
                                     " and data_movimento between ? and ?");
        if (!file.isNull()) {
            sql += QStringLiteral(" and arquivo_importado = ?");
            binds << file;
        }
        return count(m_host->database(), sql, binds);
    }

    // A fresh demo database; m_database stays null when it is skipped or fails.
    void openDemo(const QDate& today) {
        cleanup();
        m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo, today);
        ORVEX_CREATE_HOST_DB(*m_host);
        m_database = m_host->bindDataBase();
        m_fakes = std::make_unique<host::FakeServices>();
        m_previews.clear();
    }

private Q_SLOTS:
    void init() {
        m_regra = nullptr;
        openDemo(QDate::currentDate());
    }

    void cleanup() {
        m_fakes.reset();
        m_database.reset();
        m_host.reset();
    }

    // One tab per day in date order, the first shown; totals of the whole
    // file; the line whose history no rule knows in red.
    void daysTotalsAndRedLines() {
        review(arquivo(), [&](TF_ExtratoBancarioImportacaoExtrato& w) {
            QCOMPARE(w.windowTitle(), QStringLiteral("Importação de Extrato"));
            QCOMPARE(w.Lbl_Conta->text(), QStringLiteral("98765-4"));
            QCOMPARE(w.Lbl_Banco->text(), QStringLiteral("237"));
            QCOMPARE(w.Lbl_Agencia->text(), QStringLiteral("456-7"));
            QCOMPARE(tabs(w),
                     (QStringList{QStringLiteral("10/03/2025"), QStringLiteral("11/03/2025"),
                                  QStringLiteral("12/03/2025")}));
            QCOMPARE(w.TabControl_Data->currentIndex(), 0);
            QCOMPARE(lines(w), QStringList{QStringLiteral("1 TARIFA BANCARIA")});
            QCOMPARE(w.View_Inconsistencia->model()->index(0, Col::ColValor).data().toString(),
                     QStringLiteral("12,90"));
            QCOMPARE(w.View_Inconsistencia->cellStyle(0, Col::ColDocumento).background,
                     QColor(255, 255, 128));
            QCOMPARE(w.Lbl_QtdeLancamento->text(), QStringLiteral("5"));
            QCOMPARE(w.Lbl_TotalCredito->text(), QStringLiteral("1.500,00"));
            QCOMPARE(w.Lbl_TotalDebito->text(), QStringLiteral("30,40"));
            QCOMPARE(w.Lbl_Inconsistencia->text(),
                     QStringLiteral("Extrato Importado com Inconsistências! Por favor verifique!"));
            QCOMPARE(textColor(*w.Lbl_Inconsistencia), QColor(Qt::red));
            QVERIFY(!w.B_Grava->isEnabled());
            QVERIFY(w.B_Inconsistencia->isEnabled());
            QVERIFY(w.btnAlterar->isEnabled());

            clickTab(w, 1);
            QCOMPARE(lines(w), (QStringList{QStringLiteral("- TARIFA DIVERSA red"),
                                            QStringLiteral("7 TARIFA DIVERSA red"),
                                            QStringLiteral("7 TARIFA DIVERSA red")}));
            // Only the history can be typed into.
            QAbstractItemModel& model = *w.View_Inconsistencia->model();
            QVERIFY(model.flags(model.index(0, Col::ColHistorico)) & Qt::ItemIsEditable);
            for (int c : {Col::ColDocumento, Col::ColEspecie, Col::ColValor})
                QVERIFY(!(model.flags(model.index(0, c)) & Qt::ItemIsEditable));
            clickTab(w, 2);
            QCOMPARE(lines(w), QStringList{QStringLiteral("9 DEPOSITO EM DINHEIRO")});

            // The report lists the errors in the preview.
            w.B_Inconsistencia->click();
            QCOMPARE(m_previews.size(), 1);
            w.close();
        });
        QVERIFY(m_shown);
    }

    // The re-check words its solutions with the bank it was handed, not with
    // the label that shows it.
    void recheckKeepsTheBankItWasHanded() {
        QStringList solutions;
        review(arquivo(), [&](TF_ExtratoBancarioImportacaoExtrato& w) {
            w.Lbl_Banco->setText(QStringLiteral("999"));
            clickTab(w, 1);
            typeHistory(w, 0, QStringLiteral("TARIFA NENHUMA"));
            QTest::mouseClick(w.btnAlterar, Qt::LeftButton);
            QCOMPARE(messages(), QStringList());
            for (const importcore::InconsistencyListRow& row :
                 importcore::listaInconsistencias(*m_database))
                solutions << row.solucao;
            w.close();
        });
        const QString all = solutions.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QLatin1String("Banco 237")), qPrintable(all));
        QVERIFY2(!all.contains(QLatin1String("999")), qPrintable(all));
    }

    // In Spanish and English the window reads in that language, the kind of
    // a line too, and the checks word the inconsistencies they record in it.
    void windowInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("noHistory");
        QTest::newRow("spanish") << 2 << QStringLiteral("Débito")
                                 << QStringLiteral(
                                        "¡Histórico bancario no configurado en el sistema!");
        QTest::newRow("english") << 3 << QStringLiteral("Debit")
                                 << QStringLiteral("Bank history not set up in the system!");
    }

    void windowInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QString, debit);
        QFETCH(QString, noHistory);
        const QStringList data{
            QStringLiteral("Lbl_Conta"),          QStringLiteral("Lbl_Banco"),
            QStringLiteral("Lbl_Agencia"),        QStringLiteral("TabControl_Data"),
            QStringLiteral("Lbl_QtdeLancamento"), QStringLiteral("Lbl_TotalCredito"),
            QStringLiteral("Lbl_TotalDebito")};
        QList<windowtexts::ShownText> portuguese;
        review(arquivo(), [&](TF_ExtratoBancarioImportacaoExtrato& w) {
            portuguese = windowtexts::shownTexts(w, data);
            w.close();
        });
        QVERIFY(!portuguese.isEmpty());

        windowtexts::SessionLanguage session(language);
        QStringList left, errors, cut;
        QString kind;
        review(arquivo(), [&](TF_ExtratoBancarioImportacaoExtrato& w) {
            left =
                windowtexts::portugueseLeft(portuguese, windowtexts::shownTexts(w, data), language);
            cut = cutCaptions(w);
            clickTab(w, 1);
            kind = w.View_Inconsistencia->model()->index(0, Col::ColEspecie).data().toString();
            db::Query recorded;
            recorded.setDatabaseName(m_database->databaseName());
            recorded.setSql(onOwnTables(
                m_host->database(),
                QStringLiteral("select erro from orvex_fin.temp_erro_extrato_bancario")));
            recorded.open();
            for (recorded.first(); !recorded.eof(); recorded.next())
                errors << recorded.field(0).asString();
            w.close();
        });
        QCOMPARE(left.join(QLatin1Char('|')), QString());
        QCOMPARE(cut.join(QLatin1Char('|')), QString());
        QCOMPARE(kind, debit);
        QVERIFY2(errors.contains(noHistory), qPrintable(errors.join(QLatin1Char('|'))));
    }

    // Every line that fails a check is red, whatever the kind of its
    // error: no rule, a debit on a credit-only rule, an unknown agency, an
    // unknown account, another bank; the clean days show none.
    void everyFaultyLineIsRed() {
        review(
            sampleBytes(inconsistencias),
            [&](TF_ExtratoBancarioImportacaoExtrato& w) {
                QCOMPARE(reportKinds().size(), 14);
                QCOMPARE(lines(w), (QStringList{QStringLiteral("2001 DEPOSITO EM DINHEIRO"),
                                                QStringLiteral("1001 TARIFA BANCARIA"),
                                                QStringLiteral("850010 CHEQUE COMPENSADO")}));
                clickTab(w, 2);
                QCOMPARE(w.TabControl_Data->tabText(2), QStringLiteral("12/03/2025"));
                QCOMPARE(lines(w), (QStringList{QStringLiteral("9001 HISTORICO SEM REGRA red"),
                                                QStringLiteral("9002 TED RECEBIDA red"),
                                                QStringLiteral("9003 TARIFA BANCARIA red"),
                                                QStringLiteral("9004 TARIFA BANCARIA red"),
                                                QStringLiteral("9005 TARIFA BANCARIA red")}));
                clickTab(w, 1);
                QCOMPARE(lines(w).filter(QStringLiteral(" red")), QStringList());
                w.close();
            },
            bradesco237());
        QVERIFY(m_shown);
    }

    // A confirmed history runs every check of the import again, the bank
    // code's included: the other bank's line stays red and in the report.
    // A day of 1,200 lines: the first packet shows at once, the others as
    // the clerk goes down the grid; the last line, the only one no rule
    // knows, is red, and after its correction the clerk is back on it.
    void aLongDayComesAsTheClerkScrolls() {
        using statementbuilder::Entry;
        QStringList file{statementbuilder::txtBalance(0)};
        for (int i = 1; i <= 1200; ++i) {
            Entry e;
            e.date = QDate(2025, 3, 10);
            e.category = 100;
            // Documents order as text: "999" comes last.
            e.history = QLatin1String(i == 999 ? "TARIFA DIVERSA" : "TARIFA BANCARIA");
            e.document = QString::number(i);
            e.cents = 100 + i;
            file << statementbuilder::txtEntry(e);
        }
        review(statementbuilder::fileBytes(file), [&](TF_ExtratoBancarioImportacaoExtrato& w) {
            QAbstractItemModel& model = *w.View_Inconsistencia->model();
            QCOMPARE(model.rowCount(), 500);
            QCOMPARE(w.Lbl_QtdeLancamento->text(), QStringLiteral("1200"));
            framework::DBGrid& grid = *w.View_Inconsistencia;
            gui::clickRow(grid, 0, Col::ColDocumento);
            for (int press = 0; press < 4 && model.rowCount() < 1200; ++press)
                QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(model.rowCount(), 1200);
            QCOMPARE(lines(w).filter(QStringLiteral(" red")),
                     QStringList{QStringLiteral("999 TARIFA DIVERSA red")});
            QCOMPARE(rowOf(w, QStringLiteral("999")), 1199);

            typeHistory(w, 1199, QStringLiteral("TARIFA BANCARIA"));
            QTest::mouseClick(w.btnAlterar, Qt::LeftButton);
            QCOMPARE(messages(), QStringList());
            QCOMPARE(currentDocument(w), QStringLiteral("999"));
            QVERIFY(w.B_Grava->isEnabled());
            w.close();
        });
        QVERIFY(m_shown);
    }

    // The clerk stays on his day and line, after "Alterar" as after the
    // report.
    void recheckRunsEveryCheckAndKeepsTheLine() {
        review(
            sampleBytes(inconsistencias),
            [&](TF_ExtratoBancarioImportacaoExtrato& w) {
                clickTab(w, 2);
                typeHistory(w, rowOf(w, QStringLiteral("9001")), QStringLiteral("TARIFA BANCARIA"));
                QTest::mouseClick(w.btnAlterar, Qt::LeftButton);
                QCOMPARE(messages(), QStringList());
                const QStringList kinds = reportKinds();
                QCOMPARE(kinds.size(), 12);
                QCOMPARE(kinds.count(QStringLiteral("Banco")), 1);
                QCOMPARE(w.TabControl_Data->currentIndex(), 2);
                QCOMPARE(currentDocument(w), QStringLiteral("9001"));
                QCOMPARE(lines(w), (QStringList{QStringLiteral("9001 TARIFA BANCARIA"),
                                                QStringLiteral("9002 TED RECEBIDA red"),
                                                QStringLiteral("9003 TARIFA BANCARIA red"),
                                                QStringLiteral("9004 TARIFA BANCARIA red"),
                                                QStringLiteral("9005 TARIFA BANCARIA red")}));

                // An edit the report confirms first.
                typeHistory(w, rowOf(w, QStringLiteral("9004")), QStringLiteral("TARIFA"));
                QTest::mouseClick(w.B_Inconsistencia, Qt::LeftButton);
                QCOMPARE(m_previews.size(), 1);
                QCOMPARE(w.TabControl_Data->currentIndex(), 2);
                QCOMPARE(currentDocument(w), QStringLiteral("9004"));
                QCOMPARE(reportKinds().count(QStringLiteral("Banco")), 1);
                w.close();
            },
            bradesco237());
        QVERIFY(m_shown);
    }

    // A corrected history offers a rule for the original text with the
    // corrected text's histories; kept, the re-check uses it at once;
    // the import dropped, the rule goes with it.
    void correctionOffersARule() {
        const auto rules = [this] {
            QSqlQuery q(m_host->database());
            q.exec(QStringLiteral("select count(*) from orvex_fin.historico_conciliacao_extrato"
                                  " where historico_correspondente = 'HISTORICO SEM REGRA'"));
            return q.next() ? q.value(0).toInt() : -1;
        };
        int offered = 0;
        m_regra = [&](importreview::TF_RegraAprendida& dialog) {
            ++offered;
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                qWarning("the rule dialog was not shown");
            [&] {
                QVERIFY(dialog.RB_Prefixo->isChecked());
                QCOMPARE(dialog.Ed_Prefixo->text(), QStringLiteral("HISTORICO SEM REGRA"));
                QCOMPARE(dialog.Lbl_Historicos->text(),
                         QStringLiteral("Crédito: -   Débito: 101 Tarifa bancária"));
                QCOMPARE(dialog.Lbl_Linhas->text(),
                         QStringLiteral("Linhas deste arquivo com a regra: 1"));
                QCOMPARE(dialog.Lbl_Conflito->text(), QString());
                // Kept only with the file: the offer says so.
                QCOMPARE(dialog.Lbl_Gravacao->text(),
                         QStringLiteral("A regra fica guardada quando o extrato for gravado; "
                                        "saindo sem gravar, ela é descartada."));
                // Cut to "HISTORICO" the prefix would still take only this line.
                dialog.Ed_Prefixo->selectAll();
                QTest::keyClicks(dialog.Ed_Prefixo, QStringLiteral("HISTORICO"));
                QCOMPARE(dialog.Lbl_Linhas->text(),
                         QStringLiteral("Linhas deste arquivo com a regra: 1"));
                QTest::mouseClick(dialog.RB_Exato, Qt::LeftButton, {},
                                  QPoint(8, dialog.RB_Exato->height() / 2));
                QVERIFY(dialog.RB_Exato->isChecked());
            }();
            QTest::mouseClick(dialog.B_OK, Qt::LeftButton);
            return dialog.result();
        };
        review(
            sampleBytes(inconsistencias),
            [&](TF_ExtratoBancarioImportacaoExtrato& w) {
                clickTab(w, 2);
                typeHistory(w, rowOf(w, QStringLiteral("9001")), QStringLiteral("TARIFA BANCARIA"));
                QTest::mouseClick(w.btnAlterar, Qt::LeftButton);
                QCOMPARE(offered, 1);
                QCOMPARE(messages(), QStringList());
                QCOMPARE(rules(), 1);
                QCOMPARE(reportKinds().size(), 12);
                // A correction whose text takes no rule offers none.
                w.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&w));
                typeHistory(w, rowOf(w, QStringLiteral("9002")), QStringLiteral("NADA"));
                QTest::mouseClick(w.btnAlterar, Qt::LeftButton);
                QCOMPARE(offered, 1);
                w.close();
            },
            bradesco237());
        QVERIFY(m_shown);
        QCOMPARE(rules(), 0);
    }

    // "Alterar" and the report take a history still in its cell editor as
    // confirmed: the line is corrected and re-checked before the button
    // acts, and the grid shows it as the re-check found it.
    void buttonsTakeTheHistoryStillBeingTyped_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Alterar") << "btnAlterar";
        QTest::newRow("Inconsistências") << "B_Inconsistencia";
    }
    void buttonsTakeTheHistoryStillBeingTyped() {
        QFETCH(QString, button);
        review(arquivo(), [&](TF_ExtratoBancarioImportacaoExtrato& w) {
            clickTab(w, 1);
            typeHistory(w, rowOf(w, QStringLiteral("7")), QStringLiteral("TARIFA BANCARIA"), false);
            QTest::mouseClick(w.findChild<QToolButton*>(button), Qt::LeftButton);
            QCOMPARE(messages(), QStringList());
            QCOMPARE(stagedHistories(QStringLiteral("7")),
                     (QStringList{QStringLiteral("TARIFA BANCARIA"),
                                  QStringLiteral("TARIFA BANCARIA")}));
            QCOMPARE(lines(w), (QStringList{QStringLiteral("- TARIFA DIVERSA red"),
                                            QStringLiteral("7 TARIFA BANCARIA"),
                                            QStringLiteral("7 TARIFA BANCARIA")}));
            w.close();
        });
        QVERIFY(m_shown);
    }

    // A typed history is confirmed for every identical staged line; once no
    // line is left wrong the window turns green and writes one header per
    // day with the file; the same file cannot be written twice.
    void correctedHistoriesAreWritten() {
        const bool gravou = review(arquivo(), [&](TF_ExtratoBancarioImportacaoExtrato& w) {
            clickTab(w, 1);
            typeHistory(w, rowOf(w, QStringLiteral("7")), QStringLiteral("TARIFA BANCARIA"));
            QTest::mouseClick(w.btnAlterar, Qt::LeftButton);
            QCOMPARE(messages(), QStringList());
            QCOMPARE(stagedHistories(QStringLiteral("7")),
                     (QStringList{QStringLiteral("TARIFA BANCARIA"),
                                  QStringLiteral("TARIFA BANCARIA")}));
            QCOMPARE(stagedHistories(QStringLiteral("")),
                     QStringList{QStringLiteral("TARIFA DIVERSA")});
            QCOMPARE(textColor(*w.Lbl_Inconsistencia), QColor(Qt::red));
            QVERIFY(!w.B_Grava->isEnabled());

            // The report button confirms the pending edit first; nothing is
            // left to report.
            clickTab(w, 1);
            QCOMPARE(lines(w), (QStringList{QStringLiteral("- TARIFA DIVERSA red"),
                                            QStringLiteral("7 TARIFA BANCARIA"),
                                            QStringLiteral("7 TARIFA BANCARIA")}));
            typeHistory(w, rowOf(w, QString()), QStringLiteral("tarifa bancaria"));
            w.B_Inconsistencia->click();
            QCOMPARE(messages(), QStringList{QStringLiteral("Não existe Inconsistências")});
            QCOMPARE(m_previews, QStringList());
            QCOMPARE(w.Lbl_Inconsistencia->text(),
                     QStringLiteral("Extrato Importado com Sucesso!"));
            QCOMPARE(textColor(*w.Lbl_Inconsistencia), QColor(12, 192, 52));
            QVERIFY(w.B_Grava->isEnabled());
            QVERIFY(!w.B_Inconsistencia->isEnabled());
            QVERIFY(!w.btnAlterar->isEnabled());
            QAbstractItemModel& model = *w.View_Inconsistencia->model();
            QVERIFY(!(model.flags(model.index(0, Col::ColHistorico)) & Qt::ItemIsEditable));

            m_fakes->messages.shown.clear();
            QTest::mouseClick(w.B_Grava, Qt::LeftButton);
            QCOMPARE(messages(), QStringList{QStringLiteral("Arquivo Importado com Sucesso! ")});
            QVERIFY(!w.isVisible());
        });
        QVERIFY(m_shown);
        QVERIFY(gravou);
        QCOMPARE(headersOfMarch(arquivo()), 3);
        QCOMPARE(count(m_host->database(),
                       QStringLiteral("select count(*) from orvex_fin.extrato_bancario_item i"
                                      " join orvex_fin.extrato_bancario e"
                                      " on e.id_extrato_bancario = i.id_extrato_bancario"
                                      " where e.sequencial_conta_corrente = 2"
                                      " and e.data_movimento = ? and i.codigo_historico_bancario"
                                      " = 101"),
                       {QDate(2025, 3, 11)}),
                 2); // document 7 (10.00 + 5.00 in one entry) and none
        QVERIFY(!m_database->inTransaction());

        // Again: every line is there already, nothing is staged for a review.
        const importcore::FixedWidthResult again =
            importcore::importFixedWidth(*m_database, arquivo(), txtRequest());
        QCOMPARE(again.staged, 0);
        QVERIFY(!again.known.isEmpty());
        importcore::descartaImportacao(*m_database);
        QCOMPARE(headersOfMarch(), 3);
    }

    // A late line of a reconciled day: the review lists it with its day;
    // the clerk who may undo reconciliations reopens the day and writes
    // it, or writes the rest without it; another clerk may only do that.
    void lateLineOfAReconciledDay_data() {
        QTest::addColumn<bool>("mayUndo");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question"); // the start of its last line
        QTest::addColumn<QString>("day20");
        QTest::newRow("reopened") << true << int(host::Button::Yes)
                                  << QStringLiteral("Não: gravar os demais")
                                  << QStringLiteral("3|A");
        QTest::newRow("left out") << true << int(host::Button::No)
                                  << QStringLiteral("Não: gravar os demais")
                                  << QStringLiteral("2|C");
        QTest::newRow("left out, no right to undo")
            << false << int(host::Button::Yes)
            << QStringLiteral("Gravar os demais lançamentos sem eles?") << QStringLiteral("2|C");
    }
    void lateLineOfAReconciledDay() {
        QFETCH(bool, mayUndo);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QString, day20);
        using namespace statementbuilder;
        const QDate d20(2013, 5, 20), d21(2013, 5, 21);
        const auto entry = [](const QDate& day, const char* history, qint64 cents, const char* type,
                              const char* document) {
            Entry e;
            e.date = day;
            e.history = QString::fromLatin1(history);
            e.cents = cents;
            e.type = QString::fromLatin1(type);
            e.document = QString::fromLatin1(document);
            return febrabanDetail(e, importcore::FebrabanProfile::Bank237);
        };
        const QByteArray fileA =
            fileBytes({febrabanHeader(100000), entry(d20, "TARIFA BANCARIA", 1000, "D", "2"),
                       entry(d20, "PAGAMENTO FORNECEDOR", 20000, "D", "3"),
                       withClosing(febrabanTrailer(21000, 0), 79000)});
        const QByteArray fileB =
            fileBytes({febrabanHeader(79000), entry(d20, "PAGAMENTO APLIC AUT", 30000, "D", "4"),
                       entry(d21, "DEPOSITO EM DINHEIRO", 5000, "C", "5"),
                       withClosing(febrabanTrailer(30000, 5000), 54000)});
        importcore::FixedWidthRequest request;
        request.profile = importcore::FebrabanProfile::Bank237;
        request.bankText = QStringLiteral("237");
        request.account = kBradesco;
        importcore::importFixedWidth(*m_database, fileA, request);
        QCOMPARE(importcore::gravaExtratos(*m_database, fileA).stop,
                 importcore::CommitOutcome::Stop::None);
        QSqlQuery reconcile(m_host->database());
        QVERIFY(reconcile.exec(QStringLiteral(
            "update orvex_fin.extrato_bancario set situacao = 'C'"
            " where sequencial_conta_corrente = 2 and data_movimento = '2013-05-20'")));
        if (!mayUndo)
            QVERIFY(reconcile.exec(
                QStringLiteral("insert into orvex.direito_usuario (usuario, no_insert, no_update,"
                               " no_delete) values (usuario(), 0, 1, 0)")));

        m_fakes->messages.answers = {host::Button(answer)};
        const bool gravou = review(
            fileB,
            [&](TF_ExtratoBancarioImportacaoExtrato& w) {
                QVERIFY(w.Lbl_Conciliados->isVisible());
                QVERIFY2(w.Lbl_Conciliados->text().contains(
                             QStringLiteral("20/05/2013: PAGAMENTO APLIC AUT 300,00 D")),
                         qPrintable(w.Lbl_Conciliados->text()));
                m_fakes->messages.shown.clear();
                QTest::mouseClick(w.B_Grava, Qt::LeftButton);
                QCOMPARE(messages().size(), 2);
                QVERIFY2(messages().first().section(QLatin1Char('\n'), -1).startsWith(question),
                         qPrintable(messages().first()));
                QCOMPARE(messages().last(), QStringLiteral("Arquivo Importado com Sucesso! "));
            },
            request);
        QVERIFY(m_shown);
        QVERIFY(gravou);
        const auto day = [&](const QDate& date) {
            return column(m_host->database(),
                          QStringLiteral("select count(*) || '|' || min(e.situacao)"
                                         "  from orvex_fin.extrato_bancario e"
                                         "  join orvex_fin.extrato_bancario_item i"
                                         "    on i.id_extrato_bancario = e.id_extrato_bancario"
                                         " where e.sequencial_conta_corrente = 2"
                                         "   and e.data_movimento = ?"),
                          {date})
                .value(0)
                .toString();
        };
        QCOMPARE(day(d20), day20);
        QCOMPARE(day(d21), QStringLiteral("1|A"));
    }

    // Leaving a clean import unwritten asks first; No stays, Yes leaves and
    // undoes the import's transaction.
    void leavingUnwrittenAsks() {
        const QByteArray clean = arquivo(true);
        m_fakes->messages.answers = {host::Button::No, host::Button::Yes};
        const bool gravou = review(clean, [&](TF_ExtratoBancarioImportacaoExtrato& w) {
            QVERIFY(w.B_Grava->isEnabled());
            QTest::mouseClick(w.B_Sair, Qt::LeftButton);
            QCOMPARE(messages(),
                     QStringList{QStringLiteral("Deseja realmente sair sem gravar o extrato "
                                                "importado?")});
            QVERIFY(w.isVisible());
            // Enter on the question keeps the import.
            QCOMPARE(m_fakes->messages.shown.first().defaultButton, host::Button::No);
            QCOMPARE(m_database->inTransaction(),
                     !m_database->dialect().openTransactionHoldsWriters());
            QTest::mouseClick(w.B_Sair, Qt::LeftButton);
            QVERIFY(!w.isVisible());
        });
        QVERIFY(m_shown);
        QVERIFY(!gravou);
        QVERIFY(!m_database->inTransaction());
        QCOMPARE(headersOfMarch(), 0);
        QCOMPARE(count(m_host->database(),
                       QStringLiteral("select count(*) from orvex_fin.temp_extrato_bancario")),
                 0);
    }

    // Other processes write while a clerk reviews an import: the review
    // holds no lock on the shared database, so the command line's import
    // and rule go in at once; then the clerk's write goes on.
    void reviewHoldsNobodyBack() {
        const auto cli = [&](const QStringList& arguments) {
            QProcess process;
            process.start(
                QStringLiteral(ORVEX_CLI),
                QStringList{arguments.first(), QStringLiteral("--db"), m_host->connectionText()} +
                    arguments.mid(1));
            if (!process.waitForFinished(60000)) {
                process.kill();
                process.waitForFinished();
                return QStringLiteral("did not finish");
            }
            return QStringLiteral("%1 %2")
                .arg(process.exitCode())
                .arg(QString::fromUtf8(process.readAllStandardError()));
        };
        const bool gravou = review(arquivo(true), [&](TF_ExtratoBancarioImportacaoExtrato& w) {
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(cli({QStringLiteral("import"), QStringLiteral("--empresa"),
                          QStringLiteral("1"), QStringLiteral("--conta"), QStringLiteral("12345"),
                          samplePath(QStringLiteral("febraban/brasil_001.ret"))}),
                     QStringLiteral("0 "));
            QCOMPARE(cli({QStringLiteral("regras"), QStringLiteral("--banco"), QStringLiteral("1"),
                          QStringLiteral("--adiciona"), QStringLiteral("TARIFA AVULSA"),
                          QStringLiteral("--exato"), QStringLiteral("--historico-debito"),
                          QStringLiteral("101")}),
                     QStringLiteral("0 "));
            QVERIFY2(clock.elapsed() < 4000, "the commands waited for the review");
            QTest::mouseClick(w.B_Grava, Qt::LeftButton);
        });
        QVERIFY(m_shown);
        QVERIFY(gravou);
        QCOMPARE(headersOfMarch(), 3);
    }

    // A write the database refuses half-way says so after "Processo
    // Cancelado!", leaves nothing and keeps the window; the rollback took
    // the staged lines, so nothing is left to write either.
    void refusedWriteKeepsTheWindow() {
        QCOMPARE(refuseEntry(*m_host, QStringLiteral("7")), QString());
        const bool gravou = review(arquivo(true), [&](TF_ExtratoBancarioImportacaoExtrato& w) {
            QTest::mouseClick(w.B_Grava, Qt::LeftButton);
            QCOMPARE(messages().size(), 1);
            QVERIFY2(messages().first().startsWith(QStringLiteral("Processo Cancelado!\n")) &&
                         messages().first().contains(QStringLiteral("falha simulada")),
                     qPrintable(messages().first()));
            QCOMPARE(m_fakes->messages.shown.first().icon, host::Icon::Error);
            QVERIFY(w.isVisible());
            QVERIFY(!w.B_Grava->isEnabled());
            QCOMPARE(headersOfMarch(), 0);
            QTest::mouseClick(w.B_Sair, Qt::LeftButton);
            QCOMPARE(messages().size(), 1);
            QVERIFY(!w.isVisible());
        });
        QVERIFY(m_shown);
        QVERIFY(!gravou);
    }

    // With the demo made on 15/03/2025, account 2's statement of the 10th
    // is reconciled: the review lists the file's lines of that day, and the
    // check after a confirmed history leaves them to the write, which asks.
    void recheckLeavesReconciledDaysToTheWrite() {
        openDemo(QDate(2025, 3, 15));
        if (!m_database)
            return;
        review(arquivo(), [&](TF_ExtratoBancarioImportacaoExtrato& w) {
            QVERIFY(w.Lbl_Conciliados->isVisible());
            QVERIFY2(w.Lbl_Conciliados->text().contains(QStringLiteral("10/03/2025: ")),
                     qPrintable(w.Lbl_Conciliados->text()));
            clickTab(w, 1);
            typeHistory(w, rowOf(w, QString()), QStringLiteral("TARIFA BANCARIA"));
            QTest::mouseClick(w.btnAlterar, Qt::LeftButton);
            QCOMPARE(messages(), QStringList());
            QVERIFY(w.isVisible());
            QVERIFY(w.Lbl_Conciliados->isVisible());
            w.close();
        });
        QVERIFY(m_shown);
        // The demo's own: its two recent days and its month's weekdays of
        // March before them (3 to 7, but the company's holiday on the 6th).
        QCOMPARE(headersOfMarch(), 6);
    }

    // A file that lost a line on the way cannot be written: its "Saldo"
    // inconsistencies stay through every re-check, since no history
    // corrects them.
    void fileThatDoesNotAddUpCannotBeWritten() {
        const QString sample = QStringLiteral("febraban/bradesco_237_saldo_nao_confere.ret");
        const bool gravou = review(
            sampleBytes(sample),
            [&](TF_ExtratoBancarioImportacaoExtrato& w) {
                QVERIFY(!w.B_Grava->isEnabled());
                QCOMPARE(textColor(*w.Lbl_Inconsistencia), QColor(Qt::red));
                QCOMPARE(reportKinds(), (QStringList{"Saldo", "Saldo"}));
                w.RevalidaImportacao();
                w.HabilitaBotao();
                QCOMPARE(reportKinds(), (QStringList{"Saldo", "Saldo"}));
                QVERIFY(!w.B_Grava->isEnabled());
                QTest::mouseClick(w.B_Sair, Qt::LeftButton);
            },
            bradesco237());
        QVERIFY(m_shown);
        QVERIFY(!gravou);
        QCOMPARE(headersOfMarch(), 0);
    }

    // A file that opens elsewhere than the account's earlier statement
    // closed (a day's file missing) is shown the clerk; writing asks
    // first: No writes nothing, Yes writes it with the bank's balances.
    void balanceGapIsAcceptedOnConfirmation() {
        const QString sample = QStringLiteral("febraban/bradesco_237.ret");
        const importcore::FixedWidthResult first = stage(*m_database, sample);
        QCOMPARE(importcore::gravaExtratos(*m_database, sampleBytes(sample), {},
                                           importcore::dayBalances(first.checks.options.statements))
                     .stop,
                 importcore::CommitOutcome::Stop::None);
        QCOMPARE(headersOfMarch(), 2);

        statementbuilder::Entry fee;
        fee.date = QDate(2025, 3, 12);
        fee.cents = 1000;
        fee.history = QStringLiteral("TARIFA BANCARIA");
        fee.document = QStringLiteral("5001");
        const QByteArray twelfth = statementbuilder::fileBytes(
            {statementbuilder::febrabanHeader(1200000),
             statementbuilder::febrabanDetail(fee, importcore::FebrabanProfile::Bank237),
             statementbuilder::withClosing(statementbuilder::febrabanTrailer(1000, 0), 1199000)});
        m_fakes->messages.answers = {host::Button::No, host::Button::Yes};
        const bool gravou = review(
            twelfth,
            [&](TF_ExtratoBancarioImportacaoExtrato& w) {
                QVERIFY(w.Lbl_Saldo->isVisible());
                QVERIFY2(w.Lbl_Saldo->text().contains(
                             QStringLiteral("O extrato de 11/03/2025 terminou com saldo de "
                                            "12.156,70 e o arquivo começa o dia 12/03/2025 com "
                                            "saldo de 12.000,00.")),
                         qPrintable(w.Lbl_Saldo->text()));
                QCOMPARE(w.Lbl_Inconsistencia->text(),
                         QStringLiteral("Extrato Importado com Sucesso!"));
                QVERIFY(w.B_Grava->isEnabled());
                QTest::mouseClick(w.B_Grava, Qt::LeftButton);
                QCOMPARE(messages().size(), 1);
                QVERIFY(messages().first().endsWith(
                    QStringLiteral("Deseja gravar o extrato assim mesmo?")));
                QCOMPARE(m_fakes->messages.shown.first().defaultButton, host::Button::No);
                QVERIFY(w.isVisible());
                QCOMPARE(headersOfMarch(), 2);
                QTest::mouseClick(w.B_Grava, Qt::LeftButton);
            },
            bradesco237());
        QVERIFY(m_shown);
        QVERIFY(gravou);
        QCOMPARE(headersOfMarch(), 3);
        QCOMPARE(column(m_host->database(),
                        QStringLiteral("select saldo_inicial_banco from orvex_fin.extrato_bancario"
                                       " where sequencial_conta_corrente = 2"
                                       " and data_movimento = ?"),
                        {QDate(2025, 3, 12)})
                     .value(0)
                     .toDouble(),
                 12000.0);
    }
};

QTEST_MAIN(TstImportReview)
#include "tst_importreview.moc"
