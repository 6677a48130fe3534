/*
 * Tests three sibling lookup dialogs over one table of four items, of which only Beta is inactive.
 * In each test a lambda set on the fake modal runner plays the user: it works the dialog's
 * controls, records what the query holds and returns the dialog result that Open then acts on.
 * Statement and options must be in place before Open is called. The expected results are lists of
 * ids, so they check the order of the rows as well as which ones were found.
 */
#include "DatabaseFixture.h"
#include "FakeServices.h"

#include "db/Query.h"
#include "framework/lookup/C_PesquisaGlobal.h"
#include "framework/lookup/C_PesquisaGlobal2.h"
#include "framework/lookup/C_PesquisaGlobal5Report.h"
#include "host/Errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// The older and the report lookups, by what sets them apart from the
// module's own lookup.
class TstLookupVariants : public QObject {
    Q_OBJECT

    DatabaseFixture m_db;

    // Reads by row number, with the position of ID looked up once because the statements place it
    // differently.
    static QList<int> ids(db::Query& query) {
        QList<int> result;
        const int id = query.fieldIndex(QStringLiteral("ID"));
        for (int row = 0; row < query.recordCount(); ++row)
            result.append(query.value(row, id).toInt());
        return result;
    }

private Q_SLOTS:
    void initTestCase() {
        ORVEX_OPEN_TEST_DB(m_db);
        QSqlQuery q = m_db.query();
        QVERIFY_SQL(q, q.exec(QStringLiteral(
                           "create table item (id integer, nome varchar(40), ativo integer)")));
        // Delta is stored last but comes third by name, so ordering by name gives ids 1, 2, 4, 3
        // and cannot be confused with the order of insertion.
        QVERIFY_SQL(q, q.exec(QStringLiteral("insert into item (id, nome, ativo) values "
                                             "(1, 'Alfa', 1), (2, 'Beta', 0), (3, 'Gama', 1), "
                                             "(4, 'Delta', 1)")));
    }

    void cleanupTestCase() { m_db.close(); }

    void olderLookupNeverAcceptsBySearching() {
        host::FakeServices fakes;
        framework::TF_PesquisaGlobal2 dialog;
        QString firstOperator;
        int rows = -1;
        // Hands back whatever result the dialog has after the search. If the single hit for "gama"
        // had accepted it, Open would return an id instead of null.
        fakes.modal.onExec = [&](QWidget&) {
            firstOperator = dialog.ComboBox2->itemText(0);
            dialog.Word_Search->setText(QStringLiteral("gama"));
            dialog.B_PesquisaClick();
            rows = dialog.Query->recordCount();
            return dialog.result(); // still running: not accepted
        };
        const QVariant result =
            dialog.Open(QStringLiteral("select id \"ID\", nome \"NOME\" from item"), 1, 2, 1,
                        framework::pgWordSearch);
        QCOMPARE(firstOperator, QStringLiteral("Contendo"));
        QCOMPARE(rows, 1);
        QVERIFY(result.isNull());
    }

    void wordSearchParameterFollowsTheRadioButtons() {
        host::FakeServices fakes;
        framework::TF_PesquisaGlobal dialog;
        // The caller's statement holds the :WordSearch parameter and the dialog only fills it. The
        // column is in capitals, so the typed text must be put in capitals too.
        dialog.Query->setSql(QStringLiteral(
            "select id \"ID\", nome \"NOME\" from item where upper(nome) like :WordSearch"));
        // Counted from 1, so the lookup returns NOME; GetResults below uses the same counting to
        // reach the id.
        dialog.ResultField = 2;
        dialog.WordSearch = true;
        QStringList patterns;
        QList<QList<int>> found;
        fakes.modal.onExec = [&](QWidget&) {
            // Runs one search and records both the pattern bound to the parameter and the rows it
            // found, so a wrong result can be traced to one or the other.
            const auto run = [&](QRadioButton* option, const QString& text) {
                option->setChecked(true);
                dialog.Word_Search->setText(text);
                dialog.B_PesquisaClick();
                patterns.append(
                    dialog.Query->paramByName(QStringLiteral("WordSearch")).value.toString());
                found.append(ids(*dialog.Query));
            };
            // The blanks are trimmed and the text becomes %ET%, found in Beta.
            run(dialog.RadioConteudo, QStringLiteral(" et "));
            run(dialog.RadioIniciado, QStringLiteral("g"));
            // Becomes %A. All four names end in an "a", so the last search leaves the full list
            // and first() then stands on Alfa.
            run(dialog.RadioFinalizado, QStringLiteral("A"));
            dialog.Query->first();
            return int(QDialog::Accepted);
        };
        const QVariant result = dialog.Open();
        QCOMPARE(patterns, (QStringList{"%ET%", "G%", "%A"}));
        QCOMPARE(found, (QList<QList<int>>{{2}, {3}, {1, 2, 3, 4}}));
        QCOMPARE(result.toString(), QStringLiteral("Alfa"));
        QCOMPARE(dialog.GetResults(1).toInt(), 1);
    }

