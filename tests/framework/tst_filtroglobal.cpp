/*
 * Runs the filter builder dialog over a main query on a table of six rows and checks which rows
 * that query holds afterwards. The criteria go into the dialog's own query, a fake modal answers
 * in place of the user, and Filtro then rewrites and reopens the main query or leaves it as it
 * was. The table is filled once and only read after that, so the tests do not depend on their
 * order. A test must construct FakeServices before it calls filter(), which casts the installed
 * modal to the fake one.
 */
#include "DatabaseFixture.h"
#include "FakeServices.h"
#include "WindowTexts.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "framework/lookup/C_FiltroGlobal2.h"
#include "framework/lookup/FilterCriteria.h"
#include "framework/text/SqlMarkers.h"
#include "host/Errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using framework::TF_FiltroGlobal2;

namespace {

using Row = QStringList; // conector, campo, operador, valor1, valor2

// The outer select gives the criteria quoted names to refer to, while MINIMO is the query's own
// parameter inside it and has to survive filtering. The criteria go in at the WhereMarker line,
// ahead of the ordering.
const QStringList MainSql{
    QStringLiteral("select * from (select id \"ID\", nome \"NOME\", dia \"DIA\", valor \"VALOR\","),
    QStringLiteral("  obs \"OBS\" from lancamento where valor >= :MINIMO) x"),
    framework::WhereMarker, framework::OrderByMarker, QStringLiteral("ORDER BY \"ID\"")};

} // namespace

class TstFiltroGlobal : public QObject {
    Q_OBJECT

    DatabaseFixture m_db;

    // The lowest VALOR is 5, so the default minimum of 0 lets in all six rows; a minimum of 10
    // leaves out row 3.
    static void mainQuery(db::Query& query, double minimo = 0) {
        query.setSql(MainSql);
        query.setParam(QStringLiteral("MINIMO"), minimo);
        query.open();
    }

