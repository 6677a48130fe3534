/*
 * Presents a query's rows as a table whose columns are either set by the window or made from the
 * query's fields. It holds no row data: reads go to the query through fieldIndex, which maps a
 * grid column to a field, and edits pass from setData through write into the query's current row.
 * The source's model signals are relayed so that views follow it. Calls coming from the view run
 * guarded, so that errors are reported there.
 */
#include "framework/controls/GridModel.h"

#include "db/DataSource.h"
#include "db/DisplayFormat.h"
#include "db/Query.h"
#include "framework/controls/FieldText.h"
#include "host/Guard.h"

#include <QAbstractItemView>

namespace framework {

GridViewColumn viewColumn(const QString& name, const QString& field, const QString& caption,
                          int width) {
    GridViewColumn column;
    column.name = name;
    column.field = field;
    column.caption = caption;
    column.width = width;
    return column;
}

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::setDataSource(db::DataSource* source) {
    // Only the links from the old source to this model are cut; other listeners of that source
    // keep theirs.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    beginResetModel();
    m_source = source;
    endResetModel();
    if (!source)
        return;
    // Row counts are read live from the query, so the begin and end calls have to bracket the
    // source's own change. Relaying its about-to and done signals in pairs keeps that order.
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &GridModel::beginResetModel);
    connect(source, &QAbstractItemModel::modelReset, this, &GridModel::endResetModel);
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
    connect(source, &QAbstractItemModel::rowsInserted, this, &GridModel::endInsertRows);
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                // The source's columns need not match the grid's in number or order, so the whole
                // width of the changed rows is reported. Without columns there is no valid index
                // to report.
                if (columnCount() > 0)
                    emit dataChanged(index(from.row(), 0), index(to.row(), columnCount() - 1));
            });
}

db::Query* GridModel::query() const {
    return m_source ? m_source->dataSet() : nullptr;
}

