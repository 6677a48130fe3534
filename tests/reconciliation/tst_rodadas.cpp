/*
 * Builds small days of statement lines and bank movements and checks which of them the pairing
 * rounds pair. Both sides are made by linha, which stores the document in its compared form, and
 * marcas turns the resulting flags into strings such as "10", so a table row can state its outcome
 * in one word. The table cases fix one rule at a time. The last test feeds the same random days to
 * the rounds and to the host's matchLines and requires the same lines to be paired on both sides.
 */
#include "reconciliation/core/Rodadas.h"

#include "hostdb/sqlite/ReconciliationMatch.h"

#include <QRandomGenerator>
#include <QTest>

using reconciliation::LinhaConciliavel;
using Linhas = QVector<LinhaConciliavel>;

// Lets a vector of lines be a column of a test table. The macro has to stand at global scope, so
// it cannot move into the namespace below.
Q_DECLARE_METATYPE(Linhas)

namespace {

// A line of a day: direction, value in cents (0: none), document, history
// (0: none).
LinhaConciliavel linha(qint64 id, const char* tipo, qint64 centavos, const char* documento,
                       qint64 historico = 0) {
    LinhaConciliavel l;
    l.id = id;
    l.tipo = QLatin1String(tipo);
    // A zero leaves the member as the default constructor set it, so these helpers cannot express
    // a line worth exactly 0 cents.
    if (centavos)
        l.centavos = centavos;
    // The rounds receive the compared form: "000123" in a table arrives as "123", which is why it
    // can pair with a plain "123".
    l.documento = reconciliation::documentoComparado(QLatin1String(documento));
    if (historico)
        l.historico = historico;
    return l;
}

// "10": the first line paired, the second not.
QString marcas(const QVector<bool>& pareadas) {
    // One character per line, in the order of the vector. A failed comparison then shows the whole
    // side at once instead of a single differing flag.
    QString texto;
    for (bool pareada : pareadas)
        texto += pareada ? QLatin1Char('1') : QLatin1Char('0');
    return texto;
}

} // namespace

// The module's rounds, which leave the items the group proposals work on.
class tst_Rodadas : public QObject {
    Q_OBJECT

private slots:
    void documentoComparado_data();
    void documentoComparado();
    void pareadas_data();
    void pareadas();
    void asRodadasDoHost();
};

void tst_Rodadas::documentoComparado_data() {
    QTest::addColumn<QString>("documento");
    QTest::addColumn<QString>("comparado");
    QTest::newRow("leading zeros") << " 000123 "
                                   << "123";
    // One zero stays, so a document of zeros does not turn into the empty text that stands for no
    // document.
    QTest::newRow("all zeros") << "000"
                               << "0";
    // Zeros are dropped from purely numeric documents; with a letter in it the text keeps them and
    // is compared in upper case.
    QTest::newRow("letters keep their zeros") << "0012a"
                                              << "0012A";
    QTest::newRow("blank") << "   "
                           << "";
}

void tst_Rodadas::documentoComparado() {
    QFETCH(QString, documento);
    QFETCH(QString, comparado);
    QCOMPARE(reconciliation::documentoComparado(documento), comparado);
}