    void titleClicksToggleTheDirection() {
        host::FakeServices fakes;
        framework::TF_PesquisaGlobal dialog;
        dialog.Query->setSql(QStringLiteral(
            "select id \"ID\", nome \"NOME\" from item where nome like :WordSearch"));
        dialog.WordSearch = true;
        QList<QList<int>> orders;
        fakes.modal.onExec = [&](QWidget&) {
            // No word is typed, so the four rows stay listed. The first click on NOME gives Alfa,
            // Beta, Delta, Gama and the second the reverse.
            for (int click = 0; click < 2; ++click) {
                dialog.DBGrid1TitleClick(1);
                orders.append(ids(*dialog.Query));
            }
            return int(QDialog::Rejected);
        };
        QVERIFY(dialog.Open().isNull());
        QCOMPARE(orders, (QList<QList<int>>{{1, 2, 4, 3}, {3, 4, 2, 1}}));
    }

    void reportLookupMarksRowsAndFiltersActivity() {
        host::FakeServices fakes;
        framework::TF_PesquisaGlobal5Report dialog;
        QList<QList<int>> found;
        bool abortedWithoutSituation = false;
        fakes.modal.onExec = [&](QWidget&) {
            found.append(ids(*dialog.Query)); // the search at show: active only
            dialog.chkInativos->setChecked(true);
            dialog.B_LocalizaClick();
            found.append(ids(*dialog.Query));
            dialog.chkAtivos->setChecked(false);
            dialog.chkInativos->setChecked(false);
            // With both boxes cleared the search shows a message and throws. It is caught here, so
            // the same dialog can go on being used.
            try {
                dialog.B_LocalizaClick();
            } catch (const host::Abort&) {
                abortedWithoutSituation = true;
            }
            // Inactive stays off, so the list is back to rows 1, 3 and 4 and Beta is not among
            // those marked next.
            dialog.chkAtivos->setChecked(true);
            dialog.B_LocalizaClick();
            dialog.SelecionarTodos();
            // The position is moved off the first row to show that inverting covers the whole
            // list, wherever the cursor stands.
            dialog.Query->setRecNo(2);
            dialog.InverterSelecao(); // every row flips: none marked
            dialog.InverterSelecao(); // and back: all marked
            dialog.Query->first();
            dialog.Query->edit();
            // Takes the mark off Alfa, the first row. Of 1, 3 and 4 this leaves 3 and 4, the ids
            // Open returns.
            dialog.Query->setFieldValue(QStringLiteral("SEL"), 0);
            dialog.Query->post();
            return int(QDialog::Accepted);
        };
        // SEL carries the mark, unset at first, and ATIVO is the column behind the two activity
        // boxes.
        dialog.parametrosPesquisa.Sql = QStringLiteral(
            "select '0' \"SEL\", id \"ID\", nome \"NOME\", ativo \"ATIVO\" from item");
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
        const std::optional<QStringList> result = dialog.Open();
        QCOMPARE(found, (QList<QList<int>>{{1, 3, 4}, {1, 2, 3, 4}}));
        QVERIFY(abortedWithoutSituation);
        // One message in total: the other searches in this test raise none.
        QCOMPARE(fakes.messages.shown.size(), 1);
        QCOMPARE(fakes.messages.shown[0].text,
                 QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        QVERIFY(result.has_value());
        QCOMPARE(*result, (QStringList{"3", "4"}));
        QVERIFY(!dialog.parametrosPesquisa.utilizaMultiplasSelecao); // back to its defaults
    }

    void reportLookupCancelledGivesNothing() {
        host::FakeServices fakes;
        framework::TF_PesquisaGlobal5Report dialog;
        fakes.modal.onExec = [](QWidget&) { return int(QDialog::Rejected); };
        dialog.parametrosPesquisa.Sql = QStringLiteral("select id \"ID\", nome \"NOME\" from item");
        // Set to a value other than the default, so the 2 read afterwards shows that the
        // parameters are reset even when the lookup is cancelled.
        dialog.parametrosPesquisa.DefaultField = 1;
        QVERIFY(!dialog.Open().has_value());
        QCOMPARE(dialog.parametrosPesquisa.DefaultField, 2);
    }
};

QTEST_MAIN(TstLookupVariants)
#include "tst_lookupvariants.moc"
