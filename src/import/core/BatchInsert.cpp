#include "import/core/BatchInsert.h"

#include "db/Database.h"
#include "db/DatabaseError.h"

#include <QRegularExpression>

namespace importcore {

namespace {

// SQLite takes at most 32766 parameters in one statement; smaller batches
// gain nothing measurable.
constexpr int MaxParametersPerStatement = 8000;
constexpr int MaxRowsPerStatement = 500;

} // namespace

BatchInsert::BatchInsert(db::Database& database, const QString& table, const QStringList& columns,
                         const QStringList& expressions, const QStringList& parameters)
    : m_database(database), m_parameterCount(int(parameters.size())) {
    m_head = QStringLiteral("insert into ") + table + QStringLiteral(" (") +
             columns.join(QStringLiteral(", ")) + QStringLiteral(") values ");
    // One row's text, split at its parameters.
    static const QRegularExpression name(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    const QString row =
        QLatin1Char('(') + expressions.join(QStringLiteral(", ")) + QLatin1Char(')');
    qsizetype at = 0;
    for (auto it = name.globalMatch(row); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int index = int(parameters.indexOf(match.captured(1)));
        if (index < 0)
            throw db::DatabaseError(
                QStringLiteral("Parameter '%1' not found").arg(match.captured(1)));
        m_template.emplace_back(row.mid(at, match.capturedStart() - at), index);
        at = match.capturedEnd();
    }
    m_tail = row.mid(at);
    m_batchRows =
        std::max(1, std::min(MaxRowsPerStatement,
                             MaxParametersPerStatement / std::max(1, int(m_template.size()))));
}

BatchInsert::~BatchInsert() = default;

void BatchInsert::add(QVariantList row) {
    m_rows.push_back(std::move(row));
    if (int(m_rows.size()) >= m_batchRows)
        flush();
}

void BatchInsert::finish() {
    if (!m_rows.empty())
        flush();
}

// Parameters are named after their value and row ("historico_12"), so the
// query's list of parameters says where each value comes from.
BatchInsert::Statement& BatchInsert::statementFor(int rows) {
    std::unique_ptr<Statement>& statement = m_statements[rows];
    if (statement)
        return *statement;
    statement = std::make_unique<Statement>();
    QString text = m_head;
    QStringList names;
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            text += QStringLiteral(", ");
        for (const auto& [before, index] : m_template)
            text += before + QLatin1Char(':') + QStringLiteral("p%1_%2").arg(index).arg(r);
        text += m_tail;
    }
    statement->query.setDatabaseName(m_database.databaseName());
    statement->query.setSql(text);
    for (const db::Param& param : std::as_const(statement->query.params())) {
        const qsizetype split = param.name.indexOf(QLatin1Char('_'));
        statement->bindings.emplace_back(param.name.mid(split + 1).toInt(),
                                         param.name.mid(1, split - 1).toInt());
    }
    return *statement;
}

void BatchInsert::flush() {
    Statement& statement = statementFor(int(m_rows.size()));
    QList<db::Param>& params = statement.query.params();
    for (qsizetype i = 0; i < params.size(); ++i) {
        const auto& [row, value] = statement.bindings[size_t(i)];
        params[i].setValue(m_rows[size_t(row)].value(value));
    }
    statement.query.execSQL();
    m_written += int(m_rows.size());
    m_rows.clear();
}

} // namespace importcore