    // Runs the builder as the list window does: the criteria rows are put
    // into the dialog's query first, the user presses OK (or Cancela).
    static bool filter(db::Query& main, const QList<Row>& rows, bool accept = true) {
        // A new dialog for each call, so that only the main query carries anything from one
        // filtering to the next.
        TF_FiltroGlobal2 dialog;
        dialog.Q_Criterio->open();
        for (const Row& row : rows) {
            dialog.Q_Criterio->append();
            // Same order as the entries of a Row. A shorter Row is allowed: value(i) gives an
            // empty string past its end, so {"E", "OBS", "NULO"} leaves both values empty.
            const char* names[] = {"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"};
            for (int i = 0; i < 5; ++i)
                dialog.Q_Criterio->setFieldValue(QLatin1String(names[i]), row.value(i));
            dialog.Q_Criterio->post();
        }
        // The caller's scope installed the fakes.
        auto& modal = static_cast<host::FakeModal&>(host::services().modal());
        // The handler stays installed after this function returns, so it captures accept by value.
        modal.onExec = [accept](QWidget&) {
            return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        dialog.Filtro(main);
        // False both after Cancela and after criteria that were refused; the tests tell the two
        // apart by the messages shown.
        return dialog.OK;
    }

    // Column 0 is ID. The rows are read in the query's order, so comparing with an ascending list
    // also checks that ORDER BY "ID" is still in force.
    static QList<int> ids(db::Query& query) {
        QList<int> result;
        for (int row = 0; row < query.recordCount(); ++row)
            result.append(query.value(row, 0).toInt());
        return result;
    }

private Q_SLOTS:
    void initTestCase() {
        ORVEX_OPEN_TEST_DB(m_db);
        QSqlQuery q = m_db.query();
        QVERIFY_SQL(q, q.exec(QStringLiteral("create table lancamento (id integer, nome "
                                             "varchar(80), dia date, valor numeric(15,2), "
                                             "obs varchar(40))")));
        QVERIFY(q.prepare(QStringLiteral(
            "insert into lancamento (id, nome, dia, valor, obs) values (?, ?, ?, ?, ?)")));
        // The rows are chosen for the edges: dates just outside and exactly on the ends of January
        // 2024, no OBS in rows 2 and 4, a name with quote, semicolon and comment signs, and two
        // names, in rows 5 and 6, that differ only where a wildcard could match.
        const QList<std::tuple<int, QString, QString, double, QString>> rows{
            {1, "Alfa", "2023-12-31", 10, "x"},    {2, "Beta", "2024-01-01", 20, QString()},
            {3, "Gama", "2024-01-31", 5, "y"},     {4, "O'Brien; --", "2024-02-01", 40, QString()},
            {5, "50% a_b", "2024-01-15", 50, "z"}, {6, "50x axb", "2024-03-01", 60, "w"},
        };
        for (const auto& [id, nome, dia, valor, obs] : rows) {
            q.addBindValue(id);
            q.addBindValue(nome);
            // SQLite has no date type, so the ISO text is stored as it is; the other backend gets
            // a real date.
            q.addBindValue(m_db.connection->backend() == db::Backend::SQLite
                               ? QVariant(dia)
                               : QVariant(QDate::fromString(dia, Qt::ISODate)));
            q.addBindValue(valor);
            // A null string becomes an invalid QVariant, which is bound as NULL; these are the
            // rows NULO has to find.
            q.addBindValue(obs.isNull() ? QVariant() : QVariant(obs));
            QVERIFY_SQL(q, q.exec());
        }
    }

    void cleanupTestCase() { m_db.close(); }

    void criteria_data() {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QList<int>>("found");
        QTest::newRow("NULO") << QList<Row>{{"E", "OBS", "NULO"}} << QList<int>{2, 4};
        // Both ends count: rows 2 and 3 lie exactly on 1 and 31 January, while row 1, on 31
        // December, and row 4, on 1 February, stay out.
        QTest::newRow("ENTRE on dates selects the month")
            << QList<Row>{{"E", "DIA", "ENTRE", "01/01/2024", "31/01/2024"}} << QList<int>{2, 3, 5};
        // Blanks around an item go as well as its quotes, so "1, '3' ,5" reads as 1, 3 and 5.
        QTest::newRow("DENTRO on numbers, quotes stripped")
            << QList<Row>{{"E", "ID", "DENTRO", "1, '3' ,5"}} << QList<int>{1, 3, 5};
        QTest::newRow("DENTRO on text")
            << QList<Row>{{"E", "NOME", "DENTRO", "'Alfa', Gama"}} << QList<int>{1, 3};
        // VALOR from 50 up brings in rows 5 and 6, and OBS different from "w" takes 6 out again.
        // Row 1 comes from its name and has OBS "x", so it passes however the conditions are
        // grouped. The empty connector of the first criterion is accepted.
        QTest::newRow("OU and E") << QList<Row>{{"", "NOME", "IGUAL", "Alfa"},
                                                {"OU", "VALOR", "MAIOR IGUAL", "50"},
                                                {"E", "OBS", "DIFERENTE", "w"}}
                                  << QList<int>{1, 5};
        // Day and month may be typed without a leading zero. The comparison is strict, so row 2,
        // on that very day, is not found.
        QTest::newRow("MENOR on a date")
            << QList<Row>{{"E", "DIA", "MENOR", "1/1/2024"}} << QList<int>{1};
        QTest::newRow("INICIADO, FINALIZADO")
            << QList<Row>{{"E", "NOME", "INICIADO", "Al"}, {"OU", "NOME", "FINALIZADO", "ma"}}
            << QList<int>{1, 3};
        QTest::newRow("CONTENDO on a number is a text match")
            << QList<Row>{{"E", "ID", "CONTENDO", "4"}} << QList<int>{4};
        // Typed text is only ever a bound value.
        QTest::newRow("quote, semicolon and comment")
            << QList<Row>{{"E", "NOME", "IGUAL", "O'Brien; --"}} << QList<int>{4};
        // Inside the statement '1'='1' would be true for all six rows; as a value the whole text
        // is just a name that no row has.
        QTest::newRow("breaking out of a literal")
            << QList<Row>{{"E", "NOME", "IGUAL", "x' or '1'='1"}} << QList<int>{};
        QTest::newRow("block comment")
            << QList<Row>{{"E", "NOME", "CONTENDO", "*/ --"}} << QList<int>{};
        // The percent sign matches the "x" after 50 and the underscore the "x" in "axb", so row 6
        // is found along with the literal match in row 5.
        QTest::newRow("percent and underscore stay wildcards")
            << QList<Row>{{"E", "NOME", "INICIADO", "50% a_b"}} << QList<int>{5, 6};
        // LIKE in SQLite ignores the case of ASCII letters by default, so "al" would find Alfa
        // there if the default were left alone.
        QTest::newRow("patterns keep the case of letters")
            << QList<Row>{{"E", "NOME", "INICIADO", "al"}} << QList<int>{};
        // Far longer than the 80 characters of the column: it must find nothing, not fail.
        QTest::newRow("very long text")
            << QList<Row>{{"E", "NOME", "CONTENDO", QString(5000, QLatin1Char('q'))}}
            << QList<int>{};
    }
    void criteria() {
        QFETCH(QList<Row>, rows);
        QFETCH(QList<int>, found);
        host::FakeServices fakes;
        db::Query main;
        ORVEX_TRY(mainQuery(main));
        bool ok = false;
        ORVEX_TRY(ok = filter(main, rows));
        // On failure the first message the dialog showed is printed; value(0) gives an empty one
        // if there was none.
        QVERIFY2(ok, qPrintable(fakes.messages.shown.value(0).text));
        QCOMPARE(ids(main), found);
        // Counts the table itself on a separate query: whatever was typed as a criterion, the six
        // rows are still there.
        QSqlQuery count(m_db.connection->database());
        QVERIFY_SQL(count, count.exec(QStringLiteral("select count(*) from lancamento")));
        QVERIFY(count.next());
        QCOMPARE(count.value(0).toInt(), 6);
    }

    // The minimum of 10 hides row 3 throughout. The first filter leaves rows 5 and 6; the second
    // asks for VALOR below 45, which is true of 1, 2 and 4 only. Were the first filter still in
    // place, no row would be left.
    void runningTwiceKeepsOneFilterTheOrderingAndTheOwnParameters() {
        host::FakeServices fakes;
        db::Query main;
        ORVEX_TRY(mainQuery(main, 10));
        ORVEX_TRY(filter(main, {{"E", "NOME", "INICIADO", "5"}}));
        ORVEX_TRY(
            filter(main, {{"E", "VALOR", "MENOR", "45"}, {"E", "DIA", "MAIOR", "01/01/2020"}}));
        QCOMPARE(ids(main), (QList<int>{1, 2, 4})); // MINIMO 10 still applies
        const QStringList sql = main.sql();
        // count() compares whole lines. The marker has to remain as a line of its own so that the
        // next filtering finds its place again.
        QCOMPARE(sql.count(framework::WhereMarker), 1);
        QCOMPARE(sql.count(QStringLiteral("WHERE ")), 1);
        QCOMPARE(sql.last(), QStringLiteral("ORDER BY \"ID\""));

        ORVEX_TRY(filter(main, {})); // no criteria: every row again
        QCOMPARE(ids(main), (QList<int>{1, 2, 4, 5, 6}));
        // sqlText() has to be free of the marker that the lines of sql() still carried after the
        // second filtering.
        QVERIFY(!main.sqlText().contains(framework::WhereMarker));
    }

    // The last column tells how the refusal arrives: as a host::Abort thrown out of Filtro, or as
    // a normal return with OK false.
    void invalidCriteriaLeaveTheMainQueryAlone_data() {
        QTest::addColumn<Row>("row");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("aborts");
        const QString error = QStringLiteral("Erro no Critério de Seleção!");
        QTest::newRow("not a number") << Row{"E", "VALOR", "IGUAL", "dez"} << error << false;
        QTest::newRow("empty list") << Row{"E", "ID", "DENTRO", ""} << error << false;
        // A column name cannot be bound as a value, so a name that is no field of the main query
        // has to be refused.
        QTest::newRow("unknown field") << Row{"E", "NOME\"; drop", "IGUAL", "x"} << error << false;
        // The first date is valid, so this row is refused only if the second value of ENTRE is
        // checked too.
        QTest::newRow("not a date")
            << Row{"E", "DIA", "ENTRE", "01/01/2024", "32/01/2024"}
            << QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA") << true;
    }
    void invalidCriteriaLeaveTheMainQueryAlone() {
        QFETCH(Row, row);
        QFETCH(QString, message);
        QFETCH(bool, aborts);
        host::FakeServices fakes;
        db::Query main;
        ORVEX_TRY(mainQuery(main));
        const QStringList before = main.sql();
        // Starts as true, so that without an abort only a false result from the dialog satisfies
        // the check below.
        bool ok = true;
        bool aborted = false;
        try {
            ok = filter(main, {row});
        } catch (const host::Abort&) {
            aborted = true;
        }
        QCOMPARE(aborted, aborts);
        QVERIFY(aborted || !ok);
        QCOMPARE(fakes.messages.shown.size(), 1);
        QCOMPARE(fakes.messages.shown[0].text, message);
        QCOMPARE(fakes.messages.shown[0].icon, host::Icon::Error);
        // Not only the text must be the same: the query is also still open with all six rows, so
        // the list goes on showing its data.
        QCOMPARE(main.sql(), before);
        QVERIFY(main.isActive());
        QCOMPARE(main.recordCount(), 6);
    }

    // The test statement fetches no row, so a failure that only rows bring
    // out reaches the real opening: the list goes back to what it showed.
    void failureOnOpeningLeavesTheListAsItWas() {
        host::FakeServices fakes;
        db::Query main;
        ORVEX_TRY(mainQuery(main, 10));
        ORVEX_TRY(filter(main, {{"E", "VALOR", "MENOR", "45"}}));
        const QStringList before = main.sql();
        // Set after the first filtering and throws only for a statement with the text cast that
        // CONTENDO on NOME brings in. Reopening with the earlier statement, which filters on
        // VALOR, therefore succeeds.
        main.beforeOpen = [](db::Query& query) {
            if (query.sqlText().contains(QLatin1String("CAST(\"NOME\"")))
                throw db::DatabaseError(QStringLiteral("ERROR: falha ao ler as linhas"));
        };
        bool ok = true;
        ORVEX_TRY(ok = filter(main, {{"E", "NOME", "CONTENDO", "a"}}));
        QVERIFY(!ok);
        QCOMPARE(fakes.messages.shown.size(), 1);
        QCOMPARE(fakes.messages.shown[0].text, QStringLiteral("Erro no Critério de Seleção!"));
        QCOMPARE(main.sql(), before);
        QVERIFY(main.isActive());
        QCOMPARE(ids(main), (QList<int>{1, 2, 4})); // MINIMO and the earlier filter still apply
    }

    void cancelChangesNothing() {
        host::FakeServices fakes;
        db::Query main;
        ORVEX_TRY(mainQuery(main));
        const QStringList before = main.sql();
        // Accepted, this criterion would have left row 1 alone, so six rows show that it was never
        // applied.
        QVERIFY(!filter(main, {{"E", "NOME", "IGUAL", "Alfa"}}, false));
        QCOMPARE(main.sql(), before);
        QCOMPARE(main.recordCount(), 6);
    }

    void editingFollowsTheOperator() {
        host::FakeServices fakes;
        db::Query main;
        ORVEX_TRY(mainQuery(main));
        TF_FiltroGlobal2 dialog;
        QStringList defaults;
        QList<bool> readOnly; // value 2 under ENTRE, under MAIOR; value 1 under NULO
        QString clearedValue2;
        // Plays the user while Filtro waits for the dialog. The dialog is captured by reference
        // because its controls are read and changed here, before Filtro evaluates the criteria.
        fakes.modal.onExec = [&](QWidget&) {
            dialog.InsereCriterio->click();
            defaults =
                QStringList{dialog.DBComboBox3->currentText(), dialog.DBComboBox1->currentText(),
                            dialog.DBComboBox2->currentText()};
            dialog.DBComboBox2->setCurrentText(QStringLiteral("ENTRE"));
            readOnly.append(dialog.DBEdit2->isReadOnly());
            QTest::keyClicks(dialog.DBEdit1, QStringLiteral("1"));
            QTest::keyClicks(dialog.DBEdit2, QStringLiteral("3"));
            // Leaving ENTRE makes value 2 read-only and must also clear the 3 just typed, or a
            // value no longer in use would stay in the criterion.
            dialog.DBComboBox2->setCurrentText(QStringLiteral("MAIOR"));
            readOnly.append(dialog.DBEdit2->isReadOnly());
            clearedValue2 = dialog.DBEdit2->text();
            dialog.DBComboBox2->setCurrentText(QStringLiteral("NULO"));
            readOnly.append(dialog.DBEdit1->isReadOnly());
            // NULO must have emptied value 1 by now. Had the earlier 1 stayed, typing 2 would make
            // it 12, and the range from 12 to 3 would find no row instead of rows 2 and 3.
            dialog.DBComboBox2->setCurrentText(QStringLiteral("ENTRE"));
            QTest::keyClicks(dialog.DBEdit1, QStringLiteral("2"));
            QTest::keyClicks(dialog.DBEdit2, QStringLiteral("3"));
            return int(QDialog::Accepted);
        };
        ORVEX_TRY(dialog.Filtro(main));
        // A new criterion starts with the connector E, the main query's first field and IGUAL.
        QCOMPARE(defaults, (QStringList{"E", "ID", "IGUAL"}));
        QCOMPARE(readOnly, (QList<bool>{false, true, true}));
        QVERIFY(clearedValue2.isEmpty());
        QVERIFY(dialog.OK);
        QCOMPARE(ids(main), (QList<int>{2, 3}));
    }

    // The criteria keep their words as written; the grid of criteria shows
    // them, and its titles, in the session's language.
    void criteriaGridShowsTranslatedWords() {
        host::FakeServices fakes;
        // Set before the dialog is built, so that its titles and words are made in this language.
        windowtexts::SessionLanguage english(3);
        db::Query main;
        ORVEX_TRY(mainQuery(main));
        TF_FiltroGlobal2 dialog;
        QStringList shown;
        fakes.modal.onExec = [&](QWidget&) {
            dialog.InsereCriterio->click();
            // Changes the connector from E to OU by keyboard, as a user would, so the grid has to
            // show a word that is not the default.
            dialog.DBComboBox3->setFocus();
            QTest::keyClick(dialog.DBComboBox3, Qt::Key_Down); // "OR"
            const QAbstractItemModel& grid = *dialog.DBCtrlGrid1->model();
            // Collects title and cell in pairs for connector, field and operator. The field name
            // ID is data and comes through untranslated.
            for (int column = 0; column < 3; ++column)
                shown << grid.headerData(column, Qt::Horizontal).toString()
                      << grid.index(0, column).data().toString();
            return int(QDialog::Rejected);
        };
        ORVEX_TRY(dialog.Filtro(main));
        QCOMPARE(shown, (QStringList{"CONNECTOR", "OR", "FIELD", "ID", "OPERATOR", "EQUAL"}));
        // The rows are still in the dialog's query after Cancel, with OU and IGUAL stored as such:
        // translation touches the display only.
        const QList<framework::Criterion> kept = framework::criteriaOf(*dialog.Q_Criterio);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().conector, QStringLiteral("OU"));
        QCOMPARE(kept.first().operador, QStringLiteral("IGUAL"));
    }
};

QTEST_MAIN(TstFiltroGlobal)
#include "tst_filtroglobal.moc"
