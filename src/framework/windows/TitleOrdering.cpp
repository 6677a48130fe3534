/*
 * Sorts a grid by rewriting its query's SQL. A title click is resolved to a query and field, the
 * present direction is read from the statement itself, and reorderQuery() swaps in the new
 * statement and reopens. No sort state is kept here, so the SQL decides what the next click does.
 */
#include "framework/windows/TitleOrdering.h"

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/controls/GridModel.h"
#include "framework/windows/WaitCursor.h"
#include "host/Guard.h"

#include <QHeaderView>
#include <QTableView>

namespace framework {

void reorderQuery(db::Query& query, const QString& field, WhereMarkerRule rule,
                  SortDirection direction) {
    const WaitCursor wait;
    // Statement, open state and row are taken before setSql(), as the recovery below depends on
    // all three.
    const QStringList before = query.sql();
    const bool wasOpen = query.isActive();
    const int row = query.recNo();
    query.setSql(reorderedSql(before, field, rule, direction));
    try {
        query.open();
    } catch (...) {
        query.setSql(before);
        // A query that was closed gets only its old statement back and stays closed.
        if (wasOpen) {
            try {
                query.open();
                if (row > 0)
                    query.setRecNo(row);
            } catch (...) {
                // The list cannot come back; the first failure is the one to
                // report.
            }
        }
        throw;
    }
}

void orderByTitle(QAbstractItemView& grid, int column, WhereMarkerRule rule,
                  DirectionSpelling spelling) {
    const GridColumn clicked = boundColumn(grid, column);
    if (!clicked.query)
        return;
    // Taken before the reorder, so it describes the old statement. With AscendingImplied, a first
    // click on a field gives None, the next, once orderingBy() reports Ascending, gives
    // Descending, and a third gives None again.
    const bool ascendingNow =
        orderingBy(clicked.query->sql(), clicked.field) == SortDirection::Ascending;
    SortDirection direction = SortDirection::Descending;
    if (!ascendingNow)
        direction = spelling == DirectionSpelling::Explicit ? SortDirection::Ascending
                                                            : SortDirection::None;
    reorderQuery(*clicked.query, clicked.field, rule, direction);
    // Reached only when the reorder succeeded, so after a failure the arrow still matches the
    // restored list. Other item views are sorted without an arrow.
    if (auto* table = qobject_cast<QTableView*>(&grid)) {
        QHeaderView* header = table->horizontalHeader();
        header->setSortIndicatorShown(true);
        header->setSortIndicator(column, ascendingNow ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
}

QString queryFieldName(const db::Query& query, const QString& field) {
    const int index = query.fieldIndex(field);
    return index < 0 ? field : query.field(index).fieldName();
}

// The grid column number serves directly as the field index: column 2 is the query's field(2). A
// different model, a missing query or a number out of range yields an empty GridColumn.
GridColumn gridColumn(const QAbstractItemView& grid, int column) {
    const auto* source = qobject_cast<const db::DataSource*>(grid.model());
    db::Query* query = source ? source->dataSet() : nullptr;
    if (!query || column < 0 || column >= query->fieldCount())
        return {};
    return {query, query->field(column).fieldName()};
}

// Call once per grid: each call adds another connection, and the handler would then run once for
// each. The connection ends with the grid.
void bindTitleClick(QTableView& grid, std::function<void(int column)> handler) {
    grid.horizontalHeader()->setSectionsClickable(true);
    QObject::connect(grid.horizontalHeader(), &QHeaderView::sectionClicked, &grid,
                     host::guarded(&grid, std::move(handler)));
}

void clearSortIndicator(QTableView& grid) {
    grid.horizontalHeader()->setSortIndicatorShown(false);
    // Section -1 also clears the remembered column, which hiding the arrow alone would keep.
    grid.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

} // namespace framework
