/*
 * Checks the rules for entry columns and row actions as plain functions, table by table, without a
 * window or a database. Helpers build each situation from a default object and set just the flags
 * that matter, and the resulting column flags are turned into one string of names, so a data row
 * states the complete outcome and a mismatch shows which columns differ. Several tables reuse one
 * variable from row to row, so the order of their statements matters.
 */
#include "statements/core/AcoesExtrato.h"
#include "statements/core/ColunasEntrada.h"

#include <QTest>

using namespace statements;

namespace {

// Position is meaning: entry c names flag c of SomenteLeitura, so both must keep the same order.
// The names hold no spaces, since a space separates them in the expected strings.
const char* const nomes[numeroDeColunas] = {"Origem",    "Historico",   "Descricao",
                                            "Documento", "Especie",     "Valor",
                                            "Empenho",   "ObjetoCusto", "Cliente"};

// The editable columns by name, left to right.
QString editaveis(const SomenteLeitura& colunas) {
    // The flags say read-only, so a false one lists its column: with only 0 and 8 false the result
    // is "Origem Cliente", and with all true it is empty.
    QStringList abertas;
    for (int c = 0; c < numeroDeColunas; ++c)
        if (!colunas[c])
            abertas << QLatin1String(nomes[c]);
    return abertas.join(QLatin1Char(' '));
}

// The starting state handed to the rules. Starting from true reveals what a rule opens, starting
// from false what it closes; a column that keeps its starting value in both was left alone.
SomenteLeitura todas(bool somenteLeitura) {
    SomenteLeitura colunas;
    colunas.fill(somenteLeitura);
    return colunas;
}

// A history that opens whatever its flags open.
ConfiguracaoHistorico historico(int movimento, int credito, int especie, int empenho, int objeto) {
    ConfiguracaoHistorico h;
    // Sets it apart from a default ConfiguracaoHistorico, which stands for a history that was not
    // found.
    h.existe = true;
    h.gerarMovimento = movimento;
    h.geraCreditoIndefinido = credito;
    h.permiteAlterarEspecie = especie;
    h.permiteAlterarEmpenho = empenho;
    h.permiteAlterarObjetoCusto = objeto;
    return h;
}

SituacaoEntrada comHistorico(const ConfiguracaoHistorico& h) {
    // Everything not set here keeps its default, which the rows for typed entries count on.
    SituacaoEntrada e;
    e.historico = SituacaoEntrada::Historico::Lido;
    e.configuracao = h;
    return e;
}

// With every flag on, a column that stays closed is closed by the state of the entry and not by
// its history.
const ConfiguracaoHistorico abreTudo = historico(1, 1, 1, 1, 1);

} // namespace

// QTest needs these to carry the structs through addColumn and QFETCH. The macro has to stand
// outside any namespace, with qualified names.
Q_DECLARE_METATYPE(statements::SituacaoEntrada)
Q_DECLARE_METATYPE(statements::LinhaExtrato)

