#include "import/core/BatchInsert.h"

#include "db/Database.h"
#include "db/DatabaseError.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>

#include <sqlite3.h>

namespace importcore {

namespace {

constexpr int RowsPerStatement = 5000;

// The SQL that reads value `index` of a row: a numbered parameter on
// SQLite, an element of the batch row `r.value` on PostgreSQL.
QString element(db::Backend backend, int index, const QString& type) {
    if (backend == db::Backend::SQLite) // column affinity converts the text
        return QStringLiteral("?%1").arg(index + 1);
    const QString text = QStringLiteral("(r.value ->> %1)").arg(index);
    return type == QLatin1String("text") ? text : QStringLiteral("cast(%1 as %2)").arg(text, type);
}

// SQL types of the staging tables' columns that are not text.
QString columnType(const QString& column) {
    static const QHash<QString, QString> types = {
        {QStringLiteral("banco"), QStringLiteral("integer")},
        {QStringLiteral("data_lancamento"), QStringLiteral("date")},
        {QStringLiteral("data_movimento"), QStringLiteral("date")},
        {QStringLiteral("valor"), QStringLiteral("numeric")},
        {QStringLiteral("saldo_inicial"), QStringLiteral("numeric")},
        {QStringLiteral("total_debito"), QStringLiteral("numeric")},
        {QStringLiteral("total_credito"), QStringLiteral("numeric")},
    };
    return types.value(column.toLower(), QStringLiteral("text"));
}

void appendJson(QString& out, const QVariant& value) {
    if (value.isNull()) {
        out += QLatin1String("null");
        return;
    }
    QString text;
    switch (value.typeId()) {
    case QMetaType::QDate:
        text = value.toDate().toString(Qt::ISODate);
        break;
    case QMetaType::Double:
        text = QString::number(value.toDouble(), 'g', 17);
        break;
    default:
        text = value.toString();
    }
    out += QLatin1Char('"');
    for (const QChar c : std::as_const(text)) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c.unicode() < 0x20) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
}

} // namespace

BatchInsert::BatchInsert(db::Database& database, const QString& table, const QStringList& columns,
                         const QStringList& expressions, const QStringList& parameters) {
    const db::Backend backend = database.backend();
    QStringList types(parameters.size(), QStringLiteral("text"));
    for (qsizetype c = 0; c < columns.size() && c < expressions.size(); ++c) {
        const qsizetype index = parameters.indexOf(expressions[c].trimmed().mid(1));
        if (expressions[c].trimmed().startsWith(QLatin1Char(':')) && index >= 0)
            types[index] = columnType(columns[c]);
    }
    static const QRegularExpression name(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    QStringList values;
    for (const QString& expression : expressions) {
        QString value;
        qsizetype at = 0;
        for (auto it = name.globalMatch(expression); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const qsizetype index = parameters.indexOf(match.captured(1));
            if (index < 0)
                throw db::DatabaseError(
                    QStringLiteral("Parameter '%1' not found").arg(match.captured(1)));
            value += expression.mid(at, match.capturedStart() - at) +
                     element(backend, int(index), types[index]);
            at = match.capturedEnd();
        }
        values << value + expression.mid(at);
    }
    const QString head = QStringLiteral("insert into ") + table + QStringLiteral(" (") +
                         columns.join(QStringLiteral(", ")) + QStringLiteral(") ");
    if (backend == db::Backend::SQLite) {
        const QVariant handle = database.connection().driver()->handle();
        if (qstrcmp(handle.typeName(), "sqlite3*") == 0)
            m_sqlite = *static_cast<sqlite3* const*>(handle.constData());
        m_sql = head + QStringLiteral("values (") + values.join(QStringLiteral(", ")) +
                QLatin1Char(')');
        if (!m_sqlite || sqlite3_prepare_v2(m_sqlite, m_sql.toUtf8().constData(), -1, &m_statement,
                                            nullptr) != SQLITE_OK)
            throw db::DatabaseError(m_sqlite ? QString::fromUtf8(sqlite3_errmsg(m_sqlite))
                                             : QStringLiteral("No SQLite connection"),
                                    m_sql);
        return;
    }
    m_query.setDatabaseName(database.databaseName());
    m_query.setSql(head + QStringLiteral("select ") + values.join(QStringLiteral(", ")) +
                   QStringLiteral(" from jsonb_array_elements(cast(:linhas as jsonb)) r"));
}

BatchInsert::~BatchInsert() {
    sqlite3_finalize(m_statement);
}

void BatchInsert::step(const QVariantList& row) {
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QVariant& value = row[i];
        const int at = int(i) + 1;
        if (value.isNull()) {
            sqlite3_bind_null(m_statement, at);
            continue;
        }
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            sqlite3_bind_int64(m_statement, at, value.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(m_statement, at, value.toDouble());
            break;
        default: {
            const QByteArray text = value.typeId() == QMetaType::QDate
                                        ? value.toDate().toString(Qt::ISODate).toUtf8()
                                        : value.toString().toUtf8();
            sqlite3_bind_text(m_statement, at, text.constData(), int(text.size()),
                              SQLITE_TRANSIENT);
        }
        }
    }
    const int result = sqlite3_step(m_statement);
    sqlite3_reset(m_statement);
    if (result != SQLITE_DONE)
        throw db::DatabaseError(QString::fromUtf8(sqlite3_errmsg(m_sqlite)), m_sql);
    ++m_written;
}

void BatchInsert::add(const QVariantList& row) {
    if (m_statement) {
        step(row);
        return;
    }
    m_rows += m_pending == 0 ? QLatin1Char('[') : QLatin1Char(',');
    m_rows += QLatin1Char('[');
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (i > 0)
            m_rows += QLatin1Char(',');
        appendJson(m_rows, row[i]);
    }
    m_rows += QLatin1Char(']');
    if (++m_pending >= RowsPerStatement)
        flush();
}

void BatchInsert::finish() {
    if (m_pending > 0)
        flush();
}

void BatchInsert::flush() {
    m_rows += QLatin1Char(']');
    m_query.setParam(QStringLiteral("linhas"), m_rows);
    m_query.execSQL();
    m_written += m_pending;
    m_pending = 0;
    m_rows.clear();
}

} // namespace importcore