void tst_Rodadas::pareadas_data() {
    // The two expected columns hold one mark per line of their side, in input order, as marcas
    // writes them.
    QTest::addColumn<Linhas>("extrato");
    QTest::addColumn<Linhas>("movimentos");
    QTest::addColumn<QString>("extratoPareado");
    QTest::addColumn<QString>("movimentosPareados");

    QTest::newRow("document with leading zeros")
        << Linhas{linha(1, "C", 500, "000123")} << Linhas{linha(10, "C", 500, "123")} << "1"
        << "1";
    QTest::newRow("other direction")
        << Linhas{linha(1, "C", 500, "7")} << Linhas{linha(10, "D", 500, "7")} << "0"
        << "0";
    QTest::newRow("entry without document, by history")
        << Linhas{linha(1, "D", 500, "", 4)} << Linhas{linha(10, "D", 500, "88", 4)} << "1"
        << "1";
    QTest::newRow("movement without document, by history")
        << Linhas{linha(1, "D", 500, "88", 4)} << Linhas{linha(10, "D", 500, "", 4)} << "1"
        << "1";
    // Direction, value and history agree here, yet nothing pairs: the history round is for lines
    // where a document is missing on at least one side.
    QTest::newRow("documents that differ never pair")
        << Linhas{linha(1, "D", 500, "88", 4)} << Linhas{linha(10, "D", 500, "99", 4)} << "0"
        << "0";
    QTest::newRow("same document, another value is a pair")
        << Linhas{linha(1, "D", 500, "7")} << Linhas{linha(10, "D", 900, "7")} << "1"
        << "1";
    QTest::newRow("no value, same document")
        << Linhas{linha(1, "D", 0, "7")} << Linhas{linha(10, "D", 900, "7")} << "1"
        << "1";
    // Equal direction and value are not enough by themselves.
    QTest::newRow("no document, no history")
        << Linhas{linha(1, "D", 500, "")} << Linhas{linha(10, "D", 500, "")} << "0"
        << "0";
    // Document, history and value all agree, so the empty direction alone keeps the lines apart.
    QTest::newRow("no direction") << Linhas{linha(1, "", 500, "7", 4)}
                                  << Linhas{linha(10, "", 500, "7", 4)} << "0"
                                  << "0";
    // Two equal entries compete for one movement: the first in order takes it and the second stays
    // free, hence "10" against "1".
    QTest::newRow("k-th entry takes the k-th movement")
        << Linhas{linha(1, "C", 500, "", 4), linha(2, "C", 500, "", 4)}
        << Linhas{linha(10, "C", 500, "", 4)} << "10"
        << "1";
    // The document round comes before the history: the entry leaves the
    // movement of its history for the one of its document.
    QTest::newRow("document before history")
        << Linhas{linha(1, "C", 500, "7", 4)}
        << Linhas{linha(10, "C", 500, "", 4), linha(11, "C", 500, "7")} << "1"
        << "01";
    // Entry 1 comes first and shares the document, but its 900 differs from the movement's 500.
    // Entry 2 matches the value exactly and takes the movement, so the marks are "01"; a single
    // pass in input order would give "10".
    QTest::newRow("exact values before divergent pairs")
        << Linhas{linha(1, "C", 900, "7"), linha(2, "C", 500, "7")}
        << Linhas{linha(10, "C", 500, "7")} << "01"
        << "1";
}

void tst_Rodadas::pareadas() {
    QFETCH(Linhas, extrato);
    QFETCH(Linhas, movimentos);
    const reconciliation::Pareamento pareamento =
        reconciliation::pareiaNasRodadas(extrato, movimentos);
    QTEST(marcas(pareamento.extrato), "extratoPareado");
    QTEST(marcas(pareamento.movimentos), "movimentosPareados");
}

// The host's run pairs by the same rules, so the proposals are made among
// exactly the items it leaves: random days of few distinct values agree.
void tst_Rodadas::asRodadasDoHost() {
    // The fixed seed repeats the same sequence of days on the next run, so a disagreement can be
    // reproduced.
    QRandomGenerator aleatorio(20261218);
    // The empty text stands twice among six, so about a third of the lines have no document. "7"
    // and "007" become equal in compared form, which makes shared documents frequent.
    const char* documentos[] = {"", "", "7", "007", "8", "x"};
    const char* tipos[] = {"C", "D", ""};
    // Values are 0, 100 or 200 cents and histories 0 to 2, where 0 leaves the member unset. Such
    // narrow ranges make ties and competing pairs common.
    const auto sorteia = [&](qint64 id) {
        return linha(id, tipos[aleatorio.bounded(3)], aleatorio.bounded(3) * 100,
                     documentos[aleatorio.bounded(6)], aleatorio.bounded(3));
    };
    for (int dia = 0; dia < 500; ++dia) {
        Linhas extrato, movimentos;
        QVector<hostdb::sqlite::MatchLine> entries, movements;
        // Copies the finished line, document already in compared form, so both implementations
        // work on identical input.
        const auto copia = [](const LinhaConciliavel& l) {
            return hostdb::sqlite::MatchLine{l.id,        l.tipo,      l.centavos,
                                             l.documento, l.historico, false};
        };
        // bounded(7) gives 0 to 6 lines, so days with an empty side occur too. The ids count down
        // while the vector grows, so position and id order differ: three lines carry the ids 3, 2,
        // 1.
        for (int i = aleatorio.bounded(7); i > 0; --i) {
            extrato << sorteia(i);
            entries << copia(extrato.last());
        }
        for (int i = aleatorio.bounded(7); i > 0; --i) {
            movimentos << sorteia(100 + i);
            movements << copia(movimentos.last());
        }
        const reconciliation::Pareamento nosso =
            reconciliation::pareiaNasRodadas(extrato, movimentos);
        const hostdb::sqlite::MatchResult host = hostdb::sqlite::matchLines(entries, movements);
        // A partner index of 0 or more means paired. The comparison covers which lines are paired,
        // not with whom, since what matters for the proposals is what remains.
        for (qsizetype e = 0; e < extrato.size(); ++e)
            QCOMPARE(nosso.extrato[e], host.entryPartner[e] >= 0);
        for (qsizetype m = 0; m < movimentos.size(); ++m)
            QCOMPARE(nosso.movimentos[m], host.movementPartner[m] >= 0);
    }
}

QTEST_GUILESS_MAIN(tst_Rodadas)
#include "tst_rodadas.moc"
