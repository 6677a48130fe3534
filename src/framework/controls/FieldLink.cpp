/*
 * Keeps one control in step with one field by turning several signals of the data source and its
 * query into a single changed signal. The setters store the source or the field name and emit
 * changed, so the control reads field again at once. In the other direction write compares the
 * control's value with the field's and passes it to the query.
 */
#include "framework/controls/FieldLink.h"

#include "db/DataSource.h"
#include "db/DisplayFormat.h"
#include "db/Query.h"

namespace framework {

FieldLink::FieldLink(QObject* parent) : QObject(parent) {}

void FieldLink::setDataSource(db::DataSource* source) {
    m_source = source;
    follow();
}

void FieldLink::setDataField(const QString& name) {
    m_field = name;
    emit changed();
}

void FieldLink::follow() {
    // Connections to the previous source and its query go first, or the control would keep hearing
    // changes of data it no longer shows.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_source) {
        // The model resets on open, close and row changes; the query tells
        // the rest (a field written, an edit cancelled, a state change).
        m_connections.append(
            connect(m_source, &db::DataSource::currentRowChanged, this, &FieldLink::changed));
        m_connections.append(
            connect(m_source, &QAbstractItemModel::modelReset, this, &FieldLink::changed));
        m_connections.append(
            connect(m_source, &QAbstractItemModel::dataChanged, this, &FieldLink::changed));
        if (db::Query* q = query())
            m_connections.append(connect(q, &db::Query::stateChanged, this, &FieldLink::changed));
    }
    emit changed();
}

db::Query* FieldLink::query() const {
    return m_source ? m_source->dataSet() : nullptr;
}

db::Field* FieldLink::field() const {
    db::Query* q = query();
    if (!q || !q->isActive() || m_field.isEmpty())
        return nullptr;
    return q->findField(m_field);
}

bool FieldLink::canModify() const {
    const db::Field* f = field();
    return f && !f->readOnly();
}

void FieldLink::write(const QVariant& value) {
    db::Query* q = query();
    db::Field* f = field();
    if (!q || !f)
        return;
    const bool editing =
        q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert;
    // Outside edit state an equal value is dropped, so leaving an untouched control does not start
    // an edit. Null is compared apart from the text, so a change between null and a value with the
    // same plain text is still written.
    if (!editing && db::plainText(f->value()) == db::plainText(value) &&
        f->isNull() == value.isNull())
        return;
    q->edit();
    q->setFieldValue(m_field, value);
}

} // namespace framework
