#pragma once

#include "framework/controls/GridModel.h"

#include <QColor>
#include <QTableView>

#include <functional>

namespace framework {

class CurrentRowLink;

// How one cell is drawn; a drawing hook changes what it needs.
struct CellStyle {
    QColor text;       // invalid: the grid's own
    QColor background; // invalid: the grid's own
    bool bold = false;
};

// A data grid over a data source: one row per record, the selected row
// follows the query's current row both ways, column titles report clicks
// (bindTitleClick of TitleOrdering.h), cells edit the row unless the grid
// or the column is read-only. Cells of hyperlink columns are drawn as links
// and a click on one is reported with the row already current. Columns
// with a lookup button ask for their lookup from the cell editor's button
// or by F3 on the focused cell; the window answers by writing the value.
class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    GridModel& gridModel() { return *m_model; }
    db::DataSource* dataSource() const { return m_model->dataSource(); }
    void setDataSource(db::DataSource* source);
    void setColumns(const QList<GridViewColumn>& columns);
    GridViewColumn column(int index) const { return m_model->column(index); }
    int columnOfField(const QString& field) const;

    bool isReadOnly() const { return m_model->readOnly(); }
    void setReadOnly(bool on);
    void setColumnReadOnly(int column, bool on) { m_model->setColumnReadOnly(column, on); }
    void setColumnCaption(int column, const QString& caption) {
        m_model->setColumnCaption(column, caption);
    }

    // Every other row drawn in this colour; an invalid colour: all alike.
    void setAlternateRowColor(const QColor& color);

    // The column of the focused cell, -1 without one.
    int focusedColumn() const;
    void focusColumn(int column);
    // Takes what the open cell editor holds into the row and closes it;
    // false when the row refused the typed value (the clerk was told).
    bool commitEditor();
    // Takes what the open cell editor holds into the row and closes it,
    // then asks for the lookup of the column when it has a lookup button
    // and can be typed into.
    void requestLookup(int column);

    // Per-cell drawing: gets the record's row, the column and the style the
    // grid would use, and may change the style.
    using DrawCell = std::function<void(int row, const GridViewColumn& column, CellStyle& style)>;
    void setDrawCell(DrawCell hook) { m_drawCell = std::move(hook); }
    CellStyle cellStyle(int row, int column) const;

    // Typing that finds a row, only in a grid that cannot be typed into.
    void keyboardSearch(const QString& search) override;

Q_SIGNALS:
    // Connect through host::guarded: the handler runs in an event.
    void hyperlinkClicked(int row, const QString& field);
    // The focused cell moved to another column (-1: none).
    void focusedColumnChanged(int previous, int current);
    void lookupRequested(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyWidths();

    class Delegate;

    GridModel* m_model = nullptr;
    Delegate* m_delegate = nullptr;
    CurrentRowLink* m_rowLink = nullptr;
    DrawCell m_drawCell;
};

} // namespace framework
