/*
 * Paints row counts under chosen columns of a grid, working out each cell's place from the grid's
 * header whenever it paints. Nothing is cached but the formats: signals from the grid's model,
 * header and scroll bar just ask for a repaint, and the count and the positions are read again
 * then.
 */
#include "framework/controls/GridFooter.h"

#include "db/DisplayFormat.h"
#include "framework/controls/DBGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

namespace framework {

GridFooter::GridFooter(DBGrid& grid, QWidget* parent) : QWidget(parent), m_grid(grid) {
    // The name is taken once, so the grid needs its own object name before the footer is built.
    setObjectName(grid.objectName() + QStringLiteral("Footer"));
    setFixedHeight(fontMetrics().height() + 8);
    const auto repaint = [this] { update(); };
    QAbstractItemModel* model = &grid.gridModel();
    connect(model, &QAbstractItemModel::modelReset, this, repaint);
    connect(model, &QAbstractItemModel::rowsInserted, this, repaint);
    connect(model, &QAbstractItemModel::rowsRemoved, this, repaint);
    connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this, repaint);
    connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

void GridFooter::setCount(int column, const QString& format) {
    m_counts.insert(column, format);
    update();
}

QString GridFooter::text(int column) const {
    const auto found = m_counts.constFind(column);
    if (found == m_counts.constEnd())
        return {};
    return db::formatFloat(m_grid.gridModel().rowCount(), found.value());
}

// Under the column's title, in this widget's coordinates.
QRect GridFooter::cellRect(int column) const {
    const QHeaderView* header = m_grid.horizontalHeader();
    if (header->isSectionHidden(column))
        return {};
    // Header positions start at the header's left edge, which lies inside the grid's frame and to
    // the right of its row header.
    const int offset =
        m_grid.frameWidth() +
        (m_grid.verticalHeader()->isVisible() ? m_grid.verticalHeader()->width() : 0);
    // Both widgets are mapped to their common window, so the columns line up even when the two
    // start at different x positions. With equal starts, a frame of 1, a row header of 30 and a
    // section at 120, the cell starts at 151.
    const QPoint origin = m_grid.mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0));
    return QRect(origin.x() + offset + header->sectionViewportPosition(column), 0,
                 header->sectionSize(column), height());
}

void GridFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    for (auto it = m_counts.constBegin(); it != m_counts.constEnd(); ++it) {
        const QRect cell = cellRect(it.key());
        // Hidden columns come back from cellRect as an empty rectangle.
        if (cell.isEmpty())
            continue;
        painter.setPen(palette().color(QPalette::Mid));
        // drawRect draws its right and bottom lines one pixel outside the rectangle's size, hence
        // the -1.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         text(it.key()));
    }
}

} // namespace framework
