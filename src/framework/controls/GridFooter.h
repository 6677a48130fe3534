#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

namespace framework {

class DBGrid;

// A footer row under a data grid: summaries drawn under their columns,
// kept in line with the grid as its columns are resized or scrolled. Put
// it right below the grid in the window's layout.
class GridFooter : public QWidget {
    Q_OBJECT
public:
    explicit GridFooter(DBGrid& grid, QWidget* parent = nullptr);

    // Counts the grid's rows under the column, shown through a number
    // format such as "Total:,0".
    void setCount(int column, const QString& format);
    // The summary shown under a column; empty when it has none.
    QString text(int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect cellRect(int column) const;

    DBGrid& m_grid;
    QMap<int, QString> m_counts; // column, format
};

} // namespace framework
