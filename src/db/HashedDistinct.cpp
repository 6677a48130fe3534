#include "db/HashedDistinct.h"

#include "db/Database.h"

#include <QSqlQuery>

namespace db {

namespace {

// Straight to the connection: the layer's own savepoint around a statement
// would end the settings with it. `jit` is set only where the server has
// it (a missing name would abort the import's transaction).
void apply(Database& database, const QStringList& values) {
    QSqlQuery query(database.connection());
    query.prepare(values.size() > 1 ? QStringLiteral("select set_config('enable_sort', ?, true),"
                                                     "       set_config('jit', ?, true)")
                                    : QStringLiteral("select set_config('enable_sort', ?, true)"));
    for (const QString& value : values)
        query.addBindValue(value);
    query.exec();
}

} // namespace

HashedDistinct::HashedDistinct(Database& database) : m_database(database) {
    if (!database.dialect().tunesPlanner() || !database.inTransaction())
        return;
    QSqlQuery current(database.connection());
    if (!current.exec(QStringLiteral(
            "select current_setting('enable_sort'), current_setting('jit', true)")) ||
        !current.next())
        return;
    m_previous << current.value(0).toString();
    QStringList values{QStringLiteral("off")};
    // Without sorting the plan's cost goes past JIT's threshold: compiling
    // it would take longer than the statement.
    if (!current.value(1).isNull()) {
        m_previous << current.value(1).toString();
        values << QStringLiteral("off");
    }
    apply(database, values);
}

HashedDistinct::~HashedDistinct() {
    // A failed statement has aborted the transaction, whose end puts the
    // settings back anyway.
    if (!m_previous.isEmpty())
        apply(m_database, m_previous);
}

} // namespace db
