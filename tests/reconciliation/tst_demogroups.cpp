/*
 * Runs bank reconciliation end to end against a demo database and checks how many-to-one groups of
 * statement items and book movements settle a day. Every scenario follows the same path: propose
 * the groups of a day, accept a proposal where one is expected, run the reconciliation and compare
 * its status, "D" while divergences remain and "C" once reconciled. Expected keys are looked up by
 * document number, so the tests depend on the demo's documents rather than on its generated ids.
 * Acceptance and runs write to the database, so each test starts from a freshly created one.
 */
#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "reconciliation/core/Agrupamentos.h"
#include "reconciliation/core/Conciliacao.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace reconciliation;

// The demo's account 24680-2 as a clerk meets it: the day before yesterday
// a card settlement, yesterday a payment batch, each divergent until its
// group is accepted; then the day reconciles and marks the members.
class tst_DemoGroups : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this pair around every test function and, for a data-driven one, around every
    // data row, so changed settings and accepted groups never reach the next case.
    void init();
    void cleanup();

    void daysReconcileOnceTheirGroupIsAccepted();
    void earlierDaysByTheCompanySetting_data();
    void earlierDaysByTheCompanySetting();
    void aStaleProposalIsRefused();

private:
    // Counts back from the host's today(), the one reference for every date here: day(1) is
    // yesterday, day(2) the day of the card settlement.
    QDate day(int daysAgo) const { return m_host->today().addDays(-daysAgo); }
    // The key of the account 7 entry or movement with that document.
    qint64 key(const QString& table, const QString& document) const;
    // The documents of the account 7 movements of a day marked reconciled.
    QStringList marked(int daysAgo) const;
    void exec(const QString& sql, const QVariantList& values = {}) const;

    // Declared before m_dataBase, which is bound from it: members are destroyed in reverse order,
    // so the binding goes first even without cleanup().
    std::unique_ptr<TestHostDatabase> m_host;
    std::unique_ptr<db::Database> m_dataBase;
};

void tst_DemoGroups::init() {
    m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(*m_host);
    m_dataBase = m_host->bindDataBase();
}

// Releases in the reverse order of init(), the binding before the host that supplied it.
void tst_DemoGroups::cleanup() {
    m_dataBase.reset();
    m_host.reset();
}

qint64 tst_DemoGroups::key(const QString& table, const QString& document) const {
    QSqlQuery query(m_host->database());
    // Any table name other than "item" selects the movements. Statement items carry no account
    // themselves, so that query joins the statement header to filter on account 7.
    const QString sql =
        table == QLatin1String("item")
            ? QStringLiteral(
                  "select i.id_extrato_bancario_item from orvex_fin.extrato_bancario_item i"
                  " join orvex_fin.extrato_bancario e"
                  " on e.id_extrato_bancario = i.id_extrato_bancario"
                  " where e.sequencial_conta_corrente = 7 and i.documento = ?")
            : QStringLiteral(
                  "select sequencial_movimento_bancario from orvex_fin.movimento_bancario"
                  " where sequencial_conta_corrente = 7 and documento = ?");
    query.prepare(sql);
    query.addBindValue(document);
    // A missing document aborts the whole test program instead of returning a key that would make
    // a later comparison misleading. When the query ran but found no row, the error text is empty
    // and the document identifies the problem.
    if (!query.exec() || !query.next())
        qFatal("%s %s", qPrintable(document), qPrintable(query.lastError().text()));
    return query.value(0).toLongLong();
}

void tst_DemoGroups::exec(const QString& sql, const QVariantList& values) const {
    QSqlQuery query(m_host->database());
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
}

QStringList tst_DemoGroups::marked(int daysAgo) const {
    QSqlQuery query(m_host->database());
    // Requires the reconciliation date to equal the movement's own day, hence the same day bound
    // twice. Movements without a document appear as "-", and ordering by key makes the list
    // comparable as a whole.
    query.prepare(QStringLiteral("select coalesce(documento, '-') from orvex_fin.movimento_bancario"
                                 " where sequencial_conta_corrente = 7 and trunc(data) = ?"
                                 " and situacao = 'C' and trunc(data_conciliacao) = ?"
                                 " order by sequencial_movimento_bancario"));
    query.addBindValue(day(daysAgo));
    query.addBindValue(day(daysAgo));
    QStringList documents;
    // An SQL error becomes the list's only entry, so the caller's comparison fails and shows the
    // message.
    if (!query.exec())
        return {query.lastError().text()};
    while (query.next())
        documents << query.value(0).toString();
    return documents;
}

