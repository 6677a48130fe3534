// The reconciliation overview driven as a clerk would, on the demo database
// of the backend of ORVEX_TEST_BACKEND: company 1 shows accounts 1 "12345"
// (open yesterday), 7 "24680" (two open days of groups), 2 "98765-4" (open
// yesterday, diverges when run) and 3 "98765-0" (divergent three days ago).
#include "GuiInput.h"
#include "OwnCaptions.h"
#include "TestHostDatabase.h"
#include "WindowTexts.h"

#include "FakeServices.h"
#include "accounts/EntradaConta.h"
#include "db/Database.h"
#include "framework/lookup/C_PesquisaGlobal5.h"
#include "framework/lookup/LookupGlobals.h"
#include "overview/GraficoConta.h"
#include "overview/U_Feriados.h"
#include "overview/U_PainelConciliacao.h"
#include "overview/core/Feriados.h"
#include "reconciliation/U_ConciliacaoBancaria.h"
#include "reconciliation/core/SaldoInformado.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using overview::TF_PainelConciliacao;

namespace {

const QColor azul(Qt::blue);
const QColor vermelho(Qt::red);

} // namespace

class TstPainelConciliacao : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHostDatabase> m_host;
    std::unique_ptr<db::Database> m_dataBase;
    std::unique_ptr<host::FakeServices> m_fakes;
    std::unique_ptr<framework::TF_PesquisaGlobal5> m_lookup;
    std::unique_ptr<TF_PainelConciliacao> m_window;

    QDate today() const { return m_host->today(); }
    QDate yesterday() const { return today().addDays(-1); }

    void exec(const QString& sql) {
        QSqlQuery q(m_host->database());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QStringLiteral(": ") + sql));
    }

    QString situacao(int conta, const QDate& day) {
        QSqlQuery q(m_host->database());
        q.prepare(QStringLiteral("select situacao from orvex_fin.extrato_bancario"
                                 " where sequencial_conta_corrente = ? and data_movimento = ?"));
        q.addBindValue(conta);
        q.addBindValue(day);
        if (!q.exec() || !q.next())
            return QStringLiteral("-");
        return q.value(0).toString();
    }

    // The window as the host shows it, over a period of the last 40 days
    // set as a clerk would: both dates typed, then "Atualizar".
    TF_PainelConciliacao& openWindow() {
        m_window = std::make_unique<TF_PainelConciliacao>();
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("the overview was not exposed");
        m_window->AdrockDateTimeEdit1->setDate(today().addDays(-40));
        m_window->AdrockDateTimeEdit2->setDate(today());
        QTest::mouseClick(m_window->B_Atualizar, Qt::LeftButton);
        return *m_window;
    }

    int rowOf(const QString& numero) const {
        for (int row = 0; row < m_window->grd_Contas->rowCount(); ++row)
            if (m_window->grd_Contas->item(row, TF_PainelConciliacao::ColConta)->text() == numero)
                return row;
        return -1;
    }

    QString cell(const QString& numero, int column) const {
        const int row = rowOf(numero);
        return row < 0 ? QStringLiteral("<no row>")
                       : m_window->grd_Contas->item(row, column)->text();
    }

    QColor cellColor(const QString& numero, int column) const {
        return m_window->grd_Contas->item(rowOf(numero), column)->foreground().color();
    }

    // The business days of company 1 from `from` to yesterday.
    QList<QDate> businessDays(const QDate& from) const {
        const overview::Calendario calendario =
            overview::Calendario::daEmpresa(*m_dataBase, 1, from, yesterday());
        return calendario.diasUteis(from, yesterday());
    }

    void clickRows(const QStringList& numeros) {
        for (int i = 0; i < numeros.size(); ++i) {
            const int row = rowOf(numeros.at(i));
            QVERIFY2(row >= 0, qPrintable(numeros.at(i)));
            QTest::mouseClick(m_window->grd_Contas->viewport(), Qt::LeftButton,
                              i == 0 ? Qt::KeyboardModifiers() : Qt::ControlModifier,
                              gui::rowPoint(*m_window->grd_Contas, row));
        }
    }

