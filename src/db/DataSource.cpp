/*
 * Presents a Query as a Qt table model without keeping any rows: counts, values and labels are
 * read from the query on each request. The query's signals become model resets, row insertions and
 * change notices, while setCurrentRow() and fetchMore() pass a view's wishes on to the query.
 * Model rows count from 0 and the query's records from 1, so the cursor methods convert between
 * them.
 */
#include "db/DataSource.h"

#include "db/DisplayFormat.h"
#include "db/Query.h"

namespace db {

DataSource::DataSource(QObject* parent) : QAbstractTableModel(parent) {}

void DataSource::setDataSet(Query* query) {
    // The former query is disconnected first; its signals would otherwise go on resetting a model
    // that now shows another one.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    beginResetModel();
    m_query = query;
    endResetModel();
    if (!query)
        return;
    // Qt needs beginInsertRows() before the row count grows and endInsertRows() after it, so the
    // two append signals have to arrive in pairs around the change.
    m_connections = {
        connect(query, &Query::opened, this, &DataSource::reset),
        connect(query, &Query::closed, this, &DataSource::reset),
        connect(query, &Query::rowsReset, this, &DataSource::reset),
        connect(query, &Query::rowsAboutToBeAppended, this,
                [this](int first, int last) { beginInsertRows({}, first, last); }),
        connect(query, &Query::rowsAppended, this, [this] { endInsertRows(); }),
        connect(query, &Query::scrolled, this, &DataSource::currentRowChanged),
        connect(query, &Query::rowChanged, this,
                [this](int row) {
                    if (row >= 0)
                        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
                }),
    };
}

void DataSource::reset() {
    beginResetModel();
    endResetModel();
    // A reset makes views drop their current index, so the row is announced again, as -1 when the
    // query is closed.
    emit currentRowChanged(currentRow());
}

int DataSource::currentRow() const {
    // Record 1 is row 0, and a record number of 0 gives -1.
    return m_query && m_query->isActive() ? m_query->recNo() - 1 : -1;
}

void DataSource::setCurrentRow(int row) {
    if (m_query && m_query->isActive())
        m_query->setRecNo(row + 1);
}

int DataSource::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent gets 0 rows.
    return parent.isValid() || !m_query ? 0 : m_query->recordCount();
}

bool DataSource::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_query && m_query->canFetchMore();
}

void DataSource::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent))
        m_query->fetchMore();
}

int DataSource::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_query || !m_query->isActive() ? 0 : m_query->fieldCount();
}

QVariant DataSource::data(const QModelIndex& index, int role) const {
    if (!m_query || !index.isValid())
        return {};
    const QVariant value = m_query->value(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole: {
        const Field& field = m_query->field(index.column());
        const QString text = displayText(value, field.displayFormat());
        // Painting asks for every cell: most sources translate no field.
        if (m_valueContexts.isEmpty())
            return text;
        // The name is put in upper case here and in setValueContext(), so the case in which either
        // side writes it does not matter.
        return shownWord(text, m_valueContexts.value(field.fieldName().toUpper()));
    }
    case Qt::EditRole:
        // Editors get the stored value, without display format or translation.
        return value;
    case Qt::TextAlignmentRole: {
        const FieldType type = m_query->field(index.column()).dataType();
        const bool number = type == FieldType::Float || type == FieldType::Integer;
        // As a plain int: a QFlags variant would register its meta type from
        // inside the module, which the host may unload and load again.
        return QVariant(
            int(Qt::Alignment(number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    default:
        return {};
    }
}

void DataSource::setValueContext(const QString& fieldName, const char* context) {
    // Only the pointer is kept, so context must outlive the model, as a string literal does.
    m_valueContexts.insert(fieldName.toUpper(), context);
}

QVariant DataSource::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections past the last field fall back to Qt's own header, the section
    // number counted from 1.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !m_query ||
        section >= m_query->fieldCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_query->field(section).displayLabel();
}

} // namespace db
