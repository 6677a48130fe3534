// The demo's card account 13579-1 in the reconciliation window and its
// fee rules window, driven as a clerk would: four days ago Cielo and Rede
// pay their sales net of their fees.
#include "GuiInput.h"
#include "TestConnection.h"
#include "TestHostDatabase.h"
#include "WindowFixture.h"

#include "fees/U_TaxasCartao.h"
#include "framework/controls/KeyLookupComboBox.h"
#include "host/Guard.h"
#include "reconciliation/U_ConciliacaoBancaria.h"
#include "reconciliation/core/TaxasCartao.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using reconciliation::TF_ConciliacaoBancaria;

// Tests start in init with a database opened through the fixture and fill m_window themselves,
// mostly by runCardDay. lista() and aceita() dereference m_window, so they may be called only
// after that. A test that needs another database state writes its rows before the window is built.
class TstCardFeesWindow : public QObject {
    Q_OBJECT

    WindowFixture f;
    // Declared after the fixture and reset first in cleanup, so the window is gone before the
    // database it reads is torn down.
    std::unique_ptr<TF_ConciliacaoBancaria> m_window;

    // Reads the first column of the first row as a number, which serves for counts and for a
    // single key alike. A failed statement or an empty result gives -1, so neither can pass for a
    // count of 0.
    int count(const QString& sql) {
        QSqlQuery q(f.host->database());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }

    // The window on the card account four days ago, run once.
    TF_ConciliacaoBancaria& runCardDay() {
        m_window = std::make_unique<TF_ConciliacaoBancaria>();
        m_window->show();
        m_window->AdrockDateTimeEdit1->setDate(f.today().addDays(-4));
        m_window->Edit_Conta->setText(QStringLiteral("13579"));
        // setText alone does not leave the field, so the exit handler that resolves the number is
        // called by hand, inside the guard. It must come before the click, because the run needs a
        // chosen account.
        host::runGuarded(m_window.get(), [this] { m_window->Edit_ContaExit(); });
        QTest::mouseClick(m_window->b_conciliar, Qt::LeftButton);
        return *m_window;
    }

    // The list is found by its object name on each call. findChild gives null when no child has
    // that name and type.
    QTreeWidget* lista() { return m_window->findChild<QTreeWidget*>("Lista_Agrupamentos"); }
    QToolButton* aceita() { return m_window->findChild<QToolButton*>("b_aceitaAgrupamento"); }

private Q_SLOTS:
    void init() { ORVEX_OPEN_WINDOW_DB(f); }

    void cleanup() {
        m_window.reset();
        f.tearDown();
    }