private Q_SLOTS:
    void init() {
        m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
        ORVEX_CREATE_HOST_DB(*m_host);
        m_dataBase = m_host->bindDataBase();
        exec(QStringLiteral("select set_empresa(1) from dual"));
        m_fakes = std::make_unique<host::FakeServices>();
        m_lookup = std::make_unique<framework::TF_PesquisaGlobal5>();
        framework::F_PesquisaGlobal5 = m_lookup.get();
    }

    void cleanup() {
        m_window.reset();
        framework::F_PesquisaGlobal5 = nullptr;
        m_lookup.reset();
        m_fakes.reset();
        m_dataBase.reset();
        m_host.reset();
    }

    // One row per active account of the session's company, by bank and
    // number; the counts of the period, the days missing since the last
    // reconciled one, the bank's latest closing beside the books'.
    void rowsAndCountsOfTheDemo() {
        TF_PainelConciliacao& w = openWindow();
        QCOMPARE(w.windowTitle(), QStringLiteral("Painel de Conciliação"));
        QStringList numeros;
        for (int row = 0; row < w.grd_Contas->rowCount(); ++row)
            numeros << w.grd_Contas->item(row, TF_PainelConciliacao::ColConta)->text();
        QCOMPARE(numeros, (QStringList{"12345-6", "13579-1", "24680-2", "98765-4", "98765-0"}));

        struct Expected {
            const char* numero;
            int ultimoExtrato; // days ago
            int ultimoConciliado;
            int abertos;
            int divergentes;
            QColor cor;
        };
        const Expected expected[] = {
            {"12345-6", 1, 5, 1, 0, azul},      {"13579-1", 3, -1, 2, 0, azul},
            {"24680-2", 1, -1, 2, 0, azul},     {"98765-4", 1, 5, 1, 0, azul},
            {"98765-0", 3, -1, 0, 1, vermelho},
        };
        for (const Expected& e : expected) {
            const QString numero = QLatin1String(e.numero);
            QCOMPARE(cell(numero, TF_PainelConciliacao::ColUltimoExtrato),
                     today().addDays(-e.ultimoExtrato).toString(QStringLiteral("dd/MM/yyyy")));
            if (e.ultimoConciliado > 0)
                QCOMPARE(
                    cell(numero, TF_PainelConciliacao::ColUltimoConciliado),
                    today().addDays(-e.ultimoConciliado).toString(QStringLiteral("dd/MM/yyyy")));
            QCOMPARE(cell(numero, TF_PainelConciliacao::ColAbertos), QString::number(e.abertos));
            QCOMPARE(cell(numero, TF_PainelConciliacao::ColDivergentes),
                     QString::number(e.divergentes));
            QCOMPARE(cellColor(numero, TF_PainelConciliacao::ColConta), e.cor);
        }
        // The card account's month ends on the last business day before its
        // first settlement.
        QDate mesCartao;
        for (const QDate& d : businessDays(today().addDays(-35)))
            if (d <= today().addDays(-5))
                mesCartao = d;
        QCOMPARE(cell(QStringLiteral("13579-1"), TF_PainelConciliacao::ColUltimoConciliado),
                 mesCartao.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(cell(QStringLiteral("12345-6"), TF_PainelConciliacao::ColBanco),
                 QStringLiteral("Banco do Brasil S.A."));
        QCOMPARE(cell(QStringLiteral("98765-0"), TF_PainelConciliacao::ColAgencia),
                 QStringLiteral("0001 - Matriz"));

        // Account 1: the business days between its last reconciled day and
        // yesterday, which has its statement, are missing.
        QList<QDate> missing = businessDays(today().addDays(-4));
        missing.removeAll(yesterday());
        QCOMPARE(w.linhas().first().diasSemExtrato, missing);
        QCOMPARE(cell(QStringLiteral("12345-6"), TF_PainelConciliacao::ColSemExtrato),
                 QString::number(missing.size()));

        // The books' balance is the reconciliation window's "Saldo Atual" of
        // the day the bank last declared one (else of yesterday); the two
        // agree in the demo.
        for (const overview::LinhaPainel& l : w.linhas()) {
            const QDate day = l.diaSaldoBanco.isValid() ? l.diaSaldoBanco : yesterday();
            QCOMPARE(qRound64(l.saldoLivros * 100),
                     qRound64(reconciliation::saldoLivros(*m_dataBase, l.conta, day) * 100));
            QCOMPARE(l.diferenca.has_value(), l.diaSaldoBanco.isValid());
            // Each account's month has the bank declare its closings.
            QVERIFY2(l.diaSaldoBanco.isValid(), qPrintable(QString::number(l.conta)));
        }
        // Account 3's divergent day: the bank declares its closing without
        // the fee the books lack.
        const QString sofisa = QStringLiteral("98765-0");
        QCOMPARE(cell(sofisa, TF_PainelConciliacao::ColDiferenca), QStringLiteral("-8,90"));
        QCOMPARE(cellColor(sofisa, TF_PainelConciliacao::ColDiferenca), vermelho);
        const QString cartoes = QStringLiteral("24680-2");
        QCOMPARE(cell(cartoes, TF_PainelConciliacao::ColDiferenca), QStringLiteral("0,00"));
        QCOMPARE(cellColor(cartoes, TF_PainelConciliacao::ColDiferenca), azul);
        QCOMPARE(cell(cartoes, TF_PainelConciliacao::ColSaldoLivros),
                 cell(cartoes, TF_PainelConciliacao::ColSaldoBanco));
        // Every account's bank declares a closing in its month, as the
        // books hold it.
        QCOMPARE(cell(QStringLiteral("12345-6"), TF_PainelConciliacao::ColDiferenca),
                 QStringLiteral("0,00"));

        // A bank closing that changes is read again on F5.
        exec(QStringLiteral("update orvex_fin.extrato_bancario"
                            " set saldo_final_banco = saldo_final_banco + 12.5"
                            " where sequencial_conta_corrente = 7 and data_movimento = '%1'")
                 .arg(w.linhas().at(rowOf(cartoes)).diaSaldoBanco.toString(Qt::ISODate)));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.grd_Contas, Qt::Key_F5);
        QCOMPARE(cell(cartoes, TF_PainelConciliacao::ColDiferenca), QStringLiteral("12,50"));
        QCOMPARE(cellColor(cartoes, TF_PainelConciliacao::ColDiferenca), vermelho);
        QVERIFY(w.lbl_Resumo->text().startsWith(QStringLiteral("5 conta(s): 6 dia(s) em aberto, 1 "
                                                               "divergente(s)")));
    }

    // The chosen account's days drawn: a clicked day opens the
    // reconciliation window on that account and day; closing it reads the
    // overview again.
    void chartDayOpensTheReconciliationWindow() {
        TF_PainelConciliacao& w = openWindow();
        clickRows({QStringLiteral("12345-6")});
        overview::GraficoConta& grafico = *w.Grafico;
        QCOMPARE(grafico.dias().size(), 41);
        QCOMPARE(grafico.dias().last().dia, today());
        const QPoint ponto = grafico.pontoDoDia(yesterday());
        QVERIFY(!ponto.isNull());
        QCOMPARE(grafico.diaEm(ponto), yesterday());
        // Each business day without a statement is shaded, no other.
        QList<QDate> shaded;
        for (const overview::DiaConta& d : grafico.dias())
            if (d.semExtrato)
                shaded << d.dia;
        QVERIFY(shaded.contains(w.linhas().first().diasSemExtrato.value(0, shaded.value(0))));
        for (const QDate& d : shaded)
            QVERIFY(d.dayOfWeek() <= 5);

        QTest::mouseMove(grafico.viewport(), ponto);
        QVERIFY2(grafico.textoAtual().contains(QStringLiteral("Extrato: Aberto")),
                 qPrintable(grafico.textoAtual()));
        QVERIFY(grafico.textoAtual().contains(QStringLiteral("Saldo dos livros: ")));
        QVERIFY2(w.lbl_Dia->text().startsWith(yesterday().toString(QStringLiteral("dd/MM/yyyy"))),
                 qPrintable(w.lbl_Dia->text()));

        QTest::mouseClick(grafico.viewport(), Qt::LeftButton, {}, ponto);
        auto* conciliacao = w.findChild<reconciliation::TF_ConciliacaoBancaria*>();
        QVERIFY(conciliacao);
        QVERIFY(conciliacao->isVisible());
        QCOMPARE(conciliacao->entradaConta->Sequencial_Conta_Corrente.toInt(), 1);
        QCOMPARE(conciliacao->Edit_Conta->text(), QStringLiteral("12345"));
        QCOMPARE(conciliacao->AdrockDateTimeEdit1->date(), yesterday());
        QCOMPARE(conciliacao->Label6->text(), QStringLiteral("Aberto"));

        QTest::mouseClick(conciliacao->b_conciliar, Qt::LeftButton);
        QCOMPARE(conciliacao->Label6->text(), QStringLiteral("Conciliado"));
        QCOMPARE(cell(QStringLiteral("12345-6"), TF_PainelConciliacao::ColAbertos),
                 QStringLiteral("1"));
        conciliacao->close();
        QCOMPARE(cell(QStringLiteral("12345-6"), TF_PainelConciliacao::ColAbertos),
                 QStringLiteral("0"));
        QCOMPARE(cell(QStringLiteral("12345-6"), TF_PainelConciliacao::ColUltimoConciliado),
                 yesterday().toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(m_fakes->messages.shown.isEmpty());
    }

    // "Conciliar dias em aberto" runs each selected account's open days
    // oldest first and stops an account at its first divergent day; the
    // progress shows every day, and a cancel stops before the next one.
    void reconcilesOpenDaysUpToTheFirstDivergent_data() {
        QTest::addColumn<int>("cancelAt");
        QTest::newRow("to the end") << -1;
        QTest::newRow("cancelled after the first day") << 1;
    }

    void reconcilesOpenDaysUpToTheFirstDivergent() {
        QFETCH(int, cancelAt);
        // Account 1 gets a clean open day today after yesterday's.
        exec(QStringLiteral("insert into orvex_fin.extrato_bancario (id_extrato_bancario,"
                            " sequencial_conta_corrente, data_movimento, situacao, origem)"
                            " values (9001, 1, '%1', 'A', 'M')")
                 .arg(today().toString(Qt::ISODate)));
        m_fakes->progress.cancelAt = cancelAt;
        TF_PainelConciliacao& w = openWindow();
        clickRows(
            {QStringLiteral("12345-6"), QStringLiteral("24680-2"), QStringLiteral("98765-4")});
        QTest::mouseClick(w.B_ConciliarAbertos, Qt::LeftButton);

        QCOMPARE(m_fakes->progress.texts, QStringList{"Conciliando os dias em aberto..."});
        QCOMPARE(m_fakes->progress.steps, QList<int>{5});
        QCOMPARE(m_fakes->messages.shown.size(), 1);
        const QString resumo = m_fakes->messages.shown.first().text;
        if (cancelAt == 1) {
            QCOMPARE(m_fakes->progress.advances, (QList<int>{0, 1}));
            QCOMPARE(situacao(1, yesterday()), QStringLiteral("C"));
            QCOMPARE(situacao(1, today()), QStringLiteral("A"));
            QCOMPARE(situacao(7, today().addDays(-2)), QStringLiteral("A"));
            QVERIFY2(resumo.endsWith(QStringLiteral("Interrompido pelo usuário.")),
                     qPrintable(resumo));
            return;
        }
        QCOMPARE(m_fakes->progress.advances, (QList<int>{0, 1, 2, 3, 5}));
        QCOMPARE(situacao(1, yesterday()), QStringLiteral("C"));
        QCOMPARE(situacao(1, today()), QStringLiteral("C"));
        // Account 7's groups wait for the clerk: its first day diverges and
        // the next is not run.
        QCOMPARE(situacao(7, today().addDays(-2)), QStringLiteral("D"));
        QCOMPARE(situacao(7, yesterday()), QStringLiteral("A"));
        QCOMPARE(situacao(2, yesterday()), QStringLiteral("D"));
        const QString dia2 = today().addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(resumo.split(QLatin1Char('\n')),
                 (QStringList{"12345-6: 2 dia(s) conciliado(s)",
                              QStringLiteral("98765-4: 0 dia(s) conciliado(s); parou em %1 "
                                             "(Divergente)")
                                  .arg(yesterday().toString(QStringLiteral("dd/MM/yyyy"))),
                              QStringLiteral("24680-2: 0 dia(s) conciliado(s); parou em %1 "
                                             "(Divergente)")
                                  .arg(dia2)}));
        // The rows read again.
        QCOMPARE(cell(QStringLiteral("12345-6"), TF_PainelConciliacao::ColAbertos),
                 QStringLiteral("0"));
        QCOMPARE(cell(QStringLiteral("24680-2"), TF_PainelConciliacao::ColDivergentes),
                 QStringLiteral("1"));
    }

    // A user without the right to change: nothing to reconcile, no
    // holiday to add or remove; the overview itself reads as before.
    void rightsOfAReadOnlyUser() {
        exec(QStringLiteral("insert into orvex.direito_usuario (usuario, no_insert, no_update,"
                            " no_delete) select usuario(), 1, 1, 1 from dual"));
        TF_PainelConciliacao& w = openWindow();
        QVERIFY(!w.B_ConciliarAbertos->isEnabled());
        QCOMPARE(w.grd_Contas->rowCount(), 5);
        bool incluir = true, excluir = true;
        m_fakes->modal.onExec = [&](QWidget& window) {
            auto& f = dynamic_cast<overview::TF_Feriados&>(window);
            incluir = f.B_Incluir->isEnabled();
            gui::clickRow(*f.grd_Feriados, 0);
            excluir = f.B_Excluir->isEnabled();
            return 1;
        };
        QTest::mouseClick(w.B_Feriados, Qt::LeftButton);
        QVERIFY(!incluir);
        QVERIFY(!excluir);
    }

    // In Spanish and English the window reads in that language, its
    // captions whole, the hovered day's figures too.
    void windowInEachLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("spanish") << 2 << QStringLiteral("Panel de Conciliación");
        QTest::newRow("english") << 3 << QStringLiteral("Reconciliation Overview");
    }

    void windowInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QString, title);
        const QStringList data{QStringLiteral("grd_Contas"), QStringLiteral("AdrockDateTimeEdit1"),
                               QStringLiteral("AdrockDateTimeEdit2")};
        const auto hovered = [this](TF_PainelConciliacao& w) {
            clickRows({QStringLiteral("98765-0")});
            // From off the days, so that the pointer really moves.
            QTest::mouseMove(w.Grafico->viewport(), QPoint(1, 1));
            QTest::mouseMove(w.Grafico->viewport(), w.Grafico->pontoDoDia(today().addDays(-3)));
        };
        hovered(openWindow());
        const auto portuguese = windowtexts::shownTexts(*m_window, data);
        QVERIFY(m_window->lbl_Dia->text().contains(QStringLiteral("Divergente")));

        windowtexts::SessionLanguage session(language);
        TF_PainelConciliacao& w = openWindow();
        hovered(w);
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(cutCaptions(w).join(QLatin1Char('|')), QString());
        QCOMPARE(windowtexts::portugueseLeft(portuguese, windowtexts::shownTexts(w, data), language)
                     .join(QLatin1Char('|')),
                 QString());
        QVERIFY2(!w.lbl_Dia->text().isEmpty(), "no day under the pointer");
    }

    void reconcilingNeedsAnAccount() {
        TF_PainelConciliacao& w = openWindow();
        w.grd_Contas->clearSelection();
        QTest::mouseClick(w.B_ConciliarAbertos, Qt::LeftButton);
        QCOMPARE(m_fakes->messages.shown.size(), 1);
        QCOMPARE(m_fakes->messages.shown.first().text,
                 QStringLiteral("Selecione as contas a conciliar!"));
        QVERIFY(m_fakes->progress.texts.isEmpty());
    }

    // A holiday of the company's own, typed in "Feriados", is no longer a
    // missing day; the demo's own holiday has no statement and none is due.
    void companyHolidayIsNoMissingDay() {
        TF_PainelConciliacao& w = openWindow();
        const QList<QDate> before = w.linhas().first().diasSemExtrato;
        if (before.isEmpty())
            QSKIP("no business day between account 1's last reconciled day and yesterday");
        m_fakes->modal.onExec = [&](QWidget& window) {
            auto& f = dynamic_cast<overview::TF_Feriados&>(window);
            f.edt_Data->setDate(before.first());
            QTest::keyClicks(f.edt_Nome, QStringLiteral("Padroeira"));
            QTest::mouseClick(f.B_Incluir, Qt::LeftButton);
            int row = -1;
            for (int r = 0; r < f.grd_Feriados->rowCount(); ++r)
                if (f.grd_Feriados->item(r, 1)->text() == QLatin1String("Padroeira"))
                    row = r;
            return row >= 0 ? 1 : 0;
        };
        QTest::mouseClick(w.B_Feriados, Qt::LeftButton);
        QCOMPARE(m_fakes->modal.shown, QStringList{"F_Feriados"});
        QCOMPARE(w.linhas().first().diasSemExtrato, before.mid(1));
        QVERIFY(m_fakes->messages.shown.isEmpty());
    }
};

QTEST_MAIN(TstPainelConciliacao)
#include "tst_painelconciliacao.moc"
