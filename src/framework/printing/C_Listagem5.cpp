/*
 * Turns a grid into a printable listing and previews it. imprimeListagem picks the source, one of
 * the CriaRelatorio variants passes it to criaColunas, and that fills the caption and detail bands
 * created by the constructor. The report reads its rows from the grid's own query through m_rows,
 * so previewing moves that query's current row, and imprimeListagem saves and restores it.
 * Building comes before the preview, because the columns decide whether the page turns to
 * landscape.
 */
#include "framework/printing/C_Listagem5.h"

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/controls/BandedGridView.h"
#include "framework/controls/DBGrid.h"
#include "framework/printing/C_Preview.h"
#include "report/Band.h"
#include "report/GraphicElements.h"
#include "report/QueryRowSource.h"
#include "report/TextElements.h"

namespace framework {

namespace {

// Screen pixels, converted by pixelsToMm at 96 to the inch: 20 become about 5.29 mm and 17 about
// 4.5 mm.
constexpr int kHeaderPixels = 20;
constexpr int kDetailPixels = 17;
constexpr double kTolerance = 1e-6;
// Texts keep clear of the column's sides, so that a right-aligned column
// does not run into a left-aligned neighbour.
constexpr double kPadding = 0.75;

// Numbers are right-aligned everywhere; the table views right-align texts
// and date-times as well.
bool rightAligned(db::FieldType type, bool view) {
    switch (type) {
    case db::FieldType::Integer:
    case db::FieldType::Float:
        return true;
    case db::FieldType::String:
    case db::FieldType::DateTime:
        return view;
    default:
        return false;
    }
}

db::Query* queryOf(DBGrid& grid) {
    return grid.dataSource() ? grid.dataSource()->dataSet() : nullptr;
}

} // namespace

TF_Listagem5::TF_Listagem5() {
    // Hiding the two rules here lasts through a later turn to landscape, since widenRule copies
    // the old line's visibility to the new one.
    QRShape2->setVisible(false);
    ShapeRodape->setVisible(false);
    ColumnHeaderBand1 =
        &report().addBand(report::BandKind::ColumnHeader, pixelsToMm(kHeaderPixels));
    ColumnHeaderBand1->setColor(QColor(192, 192, 192));
    DetailBand1 = &report().addBand(report::BandKind::Detail, pixelsToMm(kDetailPixels));
    DetailBand1->setColor(Qt::white);
}

TF_Listagem5::~TF_Listagem5() = default;

void TF_Listagem5::CriaRelatorio(DBGrid& grid) {
    criaColunas(grid, Kind::Grid, false);
}

void TF_Listagem5::CriaRelatorio_2(DBGrid& view) {
    criaColunas(view, Kind::View, false);
}

void TF_Listagem5::CriaRelatorio_3(BandedGridView& view) {
    criaColunas(view.grid(), Kind::View, true);
}

void TF_Listagem5::criaColunas(DBGrid& grid, Kind kind, bool visibleOnly) {
    db::Query* query = queryOf(grid);
    if (!query)
        return;
    // The report is given a bare pointer, so the row source is kept in a member that lives on
    // after this method returns.
    m_rows = std::make_unique<report::QueryRowSource>(*query);
    report().setDataSource(m_rows.get());

    const QList<GridViewColumn> columns = grid.gridModel().columns();
    double left = 0; // each column goes after the last one kept
    for (int i = 0; i < columns.size(); ++i) {
        if (visibleOnly && grid.isColumnHidden(i))
            continue;
        const GridViewColumn& column = columns.at(i);
        const double width = pixelsToMm(grid.columnWidth(i));
        // A column whose field the query does not have is still laid out, left-aligned.
        const db::Field* field = query->findField(column.field);
        const Qt::Alignment alignment =
            (field && rightAligned(field->dataType(), kind == Kind::View) ? Qt::AlignRight
                                                                          : Qt::AlignLeft) |
            Qt::AlignVCenter;

        // The padding comes off both sides: a 96-pixel column is 25.4 mm wide and its text box
        // 23.9 mm.
        const QRectF box(left + kPadding, 0, width - 2 * kPadding, ColumnHeaderBand1->height());
        auto& label = ColumnHeaderBand1->add<report::Label>(box, column.caption);
        label.setFont(report::reportFont(8, true));
        label.setAlignment(alignment);
        auto& text = DetailBand1->add<report::DataText>(
            QRectF(box.left(), 0, box.width(), DetailBand1->height()), column.field,
            column.displayFormat);
        text.setFont(report::reportFont(8));
        text.setAlignment(alignment);

        // Measured anew at each call, because Paisagem changes the content width between the two
        // tests. The tolerance absorbs rounding in the summed widths.
        const auto beyond = [&] { return left + width > report().contentWidth() + kTolerance; };
        if (beyond() && report().orientation() == QPageLayout::Portrait)
            Paisagem();
        // The column is taken out of both bands and left does not advance, so a narrower column
        // further on can still use the space.
        if (beyond()) {
            ColumnHeaderBand1->remove(&label);
            DetailBand1->remove(&text);
            continue;
        }
        left += width;
    }
}

void imprimeListagem(const ListingSource& source) {
    TF_Listagem5 listagem;
    DBGrid* grid = nullptr;
    // The first source set wins, in this order; with none set, the report is previewed without
    // columns.
    if (source.grid) {
        grid = source.grid;
        listagem.CriaRelatorio(*grid);
    } else if (source.tableView) {
        grid = source.tableView;
        listagem.CriaRelatorio_2(*grid);
    } else if (source.bandedView) {
        grid = &source.bandedView->grid();
        listagem.CriaRelatorio_3(*source.bandedView);
    }
    listagem.setTitulo(source.title);
    listagem.CarregaLogotipo();

    // Printing walks the query; the list's current row is put back.
    db::Query* query = grid ? queryOf(*grid) : nullptr;
    const int row = query && query->isActive() ? query->recNo() : 0;
    previewReport(listagem.report(), grid ? grid->window() : nullptr);
    // Checked again because the query may have been closed or have lost rows during the preview. A
    // row above 0 also implies that query is not null.
    if (row > 0 && query->isActive() && row <= query->recordCount())
        query->setRecNo(row);
}

} // namespace framework
