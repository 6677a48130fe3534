// Accepted groups in the reconciliation routines, on the backend of
// ORVEX_TEST_BACKEND: honoured while their items hold, forgotten by undo,
// and their table brought to an older database by the upgrade.
#include "ReconciliationFixture.h"
#include "TestHostDatabase.h"
#include "hostdb/HostDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace fixture;

namespace {

// What a change after the acceptance does to the day.
enum class Depois { Nada, ValorAlterado, MembroExcluido, ItemExcluido };

} // namespace

// The macro lets a Depois travel in a QVariant, which addColumn<Depois> and QFETCH need. It has to
// stand at global scope, so it follows the anonymous namespace instead of sitting in it.
Q_DECLARE_METATYPE(Depois)

class TestReconciliationGroups : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void acceptedGroups_data();
    void acceptedGroups();
    void undoForgetsTheGroups();
    void upgradeGivesAnOlderDatabaseTheTable();

private:
    // QSqlDatabase is a handle to a shared connection, so returning it by value still gives each
    // caller the same database.
    QSqlDatabase db() { return m_database->database(); }
    // A card settlement (one credit = three receipts) and a payment batch
    // (one book debit = two bank lines), neither accepted yet.
    void seedDay();
    void acceptDay();
    // Counts over the whole table, with no filter on account or date. After seedDay and a
    // successful reconciliation that is the four seeded movements.
    int marked() {
        return value(db(), QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                          " where situacao = 'C'"))
            .toInt();
    }
    int groupRows() {
        return value(db(), QStringLiteral("select count(*) from orvex_fin.agrupamento_conciliacao"))
            .toInt();
    }

    std::unique_ptr<TestHostDatabase> m_database;
};

// Qt Test calls this before each data row as well as each test function, so a row of
// acceptedGroups never meets the changes of the row before it.
void TestReconciliationGroups::init() {
    m_database = std::make_unique<TestHostDatabase>();
    ORVEX_CREATE_HOST_DB(*m_database);
    seed(db());
}

// Runs after a failed test too, so its database is not carried into the next one.
void TestReconciliationGroups::cleanup() {
    m_database.reset();
}

void TestReconciliationGroups::seedDay() {
    add(db(), {1, Deposito, HDeposito, "", 40, 0});
    add(db(), {2, Deposito, HDeposito, "", 60, 0});
    add(db(), {3, Deposito, HDeposito, "", 50, 0});
    add(db(), {4, Tarifa, HTarifa, "", 200, 0});
    addStatement(db(), 1, 0);
    add(db(), 1, {1, HDeposito, "", 150});
    add(db(), 1, {2, HTarifa, "", 123.45});
    add(db(), 1, {3, HTarifa, "", 76.55});
}

// Needs seedDay first, since the rows name its movements and bank lines by number. Group 1 is the
// card settlement, group 2 the payment batch; the statement is fixed at 1 in the SQL text.
void TestReconciliationGroups::acceptDay() {
    const QString insert = QStringLiteral(
        "insert into orvex_fin.agrupamento_conciliacao (id_agrupamento, id_extrato_bancario,"
        " id_extrato_bancario_item, sequencial_movimento_bancario, tipo, valor)"
        " values (?, 1, ?, ?, ?, ?)");
    // A QVariant without a value binds as SQL null. Each row fills either the bank line or the
    // movement and leaves the other null, so a member belongs to one side.
    const QVariant none;
    exec(db(), insert, {1, 1, none, "C", 150});
    exec(db(), insert, {1, none, 1, "C", 40});
    exec(db(), insert, {1, none, 2, "C", 60});
    exec(db(), insert, {1, none, 3, "C", 50});
    exec(db(), insert, {2, none, 4, "D", 200});
    exec(db(), insert, {2, 2, none, "D", 123.45});
    exec(db(), insert, {2, 3, none, "D", 76.55});
}

void TestReconciliationGroups::acceptedGroups_data() {
    QTest::addColumn<bool>("aceitos");
    QTest::addColumn<Depois>("depois");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("marcados");

    // The expected log holds the three bank lines and the 200.00 debit, but not the receipts of
    // 40, 60 and 50.
    QTest::newRow("not accepted") << false << Depois::Nada << "D"
                                  << QStringList{"20|-|150.00|-|-|-", "30|-|123.45|-|-|-",
                                                 "30|-|76.55|-|-|-", "-|30|-|200.00|-|-"}
                                  << 0;
    QTest::newRow("accepted") << true << Depois::Nada << "C" << QStringList{} << 4;
    // The receipt of 60.00 became 61.00: the card group no longer adds up.
    QTest::newRow("member changed afterwards")
        << true << Depois::ValorAlterado << "D" << QStringList{"20|-|150.00|-|-|-"} << 0;
    // Without the 60.00 the receipts left make 90.00 against 150.00. The payment batch still adds
    // up and stays out of the log, yet no movement is marked: one broken group keeps the whole day
    // from being marked.
    QTest::newRow("member deleted afterwards")
        << true << Depois::MembroExcluido << "D" << QStringList{"20|-|150.00|-|-|-"} << 0;
    QTest::newRow("bank line deleted afterwards")
        << true << Depois::ItemExcluido << "D"
        << QStringList{"30|-|123.45|-|-|-", "-|30|-|200.00|-|-"} << 0;
}

