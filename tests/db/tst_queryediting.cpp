/*
 * Checks editing through db::Query: rows are changed, added and deleted, and the statements of a
 * db::UpdateSQL carry them to the table, either at post or later from a cache. Before a test, init
 * creates three rows and leaves the query open on the first. The tests compare what the query
 * shows with what tableRows reads directly, as the two differ while updates are cached. In cached
 * mode the order is post, applyUpdates inside a transaction, commit, then commitUpdates;
 * cancelUpdates drops the changes instead.
 */
#include "DatabaseFixture.h"

#include "db/Query.h"
#include "db/UpdateSQL.h"

#include <QSqlQuery>

#include <functional>

// Rows of t as "id:nome:valor", in key order, read past the layer.
static QStringList tableRows(const QSqlDatabase& connection) {
    QStringList rows;
    QSqlQuery q(connection);
    q.exec(QStringLiteral("select id, nome, valor from t order by id"));
    while (q.next())
        rows << QStringLiteral("%1:%2:%3")
                    .arg(q.value(0).toString(), q.value(1).toString(),
                         QString::number(q.value(2).toDouble()));
    return rows;
}

class TestQueryEditing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void postWritesAtOnce();
    void failedPostKeepsTheEdit();
    void oldAndNewValues();
    void cachedUpdatesWaitForApply();
    void cancelUpdatesRestoresTheRows();
    void failedApplyKeepsTheCache();
    void commentStatementsWriteNothing();
    void misuseIsRefused();

private:
    // Changes the statements of the object that m_query already points to, so a test can call it
    // after init without attaching anything again.
    void setUpdates(const QStringList& modify, const QStringList& insert,
                    const QStringList& remove);
    QStringList rows() const { return tableRows(m_db.connection->database()); }

    DatabaseFixture m_db;
    std::unique_ptr<db::Query> m_query;
    std::unique_ptr<db::UpdateSQL> m_update;
};

void TestQueryEditing::initTestCase() {
    ORVEX_OPEN_TEST_DB(m_db);
}

void TestQueryEditing::cleanupTestCase() {
    m_db.close();
}

void TestQueryEditing::init() {
    QSqlQuery q(m_db.connection->database());
    QVERIFY_SQL(
        q, q.exec(QStringLiteral(
               "create table t (id integer primary key, nome varchar(20), valor numeric(15,2))")));
    QVERIFY_SQL(q, q.exec(QStringLiteral(
                       "insert into t values (1, 'um', 10), (2, 'dois', 20), (3, 'tres', 30)")));
    m_update = std::make_unique<db::UpdateSQL>();
    // A parameter with the OLD_ prefix takes the value the field had when read, the plain name the
    // current one. Searching by :OLD_ID is what allows the key itself to be edited.
    setUpdates({"update t set id = :ID, nome = :NOME, valor = :VALOR", "where id = :OLD_ID"},
               {"insert into t (id, nome, valor) values (:ID, :NOME, :VALOR)"},
               {"delete from t where id = :OLD_ID"});
    m_query = std::make_unique<db::Query>();
    m_query->setSql(QStringLiteral("select id, nome, valor from t order by id"));
    m_query->setUpdateObject(m_update.get());
    ORVEX_TRY(m_query->open());
}

void TestQueryEditing::cleanup() {
    // The query goes first because it was given a plain pointer to m_update.
    m_query.reset();
    m_update.reset();
    // A check that fails in mid-test returns before the commit or rollback. The transaction is
    // ended here so that the drop does not run inside it.
    if (m_db.dataBase->inTransaction())
        m_db.dataBase->rollback();
    QSqlQuery q(m_db.connection->database());
    QVERIFY_SQL(q, q.exec(QStringLiteral("drop table t")));
}

void TestQueryEditing::setUpdates(const QStringList& modify, const QStringList& insert,
                                  const QStringList& remove) {
    m_update->setModifySQL(modify);
    m_update->setInsertSQL(insert);
    m_update->setDeleteSQL(remove);
}

