// Editing states, old and new values, and writing rows through the update
// object, at once or from the cache.
#include "db/Mensagens.h"
#include "db/Query.h"

namespace db {

// Saves a change in progress before a row is inserted or the cache applied. If post throws, the
// exception passes through and the caller stops before it touches the rows.
void Query::checkBrowseMode() {
    checkActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        post();
}

void Query::checkEditing() const {
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw DatabaseError(Mensagens::registroNaoEditado());
}

Query::Row& Query::currentRow() {
    if (m_row < 0 || size_t(m_row) >= m_rows.size())
        throw DatabaseError(Mensagens::semRegistro());
    return m_rows[size_t(m_row)];
}

std::vector<QVariant> Query::nullRow() const {
    return std::vector<QVariant>(m_fields.size());
}

UpdateSQL& Query::requireUpdateObject() const {
    if (!m_updateObject)
        throw DatabaseError(QStringLiteral(
            "Writing the rows of a query without an update object is not supported"));
    return *m_updateObject;
}

void Query::writeThrough(UpdateKind kind, const Row& row, const std::vector<QVariant>& oldValues) {
    requireUpdateObject().apply(kind, *this, row.values, oldValues);
}

void Query::edit() {
    checkActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return;
    if (m_rows.empty()) {
        insert();
        return;
    }
    fire(beforeEdit);
    // Taken before the field values change: cancel puts them back, and post passes them on as the
    // old values.
    m_editBackup = currentRow().values;
    setState(DataSetState::Edit);
    loadCurrent();
    fire(afterEdit);
}

// row may run from 0 to recordCount(), where the new row joins the end. The state is Insert and
// the fields are loaded before onNewRecord fires, so its handler can fill defaults with
// setFieldValue, which throws in Browse.
void Query::insertAt(int row) {
    checkBrowseMode();
    fire(beforeInsert);
    Row fresh;
    fresh.values = nullRow();
    fresh.status = RowStatus::Inserted;
    fresh.order = m_nextOrder++;
    m_rows.insert(m_rows.begin() + row, std::move(fresh));
    m_row = row;
    m_bof = m_eof = false;
    m_editBackup.clear();
    setState(DataSetState::Insert);
    loadCurrent();
    emit rowsReset();
    fire(onNewRecord);
    fire(afterInsert);
}

void Query::insert() {
    checkActive();
    insertAt(std::max(m_row, 0));
}

void Query::append() {
    checkActive();
    // After the last row of the result, not of the rows read so far.
    while (m_moreRows)
        fetchMore();
    insertAt(recordCount());
}

void Query::setFieldValue(const QString& name, const QVariant& value) {
    checkEditing();
    Field& field = fieldByName(name);
    if (field.readOnly())
        throw DatabaseError(Mensagens::campoSomenteLeitura(name));
    currentRow().values[size_t(fieldIndex(name))] = value;
    field.assign(value);
    emit rowChanged(m_row);
}

void Query::post() {
    checkActive();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    fire(beforePost);
    Row& row = currentRow();
    const bool inserting = m_state == DataSetState::Insert;
    if (m_cachedUpdates) {
        // Old values are kept at the first cached change alone: a field read as 10, posted as 20
        // and then as 30, keeps 10, which applyUpdates passes as the old value. An inserted row
        // stays Inserted through later edits, so it goes out as one insert with its last values.
        if (!inserting && row.status == RowStatus::Unmodified) {
            row.oldValues = m_editBackup;
            row.status = RowStatus::Modified;
        }
    } else {
        // A failed write leaves the row in its editing state.
        writeThrough(inserting ? UpdateKind::Insert : UpdateKind::Modify, row,
                     inserting ? nullRow() : m_editBackup);
        row.status = RowStatus::Unmodified;
    }
    m_editBackup.clear();
    setState(DataSetState::Browse);
    loadCurrent();
    emit rowChanged(m_row);
    fire(afterPost);
}

void Query::cancel() {
    checkActive();
    if (m_state == DataSetState::Insert) {
        m_rows.erase(m_rows.begin() + m_row);
        // Cancelling an append to 4 rows erases index 4 and moves the cursor to 3; cancelling the
        // sole row gives -1.
        m_row = std::min(m_row, recordCount() - 1);
    } else if (m_state == DataSetState::Edit) {
        currentRow().values = m_editBackup;
    } else {
        return;
    }
    m_editBackup.clear();
    m_bof = m_eof = m_rows.empty();
    setState(DataSetState::Browse);
    loadCurrent();
    emit rowsReset();
    fire(afterCancel);
}

void Query::deleteRecord() {
    checkActive();
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    // The edit is undone first, so the delete works with the values the row had before it.
    if (m_state == DataSetState::Edit)
        cancel();
    Row& row = currentRow();
    fire(beforeDelete);
    if (!m_cachedUpdates) {
        writeThrough(UpdateKind::Delete, row, row.values);
    } else if (row.status != RowStatus::Inserted) {
        // A row modified earlier keeps its first old values for the delete; an untouched one uses
        // its present values. A cached insert skips this and is just dropped, since no insert was
        // sent for it.
        if (row.oldValues.empty())
            row.oldValues = row.values;
        m_deleted.push_back(std::move(row));
    }
    m_rows.erase(m_rows.begin() + m_row);
    m_row = std::min(m_row, recordCount() - 1);
    m_bof = m_eof = m_rows.empty();
    loadCurrent();
    emit rowsReset();
    fire(afterDelete);
    fire(afterScroll);
}

void Query::setCachedUpdates(bool on) {
    if (on == m_cachedUpdates)
        return;
    if (!on && isActive())
        cancelUpdates();
    m_cachedUpdates = on;
}

bool Query::updatesPending() const {
    if (!m_deleted.empty())
        return true;
    for (const Row& row : m_rows)
        if (row.status != RowStatus::Unmodified)
            return true;
    return false;
}

// Sends the cached writes but leaves statuses and old values in place until commitUpdates clears
// them. After a rollback the same changes can thus be applied again; a second call without
// commitUpdates sends them twice.
void Query::applyUpdates() {
    checkBrowseMode();
    if (!m_cachedUpdates)
        throw DatabaseError(QStringLiteral("Cached updates not enabled"));
    if (!updatesPending())
        return;
    UpdateSQL& update = requireUpdateObject();
    // Deletions first, so a key freed by a deleted row can be reused.
    for (const Row& row : m_deleted)
        update.apply(UpdateKind::Delete, *this, row.oldValues, row.oldValues);
    for (const Row& row : m_rows) {
        if (row.status == RowStatus::Modified)
            update.apply(UpdateKind::Modify, *this, row.values, row.oldValues);
        else if (row.status == RowStatus::Inserted)
            update.apply(UpdateKind::Insert, *this, row.values, nullRow());
    }
}

// Runs no statement: it forgets the cached deletions and old values, so the present rows become
// the base for later changes.
void Query::commitUpdates() {
    checkActive();
    m_deleted.clear();
    for (Row& row : m_rows) {
        row.status = RowStatus::Unmodified;
        row.oldValues.clear();
    }
    loadCurrent();
}

void Query::cancelUpdates() {
    checkActive();
    cancel();
    std::vector<Row> rows;
    rows.reserve(m_rows.size() + m_deleted.size());
    for (Row& row : m_rows)
        if (row.status != RowStatus::Inserted)
            rows.push_back(std::move(row));
    for (Row& row : m_deleted)
        rows.push_back(std::move(row));
    for (Row& row : rows) {
        if (!row.oldValues.empty())
            row.values = std::move(row.oldValues);
        row.oldValues.clear();
        row.status = RowStatus::Unmodified;
    }
    // The deleted rows were added at the end, so order puts them back: with rows 0, 1, 2 and row 1
    // deleted, the list reads 0, 2, 1 before the sort.
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.order < b.order; });
    m_rows = std::move(rows);
    m_deleted.clear();
    // The cursor is -1 once the last remaining row is deleted; it goes to 0 if rows came back and
    // stays -1 if there are none.
    m_row = std::min(std::max(m_row, 0), recordCount() - 1);
    m_bof = m_eof = m_rows.empty();
    loadCurrent();
    emit rowsReset();
}

} // namespace db
