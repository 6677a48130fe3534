/*
 * Writes many rows to a table through the driver's native connection: a prepared insert on SQLite,
 * COPY on PostgreSQL. The constructor picks the way, and add follows it by testing for a prepared
 * statement. On SQLite step stores each row at once; for PostgreSQL the rows gather in m_copy, and
 * flush sends them when the buffer reaches CopyChunk. The caller must call finish after the last
 * row, because the destructor sends nothing. m_written grows only with rows the database has
 * accepted.
 */
#include "import/core/BatchInsert.h"
#include "import/core/LibPq.h"

#include "db/Database.h"
#include "db/DatabaseError.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace importcore {

namespace {

// Bytes of COPY data sent at a time.
constexpr qsizetype CopyChunk = 4 << 20;

// The driver decides what its handle holds, so the variant is read as a pointer only after its
// type name matches one of those given. Null means that the connection is of another kind.
void* handleOf(db::Database& database, std::initializer_list<const char*> typeNames) {
    const QVariant handle = database.connection().driver()->handle();
    for (const char* name : typeNames) {
        if (qstrcmp(handle.typeName(), name) == 0)
            return *static_cast<void* const*>(handle.constData());
    }
    return nullptr;
}

// A value in COPY's text form: \N for null, the rest escaped.
void appendCopyText(QByteArray& out, const char* data, qsizetype size) {
    // Text without special characters is appended in one piece. For "ab", a tab and "c", the "ab"
    // goes out whole and the loop takes over at the tab.
    qsizetype plain = 0;
    while (plain < size && data[plain] != '\\' && data[plain] != '\t' && data[plain] != '\n' &&
           data[plain] != '\r')
        ++plain;
    out.append(data, plain);
    for (qsizetype i = plain; i < size; ++i) {
        const char c = data[i];
        switch (c) {
        // Doubling the backslash also keeps a text that reads \N distinct from the null mark.
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

} // namespace

BatchInsert::BatchInsert(db::Database& database, const QString& table, const QStringList& columns)
    : m_texts(size_t(columns.size())) {
    if (database.backend() == db::Backend::SQLite) {
        m_sqlite = static_cast<sqlite3*>(handleOf(database, {"sqlite3*"}));
        QStringList marks;
        // Numbered marks, ?1, ?2 and so on, matching the positions that step binds.
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?%1").arg(i + 1);
        m_sql = QStringLiteral("insert into ") + table + QStringLiteral(" (") +
                columns.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (!m_sqlite || sqlite3_prepare_v2(m_sqlite, m_sql.toUtf8().constData(), -1, &m_statement,
                                            nullptr) != SQLITE_OK)
            throw db::DatabaseError(m_sqlite ? QString::fromUtf8(sqlite3_errmsg(m_sqlite))
                                             : QStringLiteral("No SQLite connection"),
                                    m_sql);
        return;
    }
    m_postgres = handleOf(database, {"PGconn*", "pg_conn*"});
    // COPY fills the table whose name ends in _sessao, while the SQLite insert goes to the table
    // as named.
    m_sql = QStringLiteral("copy ") + table + QStringLiteral("_sessao (") +
            columns.join(QStringLiteral(", ")) + QStringLiteral(") from stdin");
    if (!m_postgres || !LibPq::instance().complete())
        throw db::DatabaseError(QStringLiteral("No PostgreSQL connection"), m_sql);
}

BatchInsert::~BatchInsert() {
    // Does nothing for a null statement, so the PostgreSQL way needs no separate case.
    sqlite3_finalize(m_statement);
}

const QByteArray& BatchInsert::dateText(const QVariant& value) {
    const QDate date = value.toDate();
    // Consecutive equal dates reuse one formatted text. The returned reference is overwritten when
    // another date comes along.
    if (date != m_lastDate || m_lastDateText.isEmpty()) {
        m_lastDate = date;
        m_lastDateText = date.toString(Qt::ISODate).toLatin1();
    }
    return m_lastDateText;
}

void BatchInsert::step(const QVariantList& row) {
    // A row needs one value per column, in the constructor's order. Bindings survive a reset, so a
    // shorter row would repeat values from the row before.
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
        case QMetaType::QDate: {
            const QByteArray& text = dateText(value);
            // SQLite has to copy the text, because a second date column in the same row may
            // overwrite the shared buffer before the step.
            sqlite3_bind_text(m_statement, at, text.constData(), int(text.size()),
                              SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QString: {
            // Encoded into the column's own buffer, which outlives the step.
            const QString& text = *static_cast<const QString*>(value.constData());
            QByteArray& buffer = m_texts[size_t(i)];
            // requiredSpace gives an upper bound; the true length comes from the end pointer.
            buffer.resize(m_utf8.requiredSpace(text.size()));
            const char* end = m_utf8.appendToBuffer(buffer.data(), text);
            sqlite3_bind_text(m_statement, at, buffer.constData(), int(end - buffer.constData()),
                              SQLITE_STATIC);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            // Copied as well, since this text is gone before the step runs.
            sqlite3_bind_text(m_statement, at, text.constData(), int(text.size()),
                              SQLITE_TRANSIENT);
        }
        }
    }
    const int result = sqlite3_step(m_statement);
    // Reset comes before the test, so the statement is ready for another row even after a failure;
    // the connection keeps the error message for the throw.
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
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (i > 0)
            m_copy += '\t';
        const QVariant& value = row[i];
        if (value.isNull()) {
            // Added directly, because appendCopyText would double its backslash.
            m_copy += "\\N";
            continue;
        }
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            m_copy += QByteArray::number(value.toLongLong());
            break;
        case QMetaType::Double:
            // 17 significant digits are enough to read back the same double.
            m_copy += QByteArray::number(value.toDouble(), 'g', 17);
            break;
        case QMetaType::QDate:
            m_copy += dateText(value);
            break;
        default: {
            const QString text = value.toString();
            QByteArray& buffer = m_texts[size_t(i)];
            buffer.resize(m_utf8.requiredSpace(text.size()));
            const char* end = m_utf8.appendToBuffer(buffer.data(), text);
            appendCopyText(m_copy, buffer.constData(), end - buffer.constData());
        }
        }
    }
    m_copy += '\n';
    ++m_pending;
    // Tested only after a complete row, so a row is never split between two COPY commands.
    if (m_copy.size() >= CopyChunk)
        flush();
}

void BatchInsert::finish() {
    if (m_pending > 0)
        flush();
}

void BatchInsert::flush() {
    const LibPq& pq = LibPq::instance();
    // Every flush is a complete COPY of its own, from the command to its final result.
    void* result = pq.exec(m_postgres, m_sql.toUtf8().constData());
    const bool copying = pq.resultStatus(result) == LibPq::CopyIn;
    pq.clear(result);
    if (!copying)
        throw db::DatabaseError(QString::fromUtf8(pq.errorMessage(m_postgres)), m_sql);
    bool sent = pq.putCopyData(m_postgres, m_copy.constData(), int(m_copy.size())) == 1;
    // The COPY has to be ended even if sending failed; the error text then makes the server drop
    // the data. Testing sent last ensures that putCopyEnd is called in either case.
    sent = pq.putCopyEnd(m_postgres, sent ? nullptr : "not sent") == 1 && sent;
    bool done = true;
    // Results must be read until null, or the connection would not accept its next command. A
    // single bad result marks the whole chunk as failed.
    while ((result = pq.getResult(m_postgres))) {
        done = done && pq.resultStatus(result) == LibPq::CommandOk;
        pq.clear(result);
    }
    if (!sent || !done)
        throw db::DatabaseError(QString::fromUtf8(pq.errorMessage(m_postgres)), m_sql);
    // Counted only after the server has confirmed the chunk.
    m_written += m_pending;
    m_pending = 0;
    // Empties the buffer but keeps its memory for the next chunk.
    m_copy.truncate(0);
}

} // namespace importcore
