#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace db {
class Query;
}

namespace framework {

// What a list window needs of the filter builder: its criteria query and a
// run over the list's main query that tells whether it ended with OK.
class FilterDialog {
public:
    virtual ~FilterDialog() = default;
    virtual db::Query& criteria() = 0;
    virtual bool Filtro(db::Query& mainTable) = 0;
};

// Creates the filter builder for a list window. Tests install their own;
// an empty factory puts TF_FiltroGlobal2 back.
using FilterDialogFactory = std::function<std::unique_ptr<FilterDialog>(QWidget& owner)>;
void setFilterDialogFactory(FilterDialogFactory factory);
std::unique_ptr<FilterDialog> createFilterDialog(QWidget& owner);

class DBGrid;
class BandedGridView;

// The grid a listing is built from, and its title.
struct ListingSource {
    DBGrid* grid = nullptr;      // a plain data grid
    DBGrid* tableView = nullptr; // a table view
    BandedGridView* bandedView = nullptr;
    QString title;
};

// Builds and previews the listing of a grid; installed where the listing
// report is linked in. Without one, "&Imprime" does nothing.
using ListingPrinter = std::function<void(const ListingSource& source)>;
void setListingPrinter(ListingPrinter printer);
const ListingPrinter& listingPrinter();

} // namespace framework
