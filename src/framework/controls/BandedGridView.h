#pragma once

#include "framework/controls/DBGrid.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace framework {

// A band: a caption over a run of adjacent columns, with the colour of its
// caption and of its cells.
struct GridBand {
    QString caption;
    QColor headerColor; // invalid: the header's own
    QColor cellColor;   // invalid: the grid's own
    bool showCaption = true;
};

// A grid whose columns are grouped under bands: a strip of band captions
// above the column titles, kept in line with the columns as they are
// resized or scrolled. The grid itself is grid(); columns name their band.
class BandedGridView : public QWidget {
    Q_OBJECT
public:
    explicit BandedGridView(QWidget* parent = nullptr);

    DBGrid& grid() { return *m_grid; }
    void setBands(const QList<GridBand>& bands);
    QList<GridBand> bands() const { return m_bands; }
    // The grid's columns; a column without a background of its own takes
    // its band's cell colour.
    void setColumns(const QList<GridViewColumn>& columns);

    // The band strip's rectangle of a band, in this widget's coordinates;
    // empty when the band has no visible column or no caption strip.
    QRect bandRect(int band) const;

private:
    class BandStrip;

    QList<GridBand> m_bands;
    DBGrid* m_grid = nullptr;
    BandStrip* m_strip = nullptr;
};

} // namespace framework