void tst_DemoGroups::daysReconcileOnceTheirGroupIsAccepted() {
    const struct {
        int daysAgo;
        // True when the single side is a statement item and the members are movements; false for
        // the reverse.
        bool unicoNoExtrato;
        const char* unico;
        QStringList membros;
        // The group's total in cents: 123450 is 1,234.50.
        qint64 centavos;
        // Movements only, in key order. Yesterday therefore lists LOTE77 but not its two bank
        // lines, and "-" is a movement without a document that reconciles outside the group.
        QStringList marcados;
    } days[] = {
        // One credit of the acquirer for three card receipts.
        {2,
         true,
         "RV5521",
         {"CV1001", "CV1002", "CV1003"},
         123450,
         {"-", "CV1001", "CV1002", "CV1003"}},
        // One debit of the books paid as two bank lines.
        {1, false, "LOTE77", {"LOTE77-1", "LOTE77-2"}, 235000, {"-", "LOTE77"}},
    };
    db::Database& database = *m_dataBase;
    ORVEX_TRY(for (const auto& d
                   : days) {
        const QString where = QStringLiteral("%1 days ago").arg(d.daysAgo);
        ResultadoConciliacao run = concilia(database, 7, day(d.daysAgo));
        QVERIFY2(run.parada == ResultadoConciliacao::Parada::Nenhuma, qPrintable(run.mensagem));
        QCOMPARE(run.situacao, QStringLiteral("D"));
        // The single side and each member diverge separately: 3 + 1 = 4 for the cards, 2 + 1 = 3
        // for the batch.
        QCOMPARE(run.divergencias.size(), d.membros.size() + 1);

        const AgrupamentosDoDia proposed = agrupamentosSugeridos(database, 7, day(d.daysAgo));
        QCOMPARE(proposed.propostas.size(), 1);
        const Agrupamento& group = proposed.propostas.first();
        const QString singleTable =
            d.unicoNoExtrato ? QStringLiteral("item") : QStringLiteral("mov");
        const QString memberTable =
            d.unicoNoExtrato ? QStringLiteral("mov") : QStringLiteral("item");
        QCOMPARE(group.unicoNoExtrato, d.unicoNoExtrato);
        QCOMPARE(group.unico, key(singleTable, QString::fromLatin1(d.unico)));
        QCOMPARE(group.centavos, d.centavos);
        QList<qint64> members;
        for (const QString& member : d.membros)
            members << key(memberTable, member);
        // Compares order as well as content: one alternative, its keys in the sequence of membros.
        // Having just one is what lets the group be accepted without a choice by the clerk.
        QCOMPARE(group.alternativas, QList<QList<qint64>>{members});
        QVERIFY2(group.aceitavelSozinho(), qPrintable(where));

        QCOMPARE(aceitaAgrupamentosUnicos(database, proposed), 1);
        // The status is read from a second run, which takes the accepted group into account.
        run = concilia(database, 7, day(d.daysAgo));
        QCOMPARE(run.situacao, QStringLiteral("C"));
        QCOMPARE(textoSituacao(run.situacao), QStringLiteral("Conciliado"));
        QCOMPARE(marked(d.daysAgo), d.marcados);
    });
}

void tst_DemoGroups::earlierDaysByTheCompanySetting_data() {
    // A QVariant keeps "no row" (null) apart from a stored 0, though both are expected to leave
    // the receipt out.
    QTest::addColumn<QVariant>("dias");       // company 1's setting; null: no row
    QTest::addColumn<int>("recuo");           // days CV1003 is dated before the settlement
    QTest::addColumn<bool>("proposto");       // the card group is proposed
    QTest::addColumn<QVariant>("diasDepois"); // the setting changed once accepted
    QTest::addColumn<QString>("situacao");
    QTest::newRow("no setting") << QVariant() << 1 << false << QVariant() << "D";
    QTest::newRow("0 days") << QVariant(0) << 1 << false << QVariant() << "D";
    QTest::newRow("1 day, receipt of the day before")
        << QVariant(1) << 1 << true << QVariant() << "C";
    // The receipt is dated day(4), one day beyond the reach of a 1-day setting counted from
    // day(2).
    QTest::newRow("1 day, receipt of 2 days before")
        << QVariant(1) << 2 << false << QVariant() << "D";
    // Acceptance alone is not enough: the run applies the setting in force at that moment, so the
    // accepted group no longer reconciles the day.
    QTest::newRow("1 day, then back to 0") << QVariant(1) << 1 << true << QVariant(0) << "D";
}

