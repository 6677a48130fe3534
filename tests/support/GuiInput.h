#pragma once

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

// A person's input on a view: the row is clicked where it is drawn.
namespace gui {

inline QPoint rowPoint(QAbstractItemView& view, int row, int column = 0) {
    view.scrollTo(view.model()->index(row, column));
    return view.visualRect(view.model()->index(row, column)).center();
}

inline void clickRow(QAbstractItemView& view, int row, int column = 0) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rowPoint(view, row, column));
}

inline void doubleClickRow(QAbstractItemView& view, int row, int column = 0) {
    const QPoint at = rowPoint(view, row, column);
    // A double click is a press and release followed by a double-click event.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
}

// A click on a column's title, in its middle, away from the grips that
// resize the column.
inline void clickTitle(QTableView& view, int column) {
    QHeaderView* header = view.horizontalHeader();
    view.scrollTo(view.model()->index(0, column));
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

} // namespace gui
