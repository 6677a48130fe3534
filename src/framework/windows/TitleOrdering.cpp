#include "framework/windows/TitleOrdering.h"

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/windows/WaitCursor.h"
#include "host/Guard.h"

#include <QHeaderView>
#include <QTableView>

namespace framework {

void reorderQuery(db::Query& query, const QString& field, WhereMarkerRule rule,
                  SortDirection direction) {
    const WaitCursor wait;
    query.setSql(reorderedSql(query.sql(), field, rule, direction));
    query.open();
}

GridColumn gridColumn(const QAbstractItemView& grid, int column) {
    const auto* source = qobject_cast<const db::DataSource*>(grid.model());
    db::Query* query = source ? source->dataSet() : nullptr;
    if (!query || column < 0 || column >= query->fieldCount())
        return {};
    return {query, query->field(column).fieldName()};
}

void bindTitleClick(QTableView& grid, std::function<void(int column)> handler) {
    grid.horizontalHeader()->setSectionsClickable(true);
    QObject::connect(grid.horizontalHeader(), &QHeaderView::sectionClicked, &grid,
                     host::guarded(&grid, std::move(handler)));
}

} // namespace framework
