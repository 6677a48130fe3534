/*
 * Writes rows into one table by a route fixed in the constructor: an SQLite insert bound value by
 * value and stepped at each row's end, or a PostgreSQL COPY whose text gathers in memory and goes
 * out in chunks. The value methods are called in column order and advance a shared column counter,
 * which endRow() sets back to zero; a non-null m_statement selects the SQLite route. On PostgreSQL
 * rows count as written only once finish() has ended the COPY and read the server's answer.
 * Destroying the object while a COPY is open abandons its rows.
 */
#include "db/BatchInsert.h"
#include "db/LibPq.h"
#include "db/NativeHandle.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/Mensagens.h"
#include "db/NativeErrors.h"

#include <sqlite3.h>

namespace db {

namespace {

// Bytes of COPY data sent at a time: small enough that the server stores
// rows while the next are formed.
constexpr qsizetype CopyChunk = 64 << 10;

// A value in COPY's text form: \N for null, the rest escaped.
void appendCopyText(QByteArray& out, const char* data, qsizetype size) {
    // The part before the first special character is appended in one call. For "ab", a tab and
    // "c", plain stops at 2: "ab" is copied whole, the tab becomes a backslash and a t, and "c"
    // follows unchanged.
    qsizetype plain = 0;
    while (plain < size && data[plain] != '\\' && data[plain] != '\t' && data[plain] != '\n' &&
           data[plain] != '\r')
        ++plain;
    out.append(data, plain);
    for (qsizetype i = plain; i < size; ++i) {
        const char c = data[i];
        switch (c) {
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

BatchInsert::BatchInsert(Database& database, const QString& table, const QStringList& columns,
                         Target target)
    : m_database(database), m_texts(size_t(columns.size())) {
    if (database.backend() == Backend::SQLite) {
        m_sqlite = sqliteConnection(database.connection());
        QStringList marks;
        // Numbered from 1 as SQLite counts parameters: three columns give ?1, ?2, ?3, which is why
        // the value methods increment m_column before they bind.
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?%1").arg(i + 1);
        m_sql = QStringLiteral("insert into ") + table + QStringLiteral(" (") +
                columns.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (!m_sqlite)
            throw DatabaseError(Mensagens::semConexaoCom(QStringLiteral("SQLite")), m_sql);
        if (sqlite3_prepare_v2(m_sqlite, m_sql.toUtf8().constData(), -1, &m_statement, nullptr) !=
            SQLITE_OK)
            throw m_database.failure(sqliteError(m_sqlite), m_sql);
        return;
    }
    m_postgres = LibPq::connection(database);
    // Only the text is formed here. send() starts the COPY with the first chunk, so an instance
    // that is given no rows never starts one.
    m_sql = QStringLiteral("copy ") + table +
            (target == Target::SessionView ? QStringLiteral("_sessao (") : QStringLiteral(" (")) +
            columns.join(QStringLiteral(", ")) + QStringLiteral(") from stdin");
    if (!m_postgres || !LibPq::instance().complete())
        throw DatabaseError(Mensagens::semConexaoCom(QStringLiteral("PostgreSQL")), m_sql);
}

BatchInsert::~BatchInsert() {
    sqlite3_finalize(m_statement);
    if (m_copying) {
        // Left before finish() by an error: the copy is abandoned, so that
        // the connection takes statements again (the caller rolls back).
        const LibPq& pq = LibPq::instance();
        // A non-null message makes the server fail the COPY, so none of its rows stay. libpq takes
        // the next command only after the results have been read up to the null.
        pq.putCopyEnd(m_postgres, "abandoned");
        while (void* result = pq.getResult(m_postgres))
            pq.clear(result);
    }
}

const QByteArray& BatchInsert::dateText(int column, const QDate& date) {
    Buffer& buffer = m_texts[size_t(column)];
    // Rows dated 5, 5 and 6 January form the text twice, not three times. The test for an empty
    // text covers a buffer not used yet, whose null date would equal a null date passed in.
    if (date != buffer.date || buffer.text.isEmpty()) {
        buffer.date = date;
        buffer.text = date.toString(Qt::ISODate).toLatin1();
    }
    return buffer.text;
}

// Encoded into the column's own buffer.
const QByteArray& BatchInsert::utf8(int column, QStringView text) {
    Buffer& buffer = m_texts[size_t(column)];
    // The buffer stops standing for a date. Otherwise a later date equal to the remembered one
    // would get this text back.
    buffer.date = QDate();
    // requiredSpace() is an upper bound for the encoded size; the end pointer that
    // appendToBuffer() returns gives the real one, to which the buffer is cut.
    buffer.text.resize(m_utf8.requiredSpace(text.size()));
    buffer.text.truncate(m_utf8.appendToBuffer(buffer.text.data(), text) - buffer.text.constData());
    return buffer.text;
}

void BatchInsert::add(const QVariantList& row) {
    for (const QVariant& v : row)
        value(v);
    endRow();
}

// A row in braces needs no list of its own.
void BatchInsert::add(std::initializer_list<QVariant> row) {
    for (const QVariant& v : row)
        value(v);
    endRow();
}

void BatchInsert::value(const QVariant& value) {
    // Tested before the type, because a null variant can still carry a type and would otherwise be
    // stored as 0 or as an empty text.
    if (value.isNull()) {
        null();
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        integer(value.toLongLong());
        break;
    case QMetaType::Double:
        real(value.toDouble());
        break;
    case QMetaType::QDate:
        date(value.toDate());
        break;
    case QMetaType::QString:
        text(QStringView(*static_cast<const QString*>(value.constData())));
        break;
    default:
        text(utf8(m_column, value.toString()));
    }
}

// Puts the tab before a value, except the first of a row, so no row ends in a stray tab, which
// COPY would read as one more column.
void BatchInsert::separate() {
    if (m_column++ > 0)
        m_copy += '\t';
}

void BatchInsert::null() {
    if (m_statement) {
        sqlite3_bind_null(m_statement, ++m_column);
        return;
    }
    separate();
    m_copy += "\\N";
}

void BatchInsert::integer(qint64 value) {
    if (m_statement) {
        sqlite3_bind_int64(m_statement, ++m_column, value);
        return;
    }
    separate();
    m_copy += QByteArray::number(value);
}

void BatchInsert::real(double value) {
    if (m_statement) {
        sqlite3_bind_double(m_statement, ++m_column, value);
        return;
    }
    separate();
    // With 17 significant digits a double reads back as exactly the same value; 0.1 goes out as
    // 0.10000000000000001.
    m_copy += QByteArray::number(value, 'g', 17);
}

void BatchInsert::text(QByteArrayView utf8) {
    if (m_statement) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the bytes must stay
        // unchanged until endRow() steps the statement. This is why each column has a buffer of
        // its own.
        sqlite3_bind_text(m_statement, ++m_column, utf8.data(), int(utf8.size()), SQLITE_STATIC);
        return;
    }
    separate();
    appendCopyText(m_copy, utf8.data(), utf8.size());
}

void BatchInsert::text(QStringView value) {
    // m_column still counts the values already given, which makes it the zero-based buffer index
    // of this one; the call to text() then advances it.
    text(utf8(m_column, value));
}

void BatchInsert::textOrNull(std::optional<QStringView> value) {
    // An empty view is still a text, not a null: in the COPY it leaves nothing between the tabs,
    // where a null writes \N.
    if (value)
        text(*value);
    else
        null();
}

void BatchInsert::date(const QDate& value) {
    text(dateText(m_column, value));
}

void BatchInsert::endRow() {
    m_column = 0;
    if (m_statement) {
        const int result = sqlite3_step(m_statement);
        // The reset keeps the bindings, so every row has to give all its columns; one left out
        // would repeat the previous row's value.
        sqlite3_reset(m_statement);
        if (result != SQLITE_DONE)
            throw m_database.failure(sqliteError(m_sqlite), m_sql);
        ++m_written;
        return;
    }
    m_copy += '\n';
    ++m_pending;
    // Tested only after a whole row, so a chunk can exceed CopyChunk by part of a row but always
    // ends at a row's end.
    if (m_copy.size() >= CopyChunk)
        send();
}

void BatchInsert::finish() {
    // Rows already sent count as pending too, so a COPY whose last row just filled a chunk is
    // still ended here. On SQLite the count stays 0 and there is nothing to do.
    if (m_pending == 0)
        return;
    send();
    // Cleared before anything below can throw, so that the destructor does not end the same COPY a
    // second time.
    m_copying = false;
    const LibPq& pq = LibPq::instance();
    bool done = pq.putCopyEnd(m_postgres, nullptr) == 1;
    QSqlError error;
    // Read to the null even after a failure, so that the connection is free again; the first error
    // is the one kept.
    while (void* result = pq.getResult(m_postgres)) {
        if (done && pq.resultStatus(result) != LibPq::CommandOk) {
            done = false;
            error = postgresError(m_postgres, result);
        }
        pq.clear(result);
    }
    if (!done)
        throw m_database.failure(
            error.type() == QSqlError::NoError ? postgresError(m_postgres, nullptr) : error, m_sql);
    m_written += m_pending;
    m_pending = 0;
}

// One COPY for all the rows, started with the first chunk.
void BatchInsert::send() {
    const LibPq& pq = LibPq::instance();
    if (!m_copying) {
        void* result = pq.exec(m_postgres, m_sql.toUtf8().constData());
        m_copying = pq.resultStatus(result) == LibPq::CopyIn;
        // The error is read before the result is cleared, since its details belong to the result.
        const QSqlError error = m_copying ? QSqlError() : postgresError(m_postgres, result);
        pq.clear(result);
        if (!m_copying)
            throw m_database.failure(error, m_sql);
    }
    if (pq.putCopyData(m_postgres, m_copy.constData(), int(m_copy.size())) != 1)
        throw m_database.failure(postgresError(m_postgres, nullptr), m_sql);
    // Truncating keeps the allocated space for the next chunk.
    m_copy.truncate(0);
}

} // namespace db
