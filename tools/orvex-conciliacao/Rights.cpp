/*
 * Stops a command before it writes when the session's user lacks the right for that kind of write.
 * The caller names what it is about to do, the rights are read from the database on each call, and
 * a missing one throws a Refusal with a message and a fixed code; otherwise the call returns
 * silently.
 */
#include "Rights.h"

#include "CliError.h"
#include "Text.h"

#include "db/Database.h"
#include "db/Direitos.h"
#include "db/Query.h"

namespace orvexcli {

namespace {

// Asks the database who the user is, so the message names the user the session really runs as. It
// is called only when a refusal is being built.
QString sessionUser(db::Database& database) {
    db::Query query;
    query.setDatabaseName(database.databaseName());
    query.setSql(QStringLiteral("select usuario() USUARIO from dual"));
    query.open();
    return query.fieldByName(QStringLiteral("USUARIO")).asString();
}

} // namespace

void requireRight(db::Database& database, Writes what) {
    // The flags are denials: NO_Insert set to true means the user may not insert.
    const db::Direitos rights = db::LeDireitos(database.databaseName());
    const QString insert = QStringLiteral("sem_direito_inclusao");
    switch (what) {
    case Writes::Statements:
        if (rights.NO_Insert)
            throw Refusal(tr("O usuário %1 não tem direito de inclusão: nenhum extrato foi "
                             "importado.")
                              .arg(sessionUser(database)),
                          insert);
        break;
    // Adding a history rule and adding a card fee rule both come here and share this message.
    case Writes::Rule:
        if (rights.NO_Insert)
            throw Refusal(tr("O usuário %1 não tem direito de inclusão: a regra não foi incluída.")
                              .arg(sessionUser(database)),
                          insert);
        break;
    case Writes::RuleRemoval:
        if (rights.NO_Delete)
            throw Refusal(tr("O usuário %1 não tem direito de exclusão: a regra não foi excluída.")
                              .arg(sessionUser(database)),
                          QStringLiteral("sem_direito_exclusao"));
        break;
    case Writes::Reconciliation:
        if (rights.NO_Update)
            throw Refusal(tr("O usuário %1 não tem direito de alteração: o dia não foi "
                             "conciliado.")
                              .arg(sessionUser(database)),
                          QStringLiteral("sem_direito_alteracao"));
        break;
    }
}

} // namespace orvexcli
