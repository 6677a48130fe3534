/*
 * Ties the current row of a view to that of a data source through two handlers. Each compares rows
 * before it sets one, which ends the exchange: the side that is told of a move it already made
 * does nothing.
 */
#include "framework/controls/CurrentRowLink.h"

#include "db/DataSource.h"
#include "db/Query.h"
#include "host/Guard.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace framework {

CurrentRowLink::CurrentRowLink(QAbstractItemView& view) : QObject(&view), m_view(view) {
    connect(view.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            host::guarded(&view, [this](const QModelIndex& current, const QModelIndex&) {
                if (current.isValid() && m_source && m_source->currentRow() != current.row())
                    m_source->setCurrentRow(current.row());
            }));
}

void CurrentRowLink::setSource(db::DataSource* source) {
    // Without this the previous source would go on moving the view.
    disconnect(m_sourceConnection);
    m_source = source;
    if (!source)
        return;
    m_sourceConnection =
        connect(source, &db::DataSource::currentRowChanged, this, &CurrentRowLink::followSource);
    followSource(source->currentRow());
}

void CurrentRowLink::followSource(int row) {
    QAbstractItemModel* model = m_view.model();
    if (!model || row < 0 || row >= model->rowCount()) {
        if (m_view.selectionModel())
            m_view.selectionModel()->clearSelection();
        return;
    }
    const QModelIndex current = m_view.currentIndex();
    if (current.isValid() && current.row() == row)
        return;
    // The column is kept, so a query that moves from row 2 to row 5 takes a focus on column 3 to
    // row 5, column 3.
    const int column = current.isValid() ? current.column() : 0;
    m_view.setCurrentIndex(model->index(row, column));
}

} // namespace framework