void TestQueryEditing::postWritesAtOnce() {
    db::Query& q = *m_query;
    QStringList events;
    // Builds a handler that writes its own name to the list. name is copied into it, since the
    // parameter is gone once log returns, while events is shared by reference.
    const auto log = [&](const char* name) {
        return [&events, name](db::Query&) { events << QString::fromLatin1(name); };
    };
    q.beforeEdit = log("beforeEdit");
    q.afterEdit = log("afterEdit");
    q.beforeInsert = log("beforeInsert");
    q.onNewRecord = log("onNewRecord");
    q.afterInsert = log("afterInsert");
    q.beforePost = log("beforePost");
    q.afterPost = log("afterPost");
    q.beforeDelete = log("beforeDelete");
    q.afterDelete = log("afterDelete");

    // A changed key is found by its old value.
    ORVEX_TRY(q.edit());
    // The update runs with :ID = 11 and :OLD_ID = 1, so row 1 is found and renumbered.
    q.setFieldValue(QStringLiteral("ID"), 11);
    q.setFieldValue(QStringLiteral("nome"), QStringLiteral("onze"));
    ORVEX_TRY(q.post());
    QCOMPARE(q.state(), db::DataSetState::Browse);
    QCOMPARE(rows(), (QStringList{"2:dois:20", "3:tres:30", "11:onze:10"}));

    ORVEX_TRY(q.append());
    q.setFieldValue(QStringLiteral("id"), 4);
    q.setFieldValue(QStringLiteral("valor"), 4.5);
    ORVEX_TRY(q.post());
    // The new row stays at the end of the loaded rows. They are not sorted again, although the
    // table by key now reads 2, 3, 4, 11.
    QCOMPARE(q.recNo(), 4);
    QCOMPARE(q.recordCount(), 4);

    // The query holds 11, 2, 3, 4, so record 2 is 'dois'. After the deletion the cursor keeps its
    // position, where 'tres' has moved up.
    q.setRecNo(2);
    ORVEX_TRY(q.deleteRecord());
    QCOMPARE(q.recordCount(), 3);
    QCOMPARE(q.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("tres"));
    QCOMPARE(rows(), (QStringList{"3:tres:30", "4::4.5", "11:onze:10"}));
    // The new-record handler runs between the two insert events, and a deletion raises no post
    // events.
    QCOMPARE(events, (QStringList{"beforeEdit", "afterEdit", "beforePost", "afterPost",
                                  "beforeInsert", "onNewRecord", "afterInsert", "beforePost",
                                  "afterPost", "beforeDelete", "afterDelete"}));
}

void TestQueryEditing::failedPostKeepsTheEdit() {
    db::Query& q = *m_query;
    ORVEX_TRY(q.edit());
    q.setFieldValue(QStringLiteral("id"), 2); // taken by another row
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, q.post());
    // The edit survives the error with its values, so the user can correct the key and post again.
    QCOMPARE(q.state(), db::DataSetState::Edit);
    QCOMPARE(q.fieldByName(QStringLiteral("id")).asInteger(), 2);

    ORVEX_TRY(q.cancel());
    QCOMPARE(q.state(), db::DataSetState::Browse);
    QCOMPARE(q.fieldByName(QStringLiteral("id")).asInteger(), 1);
    QCOMPARE(rows(), (QStringList{"1:um:10", "2:dois:20", "3:tres:30"}));
}

void TestQueryEditing::oldAndNewValues() {
    db::Query& q = *m_query;
    // The reference is used through the edits, the insert and the cancels below: a field stands
    // for the current row, not for the one it was fetched on.
    db::Field& nome = q.fieldByName(QStringLiteral("nome"));
    QCOMPARE(nome.oldValue(), nome.value()); // browsing: old is what was read

    ORVEX_TRY(q.edit());
    q.setFieldValue(QStringLiteral("nome"), QStringLiteral("outro"));
    QCOMPARE(nome.value(), QVariant(QStringLiteral("outro")));
    QCOMPARE(nome.oldValue(), QVariant(QStringLiteral("um")));
    q.setFieldValue(QStringLiteral("nome"), QStringLiteral("um")); // changed back
    QCOMPARE(nome.value(), nome.oldValue());
    ORVEX_TRY(q.cancel());

    ORVEX_TRY(q.insert()); // before the current row
    QCOMPARE(q.recNo(), 1);
    QVERIFY(nome.isNull());
    QVERIFY(q.fieldByName(QStringLiteral("id")).oldValue().isNull());
    // Cancelling an insert takes the blank row out again and returns to the row that was current.
    ORVEX_TRY(q.cancel());
    QCOMPARE(q.recordCount(), 3);
    QCOMPARE(nome.asString(), QStringLiteral("um"));
}

