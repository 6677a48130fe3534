/*
 * Gives keys to the lines of statements that still wait for them in
 * extrato_bancario_chave_pendente. It looks at that queue first without a lock, and when something
 * waits it locks the account's row, reads the queue again and loads the keys already stored. Each
 * waiting statement's file then goes through the caller's reader, and the keys not yet known are
 * collected in one batch. The batch is finished before the queue is emptied, and one commit covers
 * both.
 */
#include "import/core/StoredKeys.h"

#include "import/core/ImportStatement.h"

#include "db/BatchInsert.h"
#include "db/RowLock.h"
#include "db/Transaction.h"

#include <QSet>

namespace importcore {

namespace {

struct Pending {
    qint64 id = 0;
    QDate day;
};

QList<Pending> pendingOf(db::Database& database, double account) {
    Statement find(database,
                   {QStringLiteral("select p.id_extrato_bancario, e.data_movimento"),
                    QStringLiteral("  from orvex_fin.extrato_bancario_chave_pendente p"),
                    QStringLiteral("  join orvex_fin.extrato_bancario e"),
                    QStringLiteral("    on e.id_extrato_bancario = p.id_extrato_bancario"),
                    QStringLiteral(" where e.sequencial_conta_corrente = :conta"),
                    QStringLiteral(" order by e.data_movimento")});
    find.query.setParam(QStringLiteral("conta"), account);
    find.query.open();
    QList<Pending> pending;
    for (find.query.first(); !find.query.eof(); find.query.next())
        pending.append({find.query.fieldByName(QStringLiteral("id_extrato_bancario")).asInteger(),
                        find.query.fieldByName(QStringLiteral("data_movimento")).asDate()});
    return pending;
}

QByteArray storedFile(db::Database& database, qint64 id) {
    Statement file(database, {QStringLiteral("select e.arquivo_importado"),
                              QStringLiteral("  from orvex_fin.extrato_bancario e"),
                              QStringLiteral(" where e.id_extrato_bancario = :id")});
    file.query.setParam(QStringLiteral("id"), id);
    file.query.open();
    return file.query.fieldByName(QStringLiteral("arquivo_importado")).value().toByteArray();
}

QSet<QString> storedKeys(db::Database& database, double account) {
    Statement keys(database, {QStringLiteral("select l.chave"),
                              QStringLiteral("  from orvex_fin.extrato_bancario_linha l"),
                              QStringLiteral(" where l.sequencial_conta_corrente = :conta")});
    keys.query.setParam(QStringLiteral("conta"), account);
    keys.query.open();
    QSet<QString> known;
    for (keys.query.first(); !keys.query.eof(); keys.query.next())
        known.insert(keys.query.fieldByName(QStringLiteral("chave")).asString());
    return known;
}

} // namespace

void keyStoredStatements(db::Database& database, double account, const StoredFileReader& read) {
    // The usual case, with nothing waiting, ends here without opening a transaction or locking the
    // account.
    if (pendingOf(database, account).isEmpty())
        return;
    db::Transaction transaction(database, db::Transaction::Start::Fresh);
    db::lockRow(database, QStringLiteral("orvex_fin.conta_corrente"),
                QStringLiteral("sequencial_conta_corrente"), account);
    // Another import may have done it while this one waited.
    const QList<Pending> pending = pendingOf(database, account);
    // Read after the lock is held, so keys committed by the import that held it before are in the
    // set.
    QSet<QString> known = storedKeys(database, account);
    db::BatchInsert insert(database, QStringLiteral("orvex_fin.extrato_bancario_linha"),
                           {QStringLiteral("id_extrato_bancario"),
                            QStringLiteral("sequencial_conta_corrente"), QStringLiteral("chave")},
                           db::BatchInsert::Target::Table);
    for (const Pending& statement : pending) {
        StatementFile file;
        // When the reader throws ReadError, `file` keeps its default value and the loop below adds
        // nothing for this statement. Another kind of exception leaves the function before the
        // commit.
        try {
            file = read(storedFile(database, statement.id));
        } catch (const ReadError&) {
        }
        for (const StatementLine& line : std::as_const(file.lines)) {
            // A file may span several days while a statement covers one: from a file with lines of
            // 20/05 and 21/05, the statement of 20/05 takes the first day's lines alone.
            if (line.date != statement.day || line.key.isEmpty() || known.contains(line.key))
                continue;
            // Noted at once, so a key that comes again in this file or in a later statement's file
            // is not inserted twice.
            known.insert(line.key);
            insert.add({statement.id, qint64(account), line.key});
        }
    }
    insert.finish();
    // Clears the queue for the whole account, including statements whose file gave no keys, so
    // those files are not read again at the next import.
    Statement done(database,
                   {QStringLiteral("delete from orvex_fin.extrato_bancario_chave_pendente"),
                    QStringLiteral(" where id_extrato_bancario in (select e.id_extrato_bancario"),
                    QStringLiteral("   from orvex_fin.extrato_bancario e"),
                    QStringLiteral("  where e.sequencial_conta_corrente = :conta)")});
    done.query.setParam(QStringLiteral("conta"), account);
    done.query.execSQL();
    transaction.commit();
}

} // namespace importcore
