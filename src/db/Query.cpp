/*
 * Runs an SQL statement with named parameters and keeps its rows in memory as a data set with a
 * current record. setSql parses the text and carries parameter values over; open sends it through
 * run and execute, and fetch stores the rows and rebuilds the fields. Moving the cursor goes
 * through moveTo, which loads the row into the fields before it signals. With a packet size set,
 * rows arrive in portions, and the navigation methods fetch further ones as they need them. An
 * open query is attached to its database until close or destruction.
 */
#include "db/Query.h"
#include "db/Mensagens.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace db {

Query::Query(QObject* parent) : QObject(parent) {}

Query::~Query() {
    // The database must not keep a pointer to a destroyed query.
    if (m_attachedTo)
        m_attachedTo->detach(this);
}

// The database is looked up by name at each call, so the query holds no reference to it while
// closed.
Database& Query::database() const {
    Database* database = Database::find(m_databaseName);
    if (!database)
        throw DatabaseError(QStringLiteral("Unknown database: %1").arg(m_databaseName));
    return *database;
}

void Query::setSql(const QStringList& lines) {
    // Closing comes first: the rows held belong to the old text.
    close();
    m_sql = lines;
    parseParams();
}

void Query::setSql(const QString& text) {
    setSql(text.split(QLatin1Char('\n')));
}

void Query::addSql(const QString& line) {
    // Going through setSql means that each added line closes the query and parses the whole text
    // again.
    QStringList lines = m_sql;
    lines.append(line);
    setSql(lines);
}

void Query::clearSql() {
    setSql(QStringList());
}

void Query::parseParams() {
    m_parsed = SqlText::parse(sqlText());
    QList<Param> params;
    params.reserve(m_parsed.names.size());
    for (const QString& name : m_parsed.names) {
        Param param{name, {}, false};
        // Values survive a change of text by name, ignoring case: a value set for "id" is still
        // bound when the new text says "ID". Parameters no longer named are dropped.
        for (const Param& old : std::as_const(m_params))
            if (old.name.compare(name, Qt::CaseInsensitive) == 0)
                param = Param{name, old.value, old.bound};
        params.append(param);
    }
    m_params = params;
}