// Which entry columns the clerk may change, and what a statement row of
// the list offers, for each situation the windows meet.
class TstStatementRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnsOnOpening_data() {
        QTest::addColumn<bool>("readOnlyBefore");
        QTest::addColumn<bool>("automatico");
        QTest::addColumn<QString>("editable");
        // Origin and customer are left as they were; the description closes.
        QTest::newRow("typed") << true << false
                               << "Historico Documento Especie Valor Empenho ObjetoCusto";
        QTest::newRow("imported") << false << true << "Origem Historico Cliente";
    }
    void columnsOnOpening() {
        QFETCH(bool, readOnlyBefore);
        QFETCH(bool, automatico);
        QFETCH(QString, editable);
        QCOMPARE(editaveis(colunasAoAbrir(todas(readOnlyBefore), automatico)), editable);
    }

    void columnsOfTheEntry_data() {
        QTest::addColumn<bool>("readOnlyBefore");
        QTest::addColumn<SituacaoEntrada>("entrada");
        QTest::addColumn<QString>("editable");

        // Each row copies `e` as it stands, so flags set for one row carry over to the next until
        // `e` is assigned anew.
        SituacaoEntrada e;
        e.conciliacao = e.conciliado = true;
        QTest::newRow("no history: as they were, even reconciled") << false << e
                                                                   << "Origem Historico Descricao "
                                                                      "Documento Especie Valor "
                                                                      "Empenho ObjetoCusto Cliente";
        QTest::newRow("history opening all, typed")
            << true << comHistorico(abreTudo)
            << "Historico Documento Especie Valor Empenho ObjetoCusto Cliente";
        // Accounts and cost objects belong to a history that moves money;
        // the customer to one of an undefined credit.
        QTest::newRow("history without movement") << true << comHistorico(historico(0, 0, 1, 1, 1))
                                                  << "Historico Documento Especie Valor";
        // Movement 1 lets the two flags decide: 1 opens Empenho, 0 leaves ObjetoCusto closed. In
        // the row before, movement 0 keeps both closed although both flags are 1.
        QTest::newRow("history giving a movement, no undefined credit")
            << true << comHistorico(historico(1, 0, 1, 1, 0))
            << "Historico Documento Especie Valor Empenho";
        // A typed entry's species stays open whatever its history says.
        QTest::newRow("history fixing everything, typed")
            << true << comHistorico(historico(1, 1, 0, 0, 0))
            << "Historico Documento Especie Valor Cliente";
        QTest::newRow("history not found")
            << true << comHistorico(ConfiguracaoHistorico()) << "Historico Documento Especie Valor";
        e = comHistorico(abreTudo);
        e.automatico = true;
        QTest::newRow("imported: the bank's amounts")
            << true << e << "Historico Empenho ObjetoCusto Cliente";
        // Starts from all open, since only then does a lock show: Especie, Empenho, ObjetoCusto
        // and Cliente close, the other five stay as they were.
        e = SituacaoEntrada();
        e.historico = SituacaoEntrada::Historico::Ilegivel;
        QTest::newRow("unreadable history locks what it would open")
            << false << e << "Origem Historico Descricao Documento Valor";

        e = comHistorico(abreTudo);
        e.conciliacao = true;
        QTest::newRow("reconciliation, statement open")
            << true << e << "Historico Documento Especie Valor Empenho ObjetoCusto Cliente";
        // `conciliacao` is still set from the row before. Together with `conciliado` it now closes
        // six columns, whereas the first row, with the same two flags but no history, closes none.
        e.conciliado = true;
        QTest::newRow("reconciliation, statement reconciled")
            << false << e << "Origem Descricao Cliente";
        // Empenho and ObjetoCusto stay closed here, though the same imported entry outside a
        // reconciliation has them open.
        e.conciliado = false;
        e.automatico = true;
        QTest::newRow("reconciliation, imported entry") << true << e << "Historico Cliente";

        e = SituacaoEntrada();
        e.automatico = e.bloqueioImportado = true;
        QTest::newRow("locked import without history")
            << false << e << "Origem Documento Especie Valor Empenho ObjetoCusto Cliente";
        // Compared with the row before, having a history also closes Documento, Especie and Valor.
        e = comHistorico(abreTudo);
        e.automatico = e.bloqueioImportado = true;
        QTest::newRow("locked import with history")
            << false << e << "Origem Empenho ObjetoCusto Cliente";
    }
    void columnsOfTheEntry() {
        QFETCH(bool, readOnlyBefore);
        QFETCH(SituacaoEntrada, entrada);
        QFETCH(QString, editable);
        QCOMPARE(editaveis(colunasDaEntrada(todas(readOnlyBefore), entrada)), editable);
    }

    void actionsOfARow_data() {
        QTest::addColumn<LinhaExtrato>("linha");
        QTest::addColumn<bool>("detalhes");
        QTest::addColumn<bool>("desfazImportacao");
        QTest::addColumn<bool>("importar");
        QTest::addColumn<bool>("desfazConciliacao");
        QTest::addColumn<int>("exclui"); // -1: left to the list's own rule

        // Rights by their letters: I insert, A alter, E delete.
        const auto direitos = [](LinhaExtrato l, const char* letras) {
            // `l` is a copy, so the caller's row keeps its own rights: `vazia` still has all three
            // after the "AE" row below. The order of the letters is irrelevant, and an empty
            // string grants nothing.
            const QString d = QLatin1String(letras);
            l.podeIncluir = d.contains(QLatin1Char('I'));
            l.podeAlterar = d.contains(QLatin1Char('A'));
            l.podeExcluir = d.contains(QLatin1Char('E'));
            return l;
        };
        // The defaults give an account with a bank and a clerk with all rights, so a row spells
        // out only what departs from that. The letter A means open as a situation but imported as
        // an origin.
        const auto linha = [&](const char* situacao, const char* origem, bool banco = true,
                               const char* letras = "IAE") {
            LinhaExtrato l;
            l.listaAberta = l.temLinha = true;
            l.situacao = QLatin1String(situacao);
            l.origem = QLatin1String(origem);
            l.temBanco = banco;
            return direitos(l, letras);
        };
        LinhaExtrato vazia = direitos(LinhaExtrato(), "IAE");
        vazia.temBanco = true;
        QTest::newRow("not searched") << vazia << false << false << false << false << -1;
        // Opening the list is the only change from the row before, and it is enough to offer the
        // import; the other actions stay off because there is still no row.
        vazia.listaAberta = true;
        QTest::newRow("empty period") << vazia << false << false << true << false << -1;
        QTest::newRow("empty period, no right to insert")
            << direitos(vazia, "AE") << false << false << false << false << -1;
        vazia.temBanco = false;
        QTest::newRow("empty period, account without bank")
            << vazia << false << false << false << false << -1;
        QTest::newRow("open, typed") << linha("A", "M") << false << false << true << false << 1;
        QTest::newRow("open, no right to delete")
            << linha("A", "M", true, "IA") << false << false << true << false << 0;
        QTest::newRow("divergent, imported")
            << linha("D", "A") << false << true << true << true << 1;
        // Undoing the import deletes the statement; undoing the
        // reconciliation alters it.
        QTest::newRow("divergent, imported, no right to delete")
            << linha("D", "A", true, "IA") << false << true << false << true << 0;
        QTest::newRow("divergent, imported, no right to alter")
            << linha("D", "A", true, "IE") << false << true << true << false << 1;
        // The import action still reads as an undo, because that mode follows the row's situation
        // and origin; the rights decide only whether it is enabled.
        QTest::newRow("divergent, imported, no rights")
            << linha("D", "A", true, "") << false << true << false << false << 0;
        // All rights are present, so it is the missing bank alone that disables the import action.
        QTest::newRow("imported, account without bank")
            << linha("A", "A", false) << false << true << false << false << 1;
        // Being reconciled outweighs the imported origin: the action is a plain import again, and
        // deletion is refused despite the right to delete.
        QTest::newRow("reconciled, imported")
            << linha("C", "A") << true << false << true << true << 0;
        QTest::newRow("reconciled, typed") << linha("C", "M") << true << false << true << true << 0;
        QTest::newRow("reconciled, no right to alter")
            << linha("C", "M", true, "IE") << true << false << true << false << 0;
    }
    void actionsOfARow() {
        QFETCH(LinhaExtrato, linha);
        QFETCH(bool, detalhes);
        QFETCH(bool, desfazImportacao);
        QFETCH(bool, importar);
        QFETCH(bool, desfazConciliacao);
        QFETCH(int, exclui);
        const AcoesExtrato acoes = acoesDoExtrato(linha);
        QCOMPARE(acoes.registro == ModoRegistro::Detalhes, detalhes);
        QCOMPARE(acoes.importacao == ModoImportacao::DesfazImportacao, desfazImportacao);
        QCOMPARE(acoes.importar, importar);
        QCOMPARE(acoes.desfazConciliacao, desfazConciliacao);
        // Folds the optional answer into one int: no value gives -1, false 0 and true 1, so "not
        // decided" cannot pass for "refused".
        QCOMPARE(acoes.exclui ? int(*acoes.exclui) : -1, exclui);
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstStatementRules)
#include "tst_statementrules.moc"