// A card receipt recorded the day before the acquirer paid it joins the
// settlement's group only when the company lets groups reach that day, in
// the search and in the run.
void tst_DemoGroups::earlierDaysByTheCompanySetting() {
    QFETCH(QVariant, dias);
    QFETCH(int, recuo);
    QFETCH(bool, proposto);
    QFETCH(QVariant, diasDepois);
    QFETCH(QString, situacao);
    // Deletes before inserting, so the same call sets the first value, replaces it later, or
    // leaves no row for null.
    const auto setting = [this](const QVariant& value) {
        exec(QStringLiteral("delete from orvex_fin.parametro_conciliacao"));
        if (!value.isNull())
            exec(QStringLiteral("insert into orvex_fin.parametro_conciliacao"
                                " (codigo_empresa, dias_agrupamento) values (1, ?)"),
                 {value});
    };
    setting(dias);
    // Must precede the search, which reads the receipt's new date. With recuo 1 it moves from
    // day(2) to day(3).
    exec(QStringLiteral("update orvex_fin.movimento_bancario set data = ?"
                        " where sequencial_conta_corrente = 7 and documento = 'CV1003'"),
         {day(2 + recuo)});
    db::Database& database = *m_dataBase;
    ORVEX_TRY({
        const AgrupamentosDoDia proposed = agrupamentosSugeridos(database, 7, day(2));
        QCOMPARE(proposed.propostas.size(), proposto ? 1 : 0);
        if (proposto) {
            // The extra parentheses keep QCOMPARE, a macro, from splitting the braced list at its
            // commas.
            QCOMPARE(
                proposed.propostas.first().alternativas,
                (QList<QList<qint64>>{{key(QStringLiteral("mov"), QStringLiteral("CV1001")),
                                       key(QStringLiteral("mov"), QStringLiteral("CV1002")),
                                       key(QStringLiteral("mov"), QStringLiteral("CV1003"))}}));
            QCOMPARE(aceitaAgrupamentosUnicos(database, proposed), 1);
        }
        if (!diasDepois.isNull())
            setting(diasDepois);
        const ResultadoConciliacao run = concilia(database, 7, day(2));
        QCOMPARE(run.situacao, situacao);
        // Left out, the earlier receipt is a divergence of its own day only.
        QCOMPARE(run.divergencias.size(), situacao == QLatin1String("C") ? 0 : 3);
        if (situacao == QLatin1String("C")) {
            // The receipt keeps its earlier date but is marked with the settlement's day, so
            // marked(), which wants both dates equal, could not find it.
            QSqlQuery query(m_host->database());
            QVERIFY(query.exec(QStringLiteral(
                "select situacao, trunc(data_conciliacao) from orvex_fin.movimento_bancario"
                " where documento = 'CV1003'")));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("C"));
            QCOMPARE(query.value(1).toDate(), day(2));
        }
    });
}

// Two clerks hold the same proposals; the second to accept is told that the
// first was quicker, and the group is stored once.
void tst_DemoGroups::aStaleProposalIsRefused() {
    db::Database& database = *m_dataBase;
    // An empty string means accepted; otherwise the text is the reason for refusal. The order of
    // calls matters: before the run, the repeat is refused because an item is already grouped, and
    // the bulk acceptance counts 0. After the run reconciles the day, the same call reports the
    // reconciled statement instead. The 4 stored rows are the settlement plus its three receipts,
    // all under one id_agrupamento, so no refused attempt left rows behind.
    ORVEX_TRY({
        QCOMPARE(concilia(database, 7, day(2)).situacao, QStringLiteral("D"));
        const AgrupamentosDoDia proposed = agrupamentosSugeridos(database, 7, day(2));
        QCOMPARE(proposed.propostas.size(), 1);
        const Agrupamento& group = proposed.propostas.first();
        QCOMPARE(aceitaAgrupamento(database, proposed.extrato, group, group.alternativas.first()),
                 QString());
        QCOMPARE(aceitaAgrupamento(database, proposed.extrato, group, group.alternativas.first()),
                 QStringLiteral("Um item deste agrupamento já está em outro agrupamento aceito."));
        QCOMPARE(aceitaAgrupamentosUnicos(database, proposed), 0);
        QCOMPARE(concilia(database, 7, day(2)).situacao, QStringLiteral("C"));
        QCOMPARE(aceitaAgrupamento(database, proposed.extrato, group, group.alternativas.first()),
                 QStringLiteral("O extrato deste agrupamento já está conciliado."));
        QSqlQuery rows(m_host->database());
        QVERIFY(rows.exec(QStringLiteral("select count(*), count(distinct id_agrupamento)"
                                         " from orvex_fin.agrupamento_conciliacao")));
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toInt(), 4);
        QCOMPARE(rows.value(1).toInt(), 1);
    });
}

// Starts the tests without a GUI application. The moc include below is needed because the Q_OBJECT
// class is defined in this .cpp rather than in a header.
QTEST_GUILESS_MAIN(tst_DemoGroups)
#include "tst_demogroups.moc"
