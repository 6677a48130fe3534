#include "OwnCaptions.h"
#include "StatementWindowFixture.h"
#include "WindowTexts.h"

#include "rules/U_RegrasHistorico.h"
#include "statements/ItemLookups.h"
#include "statements/U_ExtratoBancarioDetalhe.h"
#include "statements/U_ExtratoBancarioRelatorio.h"
#include "statements/core/ExtratoSql.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>

// The statement list with its editor and print dialog, and the rules
// window, in a Spanish or English session: no Portuguese caption left, and
// the status words of the rows read in the session's language while the
// rows keep them as stored.
class TstStatementLanguage : public QObject {
    Q_OBJECT

    StatementWindowFixture f;

    // Controls that show the account's data.
    const QStringList data{QStringLiteral("DBText1"),           QStringLiteral("DBText2"),
                           QStringLiteral("DBText3"),           QStringLiteral("DBText4"),
                           QStringLiteral("DBText5"),           QStringLiteral("DBText6"),
                           QStringLiteral("L_ContaCorrente"),   QStringLiteral("L_BancoDescricao"),
                           QStringLiteral("L_AgenciaDescricao")};

    // Every caption of the windows, opened and listed as a clerk does.
    QList<windowtexts::ShownText> texts() {
        statements::TF_ExtratoBancario& w = f.open();
        f.list(QStringLiteral("12345"), 80);
        QList<windowtexts::ShownText> all = windowtexts::shownTexts(w, data);
        const auto add = [&all, this](const QString& window, const QWidget& root) {
            for (windowtexts::ShownText t : windowtexts::shownTexts(root, data)) {
                t.where.prepend(window + QLatin1Char('/'));
                all.push_back(t);
            }
        };
        add(QStringLiteral("editor"), *w.F_ExtratoBancarioDetalhe);
        add(QStringLiteral("print"), statements::TF_ExtratoBancarioRelatorio(w));
        add(QStringLiteral("rules"), rules::TF_RegrasHistorico());
        f.window.reset();
        return all;
    }

    QString shownCell(int row, const char* field) {
        framework::DBGrid& grid = *f.window->DBGrid1;
        return grid.model()->index(row, grid.columnOfField(QLatin1String(field))).data().toString();
    }

private Q_SLOTS:
    void init() { ORVEX_OPEN_STATEMENT_DB(f); }
    void cleanup() { f.tearDown(); }

    void noPortugueseLeft_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("spanish") << 2;
        QTest::newRow("english") << 3;
    }
    void noPortugueseLeft() {
        QFETCH(int, language);
        const auto portuguese = texts();
        windowtexts::SessionLanguage session(language);
        const QStringList left = windowtexts::portugueseLeft(portuguese, texts(), language);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    void statusWordsShowTranslated() {
        windowtexts::SessionLanguage english(3);
        f.open();
        f.list(QStringLiteral("12345"), 80);
        const int divergent = f.rowOf(70);
        QCOMPARE(shownCell(divergent, "DESCRICAO_SITUACAO"), QStringLiteral("Divergent"));
        QCOMPARE(shownCell(divergent, "DESC_ORIGEM"), QStringLiteral("Automatic"));
        QCOMPARE(shownCell(f.rowOf(1), "DESCRICAO_SITUACAO"), QStringLiteral("Open"));
        // The row keeps the word as the query gives it.
        db::Query& t = *f.window->MainTable;
        QCOMPARE(t.value(divergent, t.fieldIndex(QStringLiteral("DESCRICAO_SITUACAO"))).toString(),
                 QStringLiteral("Divergente"));
    }

    // The rules window's buttons and the titles of its grids, the test's
    // still empty, are not cut in the longer languages.
    void rulesWindowFitsItsCaptions_data() { noPortugueseLeft_data(); }
    void rulesWindowFitsItsCaptions() {
        QFETCH(int, language);
        windowtexts::SessionLanguage session(language);
        rules::TF_RegrasHistorico w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList cut = cutCaptions(w);
        for (const QTableWidget* grid : {w.grd_Regras, w.grd_Teste}) {
            const QHeaderView& header = *grid->horizontalHeader();
            for (int column = 0; column < header.count(); ++column)
                if (header.sectionSize(column) < header.sectionSizeHint(column))
                    cut << grid->horizontalHeaderItem(column)->text();
        }
        QCOMPARE(cut.join(QLatin1Char('|')), QString());
    }

    // The editor's lookups title their columns by the statement's names:
    // the grid and the field list read them in the session's language,
    // and a search by a translated title still searches that column.
    void lookupTitlesShowTranslated_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("word"); // searched in the default field
        const QString historico = statements::pesquisaHistoricoSql();
        const QString cliente = statements::pesquisaClienteSql();
        QTest::newRow("history, spanish")
            << 2 << historico
            << QStringList{QStringLiteral("Código"), QStringLiteral("Descripción")}
            << QStringLiteral("fornecedor");
        QTest::newRow("history, english")
            << 3 << historico << QStringList{QStringLiteral("Code"), QStringLiteral("Description")}
            << QStringLiteral("fornecedor");
        QTest::newRow("customer, spanish")
            << 2 << cliente << QStringList{QStringLiteral("Razón Social"), QStringLiteral("Código")}
            << QString();
        QTest::newRow("customer, english")
            << 3 << cliente << QStringList{QStringLiteral("Company Name"), QStringLiteral("Code")}
            << QString();
    }
    void lookupTitlesShowTranslated() {
        QFETCH(int, language);
        QFETCH(QString, sql);
        QFETCH(QStringList, titles);
        QFETCH(QString, word);
        windowtexts::SessionLanguage session(language);
        framework::TF_PesquisaGlobal5& d = *f.lookup;
        QStringList headers;
        QStringList fields;
        int all = -1;
        int found = -1;
        bool fits = false;
        f.fakes->modal.onExec = [&](QWidget&) {
            d.show();
            if (!QTest::qWaitForWindowExposed(&d))
                return int(QDialog::Rejected);
            const QAbstractItemModel& grid = *d.DBGrid1->model();
            for (int column = 0; column < grid.columnCount(); ++column)
                headers << grid.headerData(column, Qt::Horizontal).toString();
            for (int entry = 0; entry < d.ComboBox1->count(); ++entry)
                fields << d.ComboBox1->itemText(entry);
            // The chosen field's title is read whole in its box.
            QStyleOptionComboBox option;
            option.initFrom(d.ComboBox1);
            const int room = d.ComboBox1->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, d.ComboBox1)
                                 .width();
            fits = room >= d.ComboBox1->fontMetrics().horizontalAdvance(d.ComboBox1->currentText());
            all = d.Query->recordCount();
            if (!word.isEmpty()) {
                QTest::keyClicks(d.Word_Search, word);
                QTest::mouseClick(d.searchButton(), Qt::LeftButton);
                found = d.Query->recordCount();
            }
            d.hide();
            return int(QDialog::Rejected);
        };
        // The one dialog served a lookup of short titles before.
        d.Open(statements::pesquisaEspecieSql(), 1, 1, 1, framework::pgWordSearch);
        headers.clear();
        fields.clear();
        d.Open(sql, 1, 2, 3, framework::pgWordSearch);
        QCOMPARE(headers, titles);
        QCOMPARE(fields, titles);
        QVERIFY(fits);
        if (!word.isEmpty())
            QVERIFY2(found > 0 && found < all,
                     qPrintable(QStringLiteral("%1 of %2").arg(found).arg(all)));
    }
};

QTEST_MAIN(TstStatementLanguage)
#include "tst_statementlanguage.moc"
