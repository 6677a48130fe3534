#pragma once

// A sample file of samples/ staged and checked on a demo database, as the
// import dialog leaves it for the review: the import's transaction open.

#include "OwnTables.h"
#include "TestHostDatabase.h"

#include "import/core/FixedWidthImport.h"
#include "import/core/StatementSource.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

namespace importfixture {

// Account 2 (98765-4, Bradesco) takes the Bradesco samples.
constexpr double kBradesco = 2;

inline QString samplePath(const QString& name) {
    return qEnvironmentVariable("ORVEX_SOURCE_DIR") + QStringLiteral("/samples/") + name;
}

inline QByteArray sampleBytes(const QString& name) {
    return importcore::readStatementFile(samplePath(name));
}

// Reads, stages and checks a TXT or FEBRABAN 237 sample into account 2.
inline importcore::FixedWidthResult stage(db::Database& database, const QString& name) {
    importcore::FixedWidthRequest request;
    request.layout = name.endsWith(QStringLiteral(".txt"))
                         ? importcore::FixedWidthRequest::Layout::Txt
                         : importcore::FixedWidthRequest::Layout::Febraban;
    request.profile = importcore::FebrabanProfile::Bank237;
    request.bankText = QStringLiteral("237");
    request.account = kBradesco;
    return importcore::importFixedWidth(database, sampleBytes(name), request);
}

// The first column of each row of a statement on a connection of its own
// (so it sees only what is committed); an error's text when it fails. The
// statement names the import's own tables as the host declares them.
inline QVariantList column(const QSqlDatabase& connection, const QString& sql,
                           const QVariantList& binds = {}) {
    QSqlQuery q(connection);
    q.prepare(onOwnTables(connection, sql));
    for (const QVariant& value : binds)
        q.addBindValue(value);
    if (!q.exec())
        return {q.lastError().text()};
    QVariantList values;
    while (q.next())
        values.append(q.value(0));
    return values;
}

inline int count(const QSqlDatabase& connection, const QString& sql,
                 const QVariantList& binds = {}) {
    const QVariantList values = column(connection, sql, binds);
    return values.size() == 1 ? values.first().toInt() : -1;
}

// Makes the database refuse every statement entry of that document with
// "falha simulada", as a trigger would; the error's text when it fails.
inline QString refuseEntry(TestHostDatabase& host, const QString& document) {
    QSqlQuery ddl(host.database());
    const QStringList statements =
        host.isPostgres()
            ? QStringList{QStringLiteral("create function orvex_fin.falha_teste() returns trigger"
                                         " language plpgsql as $$ begin"
                                         " if new.documento = '%1' then"
                                         " raise exception 'falha simulada'; end if;"
                                         " return new; end $$"),
                          QStringLiteral("create trigger falha_teste before insert on"
                                         " orvex_fin.extrato_bancario_item for each row"
                                         " execute function orvex_fin.falha_teste()")}
            : QStringList{QStringLiteral("create trigger orvex_fin.falha_teste before insert on"
                                         " extrato_bancario_item when new.documento = '%1'"
                                         " begin select raise(abort, 'falha simulada'); end")};
    for (const QString& statement : statements)
        if (!ddl.exec(statement.contains(QStringLiteral("%1")) ? statement.arg(document)
                                                               : statement))
            return ddl.lastError().text();
    return {};
}

} // namespace importfixture