    void netSettlementsShownAndAcceptedWithTheirFees() {
        TF_ConciliacaoBancaria& w = runCardDay();
        QCOMPARE(w.Label6->text(), QStringLiteral("Divergente"));
        QCOMPARE(lista()->topLevelItemCount(), 2);
        QCOMPARE(lista()->topLevelItem(0)->text(2), QStringLiteral("828,75"));
        // The gross is 850,00 and 2,50% of it is 21,25, which leaves the 828,75 that column 2
        // shows as the group's amount.
        QCOMPARE(lista()->topLevelItem(0)->text(3),
                 QStringLiteral("Cielo: bruto 850,00, taxa 21,25 (2,50%), líquido 828,75"));
        // Here 1,80% of 1.000,00 is 18,00, leaving 982,00.
        QCOMPARE(lista()->topLevelItem(1)->text(3),
                 QStringLiteral("Rede: bruto 1.000,00, taxa 18,00 (1,80%), líquido 982,00"));
        const QString dia = f.today().addDays(-4).toString(QStringLiteral("dd/MM/yyyy"));
        // Each arg() fills the lowest marker left, so the order must be first key, day, second
        // key; the single day fills both places of %2. The keys are read from the database instead
        // of being written here. The two receipts, 610,40 and 389,60, add up to the gross of
        // 1.000,00.
        QCOMPARE(lista()->topLevelItem(1)->toolTip(1),
                 QStringLiteral("Movimento %1: RD3001 de %2, 610,40\n"
                                "Movimento %3: RD3002 de %2, 389,60")
                     .arg(count(QStringLiteral("select sequencial_movimento_bancario from"
                                               " orvex_fin.movimento_bancario"
                                               " where documento = 'RD3001'")))
                     .arg(dia)
                     .arg(count(QStringLiteral("select sequencial_movimento_bancario from"
                                               " orvex_fin.movimento_bancario"
                                               " where documento = 'RD3002'"))));

        gui::clickRow(*lista(), 0);
        QTest::mouseClick(aceita(), Qt::LeftButton);
        QCOMPARE(f.messages(), QStringList());
        // Rede's still divergent: the day waits for it.
        QCOMPARE(w.Label6->text(), QStringLiteral("Divergente"));
        QCOMPARE(lista()->topLevelItemCount(), 1);
        // The accepted group has left the list, so row 0 is now Rede's.
        gui::clickRow(*lista(), 0);
        QTest::mouseClick(aceita(), Qt::LeftButton);
        QCOMPARE(w.Label6->text(), QStringLiteral("Conciliado"));
        // One fee movement for each accepted group, both already marked reconciled.
        QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                      " where codigo_historico = 110 and situacao = 'C'")),
                 2);
    }

    // Cielo's group taken back: its fee movement goes, and it is proposed
    // again.
    void anAcceptedGroupTakenBackWithItsFee() {
        TF_ConciliacaoBancaria& w = runCardDay();
        auto* aceitos = w.findChild<QTreeWidget*>("Lista_Aceitos");
        auto* desfaz = w.findChild<QToolButton*>("b_desfazAgrupamento");
        // QVERIFY leaves the test on a null pointer, before either is used below.
        QVERIFY(aceitos && desfaz);
        // The window itself is shown by now, so this tells that the list of accepted groups is
        // hidden while it has nothing to show.
        QVERIFY(!aceitos->isVisible());
        gui::clickRow(*lista(), 0);
        QTest::mouseClick(aceita(), Qt::LeftButton);
        QCOMPARE(aceitos->topLevelItemCount(), 1);
        // Only the end of the text is compared: the net amount, not the gross of 850,00.
        QVERIFY(aceitos->topLevelItem(0)->text(0).endsWith(QStringLiteral("(828,75)")));
        // Undoing needs a selected row; the click on the accepted group is what turns the button
        // on.
        QVERIFY(!desfaz->isEnabled());
        gui::clickRow(*aceitos, 0);
        QTest::mouseClick(desfaz, Qt::LeftButton);
        QCOMPARE(f.messages(), QStringList());
        QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                      " where codigo_historico = 110")),
                 0);
        QCOMPARE(w.Label6->text(), QStringLiteral("Divergente"));
        QCOMPARE(lista()->topLevelItemCount(), 2);
        QCOMPARE(aceitos->topLevelItemCount(), 0);
    }

    void withoutTheRightAcceptSaysWhyItIsOff() {
        // The restriction is stored for the session's own user before the window is built, so the
        // window finds it whenever it reads the rights.
        QVERIFY(f.exec(QStringLiteral("insert into orvex.direito_movimento_usuario"
                                      " (usuario, no_insert_movimento) select usuario(), 1"
                                      " from dual")));
        runCardDay();
        auto* porque = m_window->findChild<QLabel*>("l_porqueDesligado");
        QVERIFY(porque);
        // The missing right does not hide the proposals; it only keeps them from being accepted.
        QCOMPARE(lista()->topLevelItemCount(), 2);
        QVERIFY(!m_window->findChild<QToolButton*>("b_aceitaUnicos")->isEnabled());
        gui::clickRow(*lista(), 0);
        // Checked after a row is selected, since without a selection the button could be off for
        // that reason alone.
        QVERIFY(!aceita()->isEnabled());
        QCOMPARE(porque->text(), reconciliation::mensagemSemDireitoMovimento());
        QCOMPARE(count(QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                      " where codigo_historico = 110")),
                 0);
    }

    // From the reconciliation window on its account: a rule refused with
    // the reason, then stored, then removed.
    void feeRulesOfTheAccount() {
        // The same steps as runCardDay but without the run: the fee rules need the account, not a
        // reconciled or divergent day.
        m_window = std::make_unique<TF_ConciliacaoBancaria>();
        m_window->show();
        m_window->AdrockDateTimeEdit1->setDate(f.today().addDays(-4));
        m_window->Edit_Conta->setText(QStringLiteral("13579"));
        host::runGuarded(m_window.get(), [this] { m_window->Edit_ContaExit(); });
        QStringList seen;
        // The answer to the delete question is laid down beforehand, because the whole dialog runs
        // inside the click on b_taxas.
        f.fakes->messages.answers = {host::Button::Yes};
        // Stands in for the dialog's modal loop, so the clerk's steps happen in here. A lambda
        // that returns int cannot hold QCOMPARE, which returns nothing, so the values are gathered
        // in seen and compared after the click.
        f.fakes->modal.onExec = [&](QWidget& window) {
            auto* taxas = qobject_cast<fees::TF_TaxasCartao*>(&window);
            if (!taxas)
                return 0;
            taxas->show();
            seen << QString::number(taxas->grd_Taxas->rowCount());
            seen << taxas->grd_Taxas->item(0, 0)->text();
            QTest::mouseClick(taxas->B_Novo, Qt::LeftButton);
            QTest::keyClicks(taxas->edt_Texto, QStringLiteral("VENDA STONE"));
            // Saved without the acquirer's name, which is refused with the first message expected
            // below. The form keeps what was typed, so the next steps complete the same rule.
            QTest::mouseClick(taxas->B_Grava, Qt::LeftButton);
            QTest::keyClicks(taxas->edt_Adquirente, QStringLiteral("Stone"));
            // The old value is selected so that the typed digits replace it instead of being
            // inserted into it.
            taxas->edt_Percentual->selectAll();
            QTest::keyClicks(taxas->edt_Percentual, QStringLiteral("2,5"));
            taxas->cb_Historico->setKeyValue(110);
            QTest::mouseClick(taxas->B_Grava, Qt::LeftButton);
            seen << QString::number(taxas->grd_Taxas->rowCount());
            // The new rule is the third row, index 2, after the two the account had.
            gui::clickRow(*taxas->grd_Taxas, 2);
            seen << taxas->edt_Adquirente->text();
            QTest::mouseClick(taxas->B_Exclui, Qt::LeftButton);
            seen << QString::number(taxas->grd_Taxas->rowCount());
            return 0;
        };
        QTest::mouseClick(m_window->b_taxas, Qt::LeftButton);
        // Two rules at first with Cielo on top, three after the save, Stone in the row clicked,
        // and two again after the removal.
        QCOMPARE(seen, (QStringList{"2", "Cielo", "3", "Stone", "2"}));
        QCOMPARE(f.messages(), (QStringList{"Informe o nome da adquirente.",
                                            "Deseja excluir a taxa de cartão de Stone?"}));
    }
};

QTEST_MAIN(TstCardFeesWindow)
#include "tst_cardfeeswindow.moc"