void TestReconciliationGroups::acceptedGroups() {
    QFETCH(bool, aceitos);
    QFETCH(Depois, depois);
    QFETCH(QString, status);
    QFETCH(QStringList, log);
    QFETCH(int, marcados);

    seedDay();
    if (aceitos)
        acceptDay();
    // The change has to fall between acceptance and reconciliation. The group row of movement 2
    // then still says 60 while the movement says 61 or no longer exists, so the status depends on
    // comparing the group with the present data.
    switch (depois) {
    case Depois::Nada:
        break;
    case Depois::ValorAlterado:
        exec(db(), QStringLiteral("update orvex_fin.movimento_bancario set valor = 61"
                                  " where sequencial_movimento_bancario = 2"));
        break;
    case Depois::MembroExcluido:
        exec(db(), QStringLiteral("delete from orvex_fin.movimento_bancario"
                                  " where sequencial_movimento_bancario = 2"));
        break;
    case Depois::ItemExcluido:
        exec(db(), QStringLiteral("delete from orvex_fin.extrato_bancario_item"
                                  " where id_extrato_bancario_item = 3"));
        break;
    }

    // The empty string means that the routine ran without an error. A day that does not balance is
    // an ordinary outcome, read from the statement's situacao below.
    QCOMPARE(reconcile(db(), 0), QString());
    QCOMPARE(situacao(db(), 1), status);
    QCOMPARE(divergences(db()), log);
    QCOMPARE(marked(), marcados);
}

void TestReconciliationGroups::undoForgetsTheGroups() {
    seedDay();
    acceptDay();
    QCOMPARE(reconcile(db(), 0), QString());
    QCOMPARE(situacao(db(), 1), QStringLiteral("C"));

    QCOMPARE(failure(db(), QStringLiteral("select desfazer_conciliacao(?) from dual"), {1.0}),
             QString());
    QCOMPARE(groupRows(), 0);
    QCOMPARE(marked(), 0);
    // The same day reconciled again must now fail to close. Had the group rows survived the undo,
    // it would come out as 'C' once more.
    QCOMPARE(reconcile(db(), 0), QString());
    QCOMPARE(situacao(db(), 1), QStringLiteral("D"));

    // Deleting a statement takes its groups along.
    acceptDay();
    // The groups were accepted again but not reconciled, so the seven new rows are there to be
    // removed while the statement is still 'D'.
    QCOMPARE(failure(db(), QStringLiteral("select exclui_extrato_bancario(?) from dual"), {1.0}),
             QString());
    QCOMPARE(groupRows(), 0);
}

void TestReconciliationGroups::upgradeGivesAnOlderDatabaseTheTable() {
    // A database of before the groups: no table, no version, nor the
    // columns of later steps.
    seedDay();
    // Each drop must succeed, so the test also fails if a new database lacks one of these objects
    // to begin with.
    for (const char* drop :
         {"drop table orvex_fin.agrupamento_conciliacao",
          "alter table orvex_fin.extrato_bancario drop column saldo_inicial_banco",
          "alter table orvex_fin.extrato_bancario drop column saldo_final_banco",
          "drop table orvex_fin.versao_conciliacao"}) {
        QSqlQuery query(db());
        QVERIFY2(query.exec(QString::fromLatin1(drop)), qPrintable(query.lastError().text()));
    }
    QSqlDatabase database = db();
    hostdb::upgrade(database);
    QCOMPARE(groupRows(), 0);
    // The three bank lines were entered before the upgrade and must come through it.
    QCOMPARE(
        value(db(), QStringLiteral("select count(*) from orvex_fin.extrato_bancario_item")).toInt(),
        3);
    // Read from the database instead of being written here, so that further upgrade steps do not
    // break the test; below, the number is held to a minimum and to staying the same.
    const int current =
        value(db(), QStringLiteral("select versao from orvex_fin.versao_conciliacao")).toInt();
    QVERIFY(current >= 2);
    // Current (the last step taken): nothing happens a second time.
    hostdb::upgrade(database);
    QCOMPARE(value(db(), QStringLiteral("select versao from orvex_fin.versao_conciliacao")).toInt(),
             current);
    // The table made by the upgrade has to take the same rows, and serve the reconciliation, as
    // the one of a new database does.
    acceptDay();
    QCOMPARE(reconcile(db(), 0), QString());
    QCOMPARE(situacao(db(), 1), QStringLiteral("C"));
}

QTEST_GUILESS_MAIN(TestReconciliationGroups)
#include "tst_reconciliationgroups.moc"
