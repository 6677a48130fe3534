/*
 * Sets up the database that list and editor tests run on: it creates the host database, binds it,
 * adds the item table and offers helpers to run SQL, read the names back and set the user's
 * rights. create() comes first, usually through the macro at the end, which turns a failed setup
 * into a skipped or failed test. The helpers write through plain QSqlQuery objects on the host's
 * connection, beside the bound db::Database.
 */
#pragma once

#include "TestConnection.h"
#include "TestHostDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

// A host database with a small table "item" for the list and editor bases,
// and the current user's rights in orvex.direito_usuario.
class EditorDatabase {
public:
    // A false result has two meanings, told apart by skipped(): the host asked for a skip, or
    // something failed. Binding waits until the host is ready, and the table is created last.
    bool create(QString* message) {
        switch (m_host.create(message)) {
        case TestHostDatabase::Outcome::Ready:
            break;
        case TestHostDatabase::Outcome::Skip:
            m_skipped = true;
            return false;
        case TestHostDatabase::Outcome::Fail:
            return false;
        }
        m_dataBase = m_host.bindDataBase();
        return exec(QStringLiteral("create table item (id integer primary key, nome varchar(20) "
                                   "not null)"));
    }
    bool skipped() const { return m_skipped; }

    // The caller gets only true or false; the database's error and the statement go to the test
    // log.
    bool exec(const QString& sql) {
        QSqlQuery query(m_host.database());
        if (query.exec(sql))
            return true;
        qWarning("%s\n%s", qPrintable(query.lastError().text()), qPrintable(sql));
        return false;
    }

    // In id order, so tests can compare the whole list. A failed query yields an empty list, the
    // same as an empty table.
    QStringList names() {
        QSqlQuery query(m_host.database());
        query.exec(QStringLiteral("select nome from item order by id"));
        QStringList result;
        while (query.next())
            result.append(query.value(0).toString());
        return result;
    }

    // No row: every right granted.
    bool setRights(int noInsert, int noUpdate, int noDelete) {
        // Clears the whole table first, so exactly one row is left, for the user that usuario()
        // returns. A failed delete stops the insert.
        return exec(QStringLiteral("delete from orvex.direito_usuario")) &&
               exec(QStringLiteral("insert into orvex.direito_usuario (usuario, no_insert, "
                                   "no_update, no_delete) values (usuario(), %1, %2, %3)")
                        .arg(noInsert)
                        .arg(noUpdate)
                        .arg(noDelete));
    }

    // Valid only once create() has bound the database; before that the pointer is null.
    db::Database& dataBase() { return *m_dataBase; }

private:
    TestHostDatabase m_host;
    // Declared after m_host, so it is destroyed before the host it was bound from.
    std::unique_ptr<db::Database> m_dataBase;
    bool m_skipped = false;
};

// For use directly in a test function: QSKIP and QFAIL return from the function they stand in, so
// QFAIL is reached only when the setup was not skipped.
#define ORVEX_CREATE_EDITOR_DB(database)                                                           \
    do {                                                                                           \
        QString orvexMessage_;                                                                     \
        if (!(database).create(&orvexMessage_)) {                                                  \
            if ((database).skipped())                                                              \
                QSKIP(qPrintable(orvexMessage_));                                                  \
            QFAIL(qPrintable(orvexMessage_));                                                      \
        }                                                                                          \
    } while (false)
