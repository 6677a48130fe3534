#pragma once

#include "framework/text/SqlMarkers.h"

#include <QString>

#include <functional>

class QAbstractItemView;
class QTableView;

namespace db {
class Query;
}

namespace framework {

// Orders the query by field and opens it again, with the hourglass shown
// meanwhile. When the reopen fails the error propagates and the query stays
// closed with its new text, so the next click replaces the bad line again.
void reorderQuery(db::Query& query, const QString& field, WhereMarkerRule rule,
                  SortDirection direction = SortDirection::None);

// The query and the field (its column alias) behind a column of a grid over
// a db::DataSource; no query when the grid shows something else.
struct GridColumn {
    db::Query* query = nullptr;
    QString field;
};
GridColumn gridColumn(const QAbstractItemView& grid, int column);

// Routes clicks on the grid's column titles to handler, through the event
// guard.
void bindTitleClick(QTableView& grid, std::function<void(int column)> handler);

} // namespace framework