void TestQueryEditing::cachedUpdatesWaitForApply() {
    db::Query& q = *m_query;
    q.setCachedUpdates(true);
    ORVEX_TRY(q.edit());
    q.setFieldValue(QStringLiteral("valor"), 15.25);
    ORVEX_TRY(q.post());
    // A freed key is taken again by a new row: deletions go first.
    q.setRecNo(3);
    ORVEX_TRY(q.deleteRecord());
    ORVEX_TRY(q.append());
    // Key 3 is still in the table until the updates are applied. An insert sent ahead of the
    // cached deletion would hit the primary key.
    q.setFieldValue(QStringLiteral("id"), 3);
    q.setFieldValue(QStringLiteral("nome"), QStringLiteral("novo"));
    q.setFieldValue(QStringLiteral("valor"), 0.1);
    ORVEX_TRY(q.post());

    QVERIFY(q.updatesPending());
    QCOMPARE(rows(), (QStringList{"1:um:10", "2:dois:20", "3:tres:30"}));
    q.first();
    // A posted but unapplied change keeps as its old value what was read, 10, and not the new
    // 15.25.
    QCOMPARE(q.fieldByName(QStringLiteral("valor")).oldValue(), QVariant(10.0));

    ORVEX_TRY(m_db.dataBase->startTransaction());
    ORVEX_TRY(q.applyUpdates());
    ORVEX_TRY(m_db.dataBase->commit());
    // Comes after the commit because it ends the pending state and makes the current values the
    // old ones. Done earlier, a failed commit would leave nothing to apply again.
    ORVEX_TRY(q.commitUpdates());
    QVERIFY(!q.updatesPending());
    QCOMPARE(q.fieldByName(QStringLiteral("valor")).oldValue(), QVariant(15.25));
    QCOMPARE(rows(), (QStringList{"1:um:15.25", "2:dois:20", "3:novo:0.1"}));
}

void TestQueryEditing::cancelUpdatesRestoresTheRows() {
    db::Query& q = *m_query;
    q.setCachedUpdates(true);
    q.setRecNo(2);
    ORVEX_TRY(q.edit());
    q.setFieldValue(QStringLiteral("nome"), QStringLiteral("mudado"));
    ORVEX_TRY(q.post());
    q.first();
    ORVEX_TRY(q.deleteRecord());
    ORVEX_TRY(q.append());
    q.setFieldValue(QStringLiteral("id"), 9);
    ORVEX_TRY(q.post());
    // Three rows less the deleted one plus the appended one. The count alone would not show the
    // changes, so the names are compared below.
    QCOMPARE(q.recordCount(), 3);

    ORVEX_TRY(q.cancelUpdates());
    QVERIFY(!q.updatesPending());
    QStringList names;
    for (q.first(); !q.eof(); q.next())
        names << q.fieldByName(QStringLiteral("nome")).asString();
    // The edited text is back, the deleted row is in its old place and the appended one is gone.
    QCOMPARE(names, (QStringList{"um", "dois", "tres"}));
    QCOMPARE(rows(), (QStringList{"1:um:10", "2:dois:20", "3:tres:30"}));
}

void TestQueryEditing::failedApplyKeepsTheCache() {
    db::Query& q = *m_query;
    q.setCachedUpdates(true);
    ORVEX_TRY(q.append());
    q.setFieldValue(QStringLiteral("id"), 4);
    ORVEX_TRY(q.post());
    ORVEX_TRY(q.append());
    q.setFieldValue(QStringLiteral("id"), 1); // duplicate key: the second insert fails
    ORVEX_TRY(q.post());

    ORVEX_TRY(m_db.dataBase->startTransaction());
    // The insert of id 4 succeeds before id 1 fails. The rollback removes it from the table, and
    // the cache keeps both rows for another attempt.
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, q.applyUpdates());
    ORVEX_TRY(m_db.dataBase->rollback());
    QVERIFY(q.updatesPending());
    QCOMPARE(rows(), (QStringList{"1:um:10", "2:dois:20", "3:tres:30"}));
}

