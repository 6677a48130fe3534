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
// meanwhile. When the reopen fails the query goes back to its statement,
// its rows and its current row, and the error propagates: a bad ordering
// never empties the list nor stays behind for the next search.
void reorderQuery(db::Query& query, const QString& field, WhereMarkerRule rule,
                  SortDirection direction = SortDirection::None);

// How a title click writes its direction.
enum class DirectionSpelling {
    AscendingImplied, // ORDER BY "F", then ORDER BY "F" DESC
    Explicit,         // ORDER BY "F" ASC, then ORDER BY "F" DESC
};

// Title click on a grid over a query: the list is ordered by the column's
// field, ascending, or the other way round when it is ordered by that field
// already; the header's sort arrow shows the order.
void orderByTitle(QAbstractItemView& grid, int column, WhereMarkerRule rule,
                  DirectionSpelling spelling = DirectionSpelling::AscendingImplied);

// The query and the field (its column alias, spelled as the backend names
// the column) behind a column of a grid over a db::DataSource; no query
// when the grid shows something else.
struct GridColumn {
    db::Query* query = nullptr;
    QString field;
};
GridColumn gridColumn(const QAbstractItemView& grid, int column);

// The column of the query that a grid column names, spelled as the query
// has it: PostgreSQL folds unquoted aliases to lower case, and an ordering
// quotes the name. An unknown name is kept as given.
QString queryFieldName(const db::Query& query, const QString& field);

// Routes clicks on the grid's column titles to handler, through the event
// guard.
void bindTitleClick(QTableView& grid, std::function<void(int column)> handler);

// Takes the sort arrow away, for a grid whose query got a new statement.
void clearSortIndicator(QTableView& grid);

} // namespace framework
