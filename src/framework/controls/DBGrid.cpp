#include "framework/controls/DBGrid.h"

#include "db/DataSource.h"
#include "framework/controls/CurrentRowLink.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace framework {

namespace {

// Applies the grid's cell style, and the link look of hyperlink columns.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(DBGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const CellStyle style = m_grid.cellStyle(index.row(), index.column());
        if (style.text.isValid()) {
            option->palette.setColor(QPalette::Text, style.text);
            // Only the focused grid draws its selected cells in the
            // selection's own text colour.
            if (!m_grid.hasFocus())
                option->palette.setColor(QPalette::HighlightedText, style.text);
        }
        if (style.background.isValid())
            option->backgroundBrush = style.background;
        if (style.bold)
            option->font.setBold(true);
        if (m_grid.column(index.column()).hyperlink) {
            option->font.setUnderline(true);
            if (!style.text.isValid())
                option->palette.setColor(QPalette::Text, option->palette.color(QPalette::Link));
        }
    }

private:
    DBGrid& m_grid;
};

} // namespace

DBGrid::DBGrid(QWidget* parent) : QTableView(parent) {
    m_model = new GridModel(this);
    setModel(m_model);
    setItemDelegate(new GridDelegate(*this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsMovable(false);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DBGrid::applyWidths);
    m_rowLink = new CurrentRowLink(*this);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && column(index.column()).hyperlink)
            emit hyperlinkClicked(index.row(), column(index.column()).field);
    });
}

void DBGrid::setDataSource(db::DataSource* source) {
    m_model->setDataSource(source);
    m_rowLink->setSource(source);
}

void DBGrid::setColumns(const QList<GridViewColumn>& columns) {
    m_model->setColumns(columns);
}

int DBGrid::columnOfField(const QString& field) const {
    const QList<GridViewColumn> all = m_model->columns();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void DBGrid::setReadOnly(bool on) {
    m_model->setReadOnly(on);
}

CellStyle DBGrid::cellStyle(int row, int column) const {
    const GridViewColumn shown = m_model->column(column);
    CellStyle style;
    style.background = shown.background;
    if (m_drawCell)
        m_drawCell(row, shown, style);
    return style;
}

void DBGrid::applyWidths() {
    const QList<GridViewColumn> all = m_model->columns();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).width > 0)
            horizontalHeader()->resizeSection(i, all.at(i).width);
}

} // namespace framework