void TestQueryEditing::commentStatementsWriteNothing() {
    // A statement made up of a comment alone counts as nothing to run. Applying then succeeds
    // without touching the table, while the query keeps its changes.
    setUpdates({"/* inserido para permitir alterar */"}, {"/* inserido para permitir inserir */"},
               {"/* inserido para permitir excluir */"});
    db::Query& q = *m_query;
    q.setCachedUpdates(true);
    ORVEX_TRY(q.edit());
    q.setFieldValue(QStringLiteral("nome"), QStringLiteral("só no cache"));
    ORVEX_TRY(q.post());
    ORVEX_TRY(q.append());
    ORVEX_TRY(q.post());
    q.setRecNo(2);
    ORVEX_TRY(q.deleteRecord());
    ORVEX_TRY(q.applyUpdates());
    ORVEX_TRY(q.commitUpdates());
    // One row appended and one deleted, so again three. They exist only in the query, as the last
    // comparison shows.
    QCOMPARE(q.recordCount(), 3);
    q.first();
    QCOMPARE(q.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("só no cache"));
    QCOMPARE(rows(), (QStringList{"1:um:10", "2:dois:20", "3:tres:30"}));
}

// The refusal's text, as the error window would show it.
static QString refusal(const std::function<void()>& action) {
    // An action that does not throw yields a fixed marker text, so the comparison fails and shows
    // what happened. Other exception types pass through.
    try {
        action();
    } catch (const db::DatabaseError& e) {
        return e.message();
    }
    return QStringLiteral("<not refused>");
}

void TestQueryEditing::misuseIsRefused() {
    db::Query& q = *m_query;
    QCOMPARE(refusal([&] { q.setFieldValue(QStringLiteral("nome"), QStringLiteral("x")); }),
             QStringLiteral("O registro não está em alteração nem em inclusão!"));
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, q.applyUpdates()); // cache is off
    // A text that is no number throws when read as one, whereas a null reads as 0.
    QCOMPARE(refusal([&] { q.fieldByName(QStringLiteral("nome")).asFloat(); }),
             QStringLiteral("'um' não é um valor numérico válido!"));

    q.fieldByName(QStringLiteral("id")).setReadOnly(true);
    // A read-only field does not stop the row from being edited. The refusal comes when that field
    // is set, and the edit stays open for the steps below.
    ORVEX_TRY(q.edit());
    QCOMPARE(refusal([&] { q.setFieldValue(QStringLiteral("id"), 5); }),
             QStringLiteral("O campo 'id' não pode ser alterado!"));

    // Without an update object a post cannot write, and says so.
    q.setUpdateObject(nullptr);
    q.setFieldValue(QStringLiteral("nome"), QStringLiteral("x"));
    try {
        q.post();
        QFAIL("posted without a way to write");
    } catch (const db::DatabaseError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("not supported")), qPrintable(e.message()));
    }
    // As with a database error, a post that cannot write leaves the edit open, so it has to be
    // cancelled before the query is used for something else.
    QCOMPARE(q.state(), db::DataSetState::Edit);
    q.cancel();

    // The new text takes effect on the next open without a separate close, and its empty result
    // leaves no row to delete.
    q.setSql(QStringLiteral("select id, nome, valor from t where id < 0"));
    ORVEX_TRY(q.open());
    QCOMPARE(refusal([&] { q.deleteRecord(); }),
             QStringLiteral("Não existe nenhum registro para esta operação!"));

    q.close();
    QCOMPARE(refusal([&] { q.edit(); }),
             QStringLiteral("Não é possível realizar esta operação com a consulta fechada!"));
}

// Defines a main() of its own, so these tests are built as a separate program.
QTEST_GUILESS_MAIN(TestQueryEditing)
#include "tst_queryediting.moc"
