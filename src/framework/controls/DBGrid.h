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
// and a click on one is reported with the row already current.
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

    // Per-cell drawing: gets the record's row, the column and the style the
    // grid would use, and may change the style.
    using DrawCell = std::function<void(int row, const GridViewColumn& column, CellStyle& style)>;
    void setDrawCell(DrawCell hook) { m_drawCell = std::move(hook); }
    CellStyle cellStyle(int row, int column) const;

Q_SIGNALS:
    // Connect through host::guarded: the handler runs in an event.
    void hyperlinkClicked(int row, const QString& field);

private:
    void applyWidths();

    GridModel* m_model = nullptr;
    CurrentRowLink* m_rowLink = nullptr;
    DrawCell m_drawCell;
};

} // namespace framework
