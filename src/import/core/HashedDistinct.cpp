#include "import/core/HashedDistinct.h"

#include "db/Database.h"

#include <QSqlQuery>

namespace importcore {

namespace {

// Straight to the connection: the layer's own savepoint around a statement
// would end the settings with it. Answers the settings they replace.
QStringList settings(db::Database& database, const QStringList& values) {
    QSqlQuery query(database.connection());
    query.prepare(QStringLiteral("select current_setting('enable_sort'), current_setting('jit'),"
                                 "       set_config('enable_sort', ?, true),"
                                 "       set_config('jit', ?, true)"));
    for (const QString& value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return {};
    return {query.value(0).toString(), query.value(1).toString()};
}

} // namespace

HashedDistinct::HashedDistinct(db::Database& database) : m_database(database) {
    // Without sorting the plan's cost goes past JIT's threshold: compiling
    // it would take longer than the statement.
    if (database.backend() == db::Backend::PostgreSQL && database.inTransaction())
        m_previous = settings(database, {QStringLiteral("off"), QStringLiteral("off")});
}

HashedDistinct::~HashedDistinct() {
    // A failed statement has aborted the transaction, whose end puts the
    // settings back anyway.
    if (!m_previous.isEmpty())
        settings(m_database, m_previous);
}

} // namespace importcore
