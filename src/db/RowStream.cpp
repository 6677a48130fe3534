/*
 * Runs a select through SQLite or libpq and serves its rows one at a time behind the same calls. A
 * non-null m_statement marks SQLite, which is stepped row by row; otherwise the PostgreSQL result
 * is held whole and m_row walks through it. Values may be read after next() returns true, and
 * m_serial tells whether a cached cell belongs to the current row.
 */
#include "db/RowStream.h"

#include "db/LibPq.h"
#include "db/NativeHandle.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/Mensagens.h"
#include "db/NativeErrors.h"

#include <QSqlError>

#include <sqlite3.h>

namespace db {

RowStream::RowStream(Database& database, const QString& sql) : m_database(database), m_sql(sql) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3* sqlite = sqliteConnection(database.connection())) {
        // On an error SQLite sets the statement to null, so nothing is left to finalize when fail
        // throws out of the constructor.
        if (sqlite3_prepare_v2(sqlite, text.constData(), int(text.size()), &m_statement, nullptr) !=
            SQLITE_OK)
            fail(sqliteError(sqlite));
        return;
    }
    void* postgres = LibPq::connection(database);
    const LibPq& pq = LibPq::instance();
    if (!postgres || !pq.complete())
        fail(QSqlError(QString(), Mensagens::semConexaoCom(QStringLiteral("SQLite ou PostgreSQL")),
                       QSqlError::ConnectionError));
    void* result = pq.exec(postgres, text.constData());
    // A command that returns no row set fails here too, even if it ran well.
    if (pq.resultStatus(result) != LibPq::TuplesOk) {
        // A throwing constructor runs no destructor: the result goes here.
        const QSqlError error = postgresError(postgres, result);
        pq.clear(result);
        fail(error);
    }
    m_result = result;
    m_rows = pq.ntuples(m_result);
}

RowStream::~RowStream() {
    // Finalizing a null statement does nothing, so the PostgreSQL case needs no test.
    sqlite3_finalize(m_statement);
    if (m_result)
        LibPq::instance().clear(m_result);
}

void RowStream::fail(const QSqlError& error) const {
    // In the host's wording, as the dataset's failures are.
    throw m_database.failure(error, m_sql);
}

bool RowStream::next() {
    // Raised before the step, since stepping ends the life of SQLite's text pointers: cells
    // stamped with the old serial are asked for again.
    ++m_serial;
    if (!m_statement)
        return ++m_row < m_rows;
    const int step = sqlite3_step(m_statement);
    if (step == SQLITE_ROW)
        return true;
    if (step != SQLITE_DONE)
        fail(sqliteError(sqlite3_db_handle(m_statement)));
    return false;
}

RowStream::Cell& RowStream::cell(int column) const {
    if (size_t(column) >= m_cells.size())
        m_cells.resize(size_t(column) + 1);
    return m_cells[size_t(column)];
}

bool RowStream::isNull(int column) const {
    Cell& c = cell(column);
    // Once the text was read, its view gives the answer: reading a number as text converts it
    // inside SQLite, and the column type is undefined afterwards. An empty text has a non-null
    // pointer and so is not null.
    if (c.textRow == m_serial)
        return c.text.isNull();
    if (c.nullRow != m_serial) {
        c.nullRow = m_serial;
        c.null = m_statement ? sqlite3_column_type(m_statement, column) == SQLITE_NULL
                             : LibPq::instance().getisnull(m_result, m_row, column) != 0;
    }
    return c.null;
}

QByteArrayView RowStream::text(int column) const {
    Cell& c = cell(column);
    if (c.textRow == m_serial)
        return c.text;
    c.textRow = m_serial;
    if (m_statement) {
        // A null gives no data.
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        // The length is asked after the text, so it counts the bytes of the UTF-8 form.
        c.text = data ? QByteArrayView(data, sqlite3_column_bytes(m_statement, column))
                      : QByteArrayView();
        return c.text;
    }
    const LibPq& pq = LibPq::instance();
    // libpq gives an empty string for a null, so getisnull has to tell them apart.
    c.text = pq.getisnull(m_result, m_row, column)
                 ? QByteArrayView()
                 : QByteArrayView(pq.getvalue(m_result, m_row, column),
                                  pq.getlength(m_result, m_row, column));
    return c.text;
}

double RowStream::number(int column) const {
    if (m_statement)
        return sqlite3_column_double(m_statement, column);
    // Columns of a file mostly repeat their value (bank, balance): the
    // last text read of each is kept with its number.
    if (size_t(column) >= m_lastNumbers.size())
        m_lastNumbers.resize(size_t(column) + 1);
    LastNumber& last = m_lastNumbers[size_t(column)];
    const QByteArrayView value = text(column);
    // For 237, 237, 12.50 the text is parsed twice, not three times. The text is copied because
    // the view ends with the row.
    if (!last.valid || value != QByteArrayView(last.text)) {
        last.text = value.toByteArray();
        last.number = value.toDouble();
        last.valid = true;
    }
    return last.number;
}

} // namespace db