void GridModel::setColumns(const QList<GridViewColumn>& columns) {
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

// Columns made from the fields are built anew on each call and never stored, so they follow
// whatever query is open.
QList<GridViewColumn> GridModel::columns() const {
    if (!m_columns.isEmpty())
        return m_columns;
    QList<GridViewColumn> all;
    const db::Query* q = query();
    if (q && q->isActive())
        for (int i = 0; i < q->fieldCount(); ++i) {
            GridViewColumn column;
            column.field = q->field(i).fieldName();
            column.caption = q->field(i).displayLabel();
            all.append(column);
        }
    return all;
}

GridViewColumn GridModel::column(int index) const {
    // value() returns a default column for an index outside the list instead of failing.
    if (!m_columns.isEmpty())
        return m_columns.value(index);
    const QList<GridViewColumn> all = columns();
    return all.value(index);
}

void GridModel::setReadOnly(bool on) {
    m_readOnly = on;
}

void GridModel::setColumnReadOnly(int column, bool on) {
    // Columns made from the query's fields are not in m_columns, so these switches have no effect
    // on them.
    if (column < 0 || column >= m_columns.size() || m_columns.at(column).readOnly == on)
        return;
    m_columns[column].readOnly = on;
    // Tells views to look at the column's cells again, as their flags have changed.
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void GridModel::setColumnCaption(int column, const QString& caption) {
    if (column < 0 || column >= m_columns.size() || m_columns.at(column).caption == caption)
        return;
    m_columns[column].caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

bool GridModel::columnEditable(int column) const {
    const int field = fieldIndex(column);
    // A field index of zero or more proves that there is an active query, so the test has to come
    // before query() is dereferenced. The grid, the column and the field can each forbid editing.
    return field >= 0 && !m_readOnly && !this->column(column).readOnly &&
           !query()->field(field).readOnly();
}

// Gives -1 when the query is closed, the column lies past the end or its field is not in the
// query. Callers rely on this: any other result means query() may be dereferenced. The column must
// not be negative.
int GridModel::fieldIndex(int column) const {
    const db::Query* q = query();
    if (!q || !q->isActive())
        return -1;
    if (m_columns.isEmpty())
        return column < q->fieldCount() ? column : -1;
    return column < m_columns.size() ? q->fieldIndex(m_columns.at(column).field) : -1;
}

int GridModel::rowCount(const QModelIndex& parent) const {
    const db::Query* q = query();
    // The table is flat, so a valid parent, which is a cell, has no rows below it.
    return parent.isValid() || !q || !q->isActive() ? 0 : q->recordCount();
}

// Paging is left to the source. Rows it loads come back through the insert signals relayed in
// setDataSource. fetchMore relies on this check having found a source.
bool GridModel::canFetchMore(const QModelIndex& parent) const {
    return m_source && m_source->canFetchMore(parent);
}

void GridModel::fetchMore(const QModelIndex& parent) {
    // Asked by the view as it scrolls: a failure is reported, not thrown
    // into the event loop.
    host::runGuarded(this, [&] { m_source->fetchMore(parent); });
}

int GridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    if (!m_columns.isEmpty())
        return int(m_columns.size());
    const db::Query* q = query();
    return q && q->isActive() ? q->fieldCount() : 0;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const int field = index.isValid() ? fieldIndex(index.column()) : -1;
    if (field < 0)
        return {};
    const db::Query& q = *query();
    const QVariant value = q.value(index.row(), field);
    switch (role) {
    case Qt::DisplayRole: {
        // column returns by value; binding the result to a const reference keeps it alive to the
        // end of the block.
        const GridViewColumn& shown = column(index.column());
        // The column's own format wins, and the field's is used only when that is empty.
        const QString own = shown.displayFormat;
        return db::shownWord(
            db::displayText(value, own.isEmpty() ? q.field(field).displayFormat() : own),
            shown.valueContext);
    }
    case Qt::EditRole:
        return db::plainText(value);
    case Qt::TextAlignmentRole: {
        const db::FieldType type = q.field(field).dataType();
        const bool number = type == db::FieldType::Float || type == db::FieldType::Integer;
        // As a plain int: a QFlags variant would register its meta type from
        // inside the module, which the host may unload and load again.
        return QVariant(
            int(Qt::Alignment(number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    default:
        return {};
    }
}

void GridModel::write(int row, int column, const QString& text) {
    const int field = fieldIndex(column);
    if (field < 0)
        return;
    db::Query& q = *query();
    // The text is converted before the query is touched, so a bad value throws with the current
    // row and the edit state unchanged.
    const QVariant value = valueFromText(text, q.field(field).dataType());
    // Record numbers start at 1 and model rows at 0, so row 4 is record 5. The query is moved only
    // when it stands on another row.
    if (q.recNo() != row + 1)
        q.setRecNo(row + 1);
    q.edit();
    q.setFieldValue(q.field(field).fieldName(), value);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    bool written = false;
    // Called from the grid's editor; a bad value is reported, not thrown
    // into the event loop.
    host::runGuarded(this, [&] {
        write(index.row(), index.column(), value.toString());
        written = true;
    });
    // Stays false when write threw, so the view learns that the value was not taken.
    return written;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && columnEditable(index.column()))
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and sections past the end get Qt's default answer.
    if (orientation != Qt::Horizontal || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return column(section).caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant(int(column(section).headerAlignment));
    return {};
}

GridColumn boundColumn(const QAbstractItemView& grid, int column) {
    const auto* model = qobject_cast<const GridModel*>(grid.model());
    if (!model)
        return gridColumn(grid, column);
    // The field is found through the model's column, so this also works when the columns are made
    // from the query's fields.
    db::Query* q = model->query();
    if (!q || column < 0 || column >= model->columnCount())
        return {};
    return {q, queryFieldName(*q, model->column(column).field)};
}

} // namespace framework
