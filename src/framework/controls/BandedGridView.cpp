/*
 * Stacks a strip of painted captions on a grid and keeps the two aligned. The strip stores no
 * positions: it asks the grid's header for them at each paint, so a resize, a scroll or a model
 * reset needs only a repaint. A column names its band by index in m_bands, and setColumns copies
 * the band's colour into the column, so the bands must be set before the columns that use them.
 */
#include "framework/controls/BandedGridView.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace framework {

// The strip of band captions, drawn from the grid's column positions.
class BandedGridView::BandStrip : public QWidget {
public:
    explicit BandStrip(BandedGridView& view) : QWidget(&view), m_view(view) {
        setFixedHeight(fontMetrics().height() + 8);
    }

    // Band rectangles in the strip's coordinates.
    QRect bandRect(int band) const {
        DBGrid& grid = m_view.grid();
        const QHeaderView* header = grid.horizontalHeader();
        const QList<GridViewColumn> columns = grid.gridModel().columns();
        // Where the column titles start inside the grid's frame.
        const int offset =
            grid.frameWidth() +
            (grid.verticalHeader()->isVisible() ? grid.verticalHeader()->width() : 0);
        int left = -1, right = -1;
        for (int i = 0; i < columns.size(); ++i) {
            if (columns.at(i).band != band || header->isSectionHidden(i))
                continue;
            // The position already follows the horizontal scroll; the offset moves it from the
            // viewport to the grid's outer edge. With a frame of 1 and a row header 20 wide,
            // viewport x 100 becomes 121.
            const int x = header->sectionViewportPosition(i) + offset;
            left = left < 0 ? x : std::min(left, x);
            right = std::max(right, x + header->sectionSize(i));
        }
        if (left < 0)
            return {};
        return QRect(left, 0, right - left, height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QList<GridBand>& bands = m_view.m_bands;
        for (int b = 0; b < bands.size(); ++b) {
            const QRect rect = bandRect(b);
            if (rect.isEmpty() || !bands.at(b).showCaption)
                continue;
            painter.fillRect(rect, bands.at(b).headerColor.isValid()
                                       ? QBrush(bands.at(b).headerColor)
                                       : palette().button());
            painter.setPen(palette().color(QPalette::Mid));
            // The pen draws one pixel beyond the width and height, so the border is pulled in to
            // stay inside the band.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(rect, Qt::AlignCenter, bands.at(b).caption);
        }
    }

private:
    BandedGridView& m_view;
};

BandedGridView::BandedGridView(QWidget* parent) : QWidget(parent) {
    m_grid = new DBGrid(this);
    m_strip = new BandStrip(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    layout->addWidget(m_grid);
    const auto repaint = [this] { m_strip->update(); };
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, m_strip, repaint);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, m_strip, repaint);
    connect(&m_grid->gridModel(), &QAbstractItemModel::modelReset, m_strip, repaint);
    setFocusProxy(m_grid);
}

void BandedGridView::setBands(const QList<GridBand>& bands) {
    m_bands = bands;
    // One band with a caption is enough to show the strip; an empty list hides it.
    bool anyCaption = false;
    for (const GridBand& band : bands)
        anyCaption = anyCaption || band.showCaption;
    m_strip->setVisible(anyCaption);
    m_strip->update();
}

void BandedGridView::setColumns(const QList<GridViewColumn>& columns) {
    QList<GridViewColumn> coloured = columns;
    // Only a column without a colour of its own and with a band that exists is filled. With two
    // bands, a column with band 2 or -1 keeps its invalid colour and so the grid's own.
    for (GridViewColumn& column : coloured)
        if (!column.background.isValid() && column.band >= 0 && column.band < m_bands.size())
            column.background = m_bands.at(column.band).cellColor;
    m_grid->setColumns(coloured);
}

QRect BandedGridView::bandRect(int band) const {
    // isHidden looks at the strip itself, not at whether its window is on screen.
    if (m_strip->isHidden())
        return {};
    const QRect rect = m_strip->bandRect(band);
    return rect.isEmpty() ? rect : rect.translated(m_strip->pos());
}

} // namespace framework
