#pragma once

#include "framework/printing/C_Relatorio_Default5.h"

#include <QString>

#include <memory>

namespace report {
class QueryRowSource;
}

namespace framework {

class BandedGridView;
class DBGrid;

// The grid a listing is built from, and its title.
struct ListingSource {
    DBGrid* grid = nullptr;      // a plain data grid
    DBGrid* tableView = nullptr; // a table view
    BandedGridView* bandedView = nullptr;
    QString title;
};

// The generic listing of a grid: one column per grid column, captions on a
// silver band, one line per row of the grid's query. Columns are laid side
// by side at the grid's widths; a listing wider than a portrait page turns
// to landscape, and columns that still do not fit are left out.
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();
    ~TF_Listagem5() override;

    report::Band* ColumnHeaderBand1 = nullptr;
    report::Band* DetailBand1 = nullptr;

    // Nothing is built when the grid has no query behind it.
    void CriaRelatorio(DBGrid& grid);           // a plain data grid: every column
    void CriaRelatorio_2(DBGrid& view);         // a table view: every column
    void CriaRelatorio_3(BandedGridView& view); // a banded view: visible columns

private:
    enum class Kind { Grid, View };
    void criaColunas(DBGrid& grid, Kind kind, bool visibleOnly);

    std::unique_ptr<report::QueryRowSource> m_rows;
};

// Builds the listing of the source's grid under its title and previews it,
// as the list windows' "&Imprime" does.
void imprimeListagem(const ListingSource& source);

} // namespace framework