// The reference lasts until the text is next set, since parseParams replaces the list.
Param& Query::paramByName(const QString& name) {
    for (Param& param : m_params)
        if (param.name.compare(name, Qt::CaseInsensitive) == 0)
            return param;
    throw DatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

void Query::setParam(const QString& name, const QVariant& value) {
    paramByName(name).setValue(value);
}

// Runs the statement and hands the result to consume, inside the database's
// statement guard.
void Query::run(const std::function<void(QSqlQuery&)>& consume, const QString& tail) {
    Database& db = database();
    db.connection();
    const bool guarded = db.beginStatement();
    try {
        // The rows are consumed inside the try block, so a failure while reading them also ends
        // the statement as failed.
        QSqlQuery query = execute(tail);
        if (consume)
            consume(query);
    } catch (...) {
        db.endStatement(guarded, false);
        throw;
    }
    // This stands outside the try block, so an exception from it cannot end the statement a second
    // time.
    db.endStatement(guarded, true);
}

QSqlQuery Query::execute(const QString& tail) {
    if (m_parsed.blank)
        throw DatabaseError(QStringLiteral("No SQL statement available"));
    for (const Param& param : std::as_const(m_params)) {
        if (!param.isBound())
            throw DatabaseError(Mensagens::parametroSemValor(param.name), sqlText());
        // PostgreSQL stores no NUL in a text and its driver reports one as a
        // syntax error; both backends refuse it here, in the user's words.
        if (param.value.typeId() == QMetaType::QString && param.value.toString().contains(QChar(0)))
            throw DatabaseError(Mensagens::caractereNulo(), sqlText());
    }
    Database& db = database();
    const Dialect& dialect = db.dialect();
    QSqlQuery query(db.connection());
    // Forward-only must be set before execution. It spares the driver a cache of its own, as
    // readRows copies the rows in one pass.
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    bool ok;
    const QString text = tail.isEmpty() ? m_parsed.positional : m_parsed.positional + tail;
    if (m_parsed.markers.empty()) {
        ok = query.exec(text);
    } else {
        ok = query.prepare(text);
        if (ok) {
            // Markers are indexes into m_params in placeholder order: markers 0, 1, 0 bind the
            // first value, the second, then the first again.
            for (int index : m_parsed.markers)
                query.addBindValue(dialect.bindValue(m_params[index].value));
            ok = query.exec();
        }
    }
    if (!ok)
        throw db.failure(query.lastError(), sqlText());
    return query;
}

void Query::open() {
    if (isActive())
        return;
    fire(beforeOpen);
    // packetTail uses this count as its offset, so it must be zero before the statement is built.
    m_fetched = 0;
    run([this](QSqlQuery& query) { fetch(query); }, packetTail());
    // Attaching waits until the rows are read: if run throws, the query is neither attached nor
    // put in the browse state.
    m_attachedTo = &database();
    m_attachedTo->attach(this);
    m_row = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    setState(DataSetState::Browse);
    loadCurrent();
    fire(afterOpen);
    fire(afterScroll);
    emit opened();
}

// The clause that reads the next packet, empty when all rows come at once.
QString Query::packetTail() const {
    if (m_packetRecords <= 0)
        return {};
    // With packets of 50 and 100 rows read, this gives "limit 50 offset 100". The statement needs
    // a fixed, unique ordering, or packets may repeat or miss rows. The line break keeps a
    // trailing "--" comment from swallowing the clause.
    return QStringLiteral("\n limit %1 offset %2").arg(m_packetRecords).arg(m_fetched);
}

void Query::fetch(QSqlQuery& query) {
    std::vector<FieldType> types = database().dialect().columnTypes(query);
    const QSqlRecord record = query.record();
    const size_t columns = types.size();
    m_rows.clear();
    m_deleted.clear();
    m_rows = readRows(query, types);
    m_nextOrder = int(m_rows.size());
    m_fetched = int(m_rows.size());
    // A full packet only suggests more rows. If exactly 100 exist in packets of 50, a third read
    // finds none and clears the flag.
    m_moreRows = m_packetRecords > 0 && m_fetched == m_packetRecords;

    // Fields are rebuilt from the columns; settings carry over by name.
    std::vector<Field> fields;
    fields.reserve(columns);
    // The types are used after readRows because the dialect receives them by reference and may
    // adjust them. The old fields stay in place during the loop, as findField searches them; those
    // without a matching column then disappear.
    for (size_t i = 0; i < columns; ++i) {
        const QString name = record.fieldName(int(i));
        const Field* previous = findField(name);
        Field field = previous ? *previous : Field(name, types[i]);
        field.setDataType(types[i]);
        fields.push_back(field);
    }
    m_fields = std::move(fields);
}

std::vector<Query::Row> Query::readRows(QSqlQuery& query, std::vector<FieldType>& types) {
    const Dialect& dialect = database().dialect();
    const size_t columns = types.size();
    std::vector<Row> rows;
    // Text columns need no conversion; the dialect sees only the others.
    std::vector<char> asIs(columns);
    for (size_t i = 0; i < columns; ++i)
        asIs[i] = types[i] == FieldType::String || types[i] == FieldType::Blob;
    const std::unique_ptr<RowReader> reader = dialect.rowReader(query);
    while (reader->next()) {
        Row row;
        row.values.reserve(columns);
        for (size_t i = 0; i < columns; ++i) {
            QVariant value = reader->value(int(i));
            if (value.isNull())
                row.values.emplace_back();
            else if (asIs[i])
                row.values.push_back(std::move(value));
            else
                row.values.push_back(dialect.readValue(std::move(value), types[i]));
        }
        row.order = int(rows.size());
        rows.push_back(std::move(row));
    }
    // A failure halfway through the rows is no short result.
    if (const QSqlError error = reader->error(); error.type() != QSqlError::NoError)
        throw database().failure(error, sqlText());
    return rows;
}

void Query::fetchMore() {
    if (!m_moreRows || !isActive())
        return;
    // Rows are gathered apart first, so a failed read leaves the data set as it was and the range
    // is known before it is announced.
    std::vector<Row> rows;
    run(
        [&](QSqlQuery& query) {
            std::vector<FieldType> types = database().dialect().columnTypes(query);
            rows = readRows(query, types);
        },
        packetTail());
    m_fetched += int(rows.size());
    m_moreRows = int(rows.size()) == m_packetRecords;
    if (rows.empty())
        return;
    // With 50 records held and 20 read, the signal announces rows 50 to 69.
    const int first = recordCount();
    emit rowsAboutToBeAppended(first, first + int(rows.size()) - 1);
    for (Row& row : rows) {
        // readRows numbers each packet from zero; this continues the numbering across packets.
        row.order = m_nextOrder++;
        m_rows.push_back(std::move(row));
    }
    emit rowsAppended();
}

bool Query::fetchUpTo(int rows) {
    while (recordCount() < rows && m_moreRows)
        fetchMore();
    return recordCount() >= rows;
}

void Query::close() {
    if (!isActive())
        return;
    fire(beforeClose);
    if (m_attachedTo)
        m_attachedTo->detach(this);
    m_attachedTo = nullptr;
    m_rows.clear();
    m_deleted.clear();
    m_editBackup.clear();
    m_row = -1;
    m_bof = m_eof = true;
    m_moreRows = false;
    m_fetched = 0;
    // The fields are emptied but kept, so their settings carry over to the next open.
    for (Field& field : m_fields)
        field.load({}, {});
    setState(DataSetState::Inactive);
    fire(afterClose);
    emit closed();
}

void Query::execSQL() {
    run({});
}

void Query::execSQLAndCommit() {
    execSQL();
    Database& db = database();
    if (!db.inTransaction())
        return; // auto-commit already wrote it
    // The commit covers everything done in the transaction so far, not just this statement. A new
    // one starts at once, so the caller is still inside a transaction afterwards.
    db.commit();
    db.startTransaction();
}

void Query::refresh() {
    // The place is kept by position, not by key: at record 10, a reread that yields 7 rows ends on
    // record 7.
    const int recNo = this->recNo();
    close();
    open();
    if (recNo > 1 && !m_rows.empty()) {
        fetchUpTo(recNo);
        setRecNo(std::min(recNo, recordCount()));
    }
}

void Query::first() {
    checkBrowseMode();
    moveTo(m_rows.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_rows.empty();
    fire(afterScroll);
}

void Query::last() {
    checkBrowseMode();
    // The last row is known only once every packet has been read.
    while (m_moreRows)
        fetchMore();
    moveTo(int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = m_rows.empty();
    fire(afterScroll);
}

void Query::next() {
    moveBy(1);
}

void Query::prior() {
    moveBy(-1);
}

int Query::moveBy(int distance) {
    checkBrowseMode();
    if (distance == 0 || (distance > 0 && m_eof) || (distance < 0 && m_bof))
        return 0;
    // Row indexes start at zero: moving 3 on from index 4 needs 8 rows.
    if (distance > 0)
        fetchUpTo(m_row + distance + 1);
    const int target = std::clamp(m_row + distance, 0, std::max(0, recordCount() - 1));
    const int moved = target - m_row;
    // A flag is set when the move is cut short. From index 8 of 10 rows, moving 5 on stops at 9,
    // returns 1 and sets the end flag. Stepping on from the last row moves nothing but sets it
    // too, so a loop until the end still visits that row.
    m_bof = distance < 0 && moved != distance;
    m_eof = distance > 0 && moved != distance;
    if (m_rows.empty())
        m_bof = m_eof = true;
    if (moved != 0) {
        moveTo(target);
        fire(afterScroll);
    }
    return moved;
}

void Query::setRecNo(int recNo) {
    checkBrowseMode();
    // Fetching comes before the range check, so a record in an unread packet can be reached. A
    // number still out of range leaves the cursor alone.
    fetchUpTo(recNo);
    if (recNo < 1 || recNo > recordCount() || recNo == m_row + 1)
        return;
    moveTo(recNo - 1);
    m_bof = m_eof = false;
    fire(afterScroll);
}

bool Query::locate(const QString& fieldName, const QVariant& value) {
    checkBrowseMode();
    fieldByName(fieldName); // unknown names throw
    const int column = fieldIndex(fieldName);
    // The search starts at the first row and reads further packets as it reaches the end of those
    // held. The cursor moves only on a match.
    for (size_t row = 0; row < m_rows.size() || (m_moreRows && fetchUpTo(int(row) + 1)); ++row) {
        const QVariant candidate =
            typedValue(m_rows[row].values[size_t(column)], m_fields[size_t(column)].dataType());
        // Null matches only null. Text fields are also compared as text, so the number 7 finds
        // "7".
        if (candidate.isNull() != value.isNull())
            continue;
        if (candidate.isNull() || candidate == value ||
            (candidate.typeId() == QMetaType::QString &&
             candidate.toString() == value.toString())) {
            moveTo(int(row));
            m_bof = m_eof = false;
            fire(afterScroll);
            return true;
        }
    }
    return false;
}

void Query::moveTo(int row) {
    m_row = row;
    // The fields are loaded before the signal so that listeners read the new row's values.
    loadCurrent();
    emit scrolled(row);
}

Field& Query::field(int index) {
    return m_fields.at(size_t(index));
}

const Field& Query::field(int index) const {
    return m_fields.at(size_t(index));
}

int Query::fieldIndex(const QString& name) const {
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Field* Query::findField(const QString& name) {
    const int index = fieldIndex(name);
    return index < 0 ? nullptr : &m_fields[size_t(index)];
}

Field& Query::fieldByName(const QString& name) {
    if (Field* field = findField(name))
        return *field;
    throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

// Lets a field be set up before the query is opened; fetch later gives it the column's type.
// Adding another field or opening the query can invalidate the returned reference.
Field& Query::defineField(const QString& name) {
    if (Field* field = findField(name))
        return *field;
    m_fields.emplace_back(name, FieldType::Unknown);
    return m_fields.back();
}

QVariant Query::value(int row, int column) const {
    if (row < 0 || size_t(row) >= m_rows.size() || column < 0 ||
        size_t(column) >= m_rows[size_t(row)].values.size())
        return {};
    return typedValue(m_rows[size_t(row)].values[size_t(column)],
                      m_fields[size_t(column)].dataType());
}

QStringList Query::fieldNames() const {
    QStringList names;
    for (const Field& field : m_fields)
        names.append(field.fieldName());
    return names;
}

void Query::loadCurrent() {
    if (m_row < 0 || size_t(m_row) >= m_rows.size()) {
        for (Field& field : m_fields)
            field.load({}, {});
        return;
    }
    const Row& row = m_rows[size_t(m_row)];
    // Fields defined beyond the row's columns have no value to load and are left alone.
    for (size_t i = 0; i < m_fields.size() && i < row.values.size(); ++i) {
        QVariant old;
        // An inserted row has no old value. Otherwise the saved originals come first, then the
        // backup of the edit in progress, and for an untouched row the current value serves as
        // both.
        if (row.status == RowStatus::Inserted)
            old = QVariant();
        else if (!row.oldValues.empty())
            old = row.oldValues[i];
        else if (m_state == DataSetState::Edit && i < m_editBackup.size())
            old = m_editBackup[i];
        else
            old = row.values[i];
        const FieldType type = m_fields[i].dataType();
        m_fields[i].load(typedValue(row.values[i], type), typedValue(old, type));
    }
}

void Query::setState(DataSetState s) {
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

void Query::fire(const std::function<void(Query&)>& event) {
    if (event)
        event(*this);
}

void Query::checkActive() const {
    if (!isActive())
        throw DatabaseError(Mensagens::consultaFechada());
}

} // namespace db
