#pragma once

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/windows/TitleOrdering.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

namespace db {
class DataSource;
class Query;
} // namespace db

namespace framework {

// One column of a data grid. An empty display format takes the field's.
struct GridViewColumn {
    QString name; // the column component's name (view_ItemVALOR)
    QString field;
    QString caption;
    int width = -1; // -1: the grid's default
    QString displayFormat;
    bool readOnly = false;
    bool hyperlink = false;    // drawn as a link; a click reports it
    bool lookupButton = false; // its cell editor has a button that asks for a lookup
    int band = -1;             // index into the banded view's bands
    QColor background;         // of its cells; invalid: the grid's own
    Qt::Alignment headerAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Words the query gives in Portuguese ("Aberto", "Manual"), shown in the
    // session's language through this translation context; the row keeps
    // them as they are.
    const char* valueContext = nullptr;
};

// A column of field under caption; width -1 takes the grid's default.
GridViewColumn viewColumn(const QString& name, const QString& field, const QString& caption,
                          int width = -1);

// The grid's columns over a data source: display texts under each column's
// format, editing that writes into the query's row (edit state first), and
// no editing at all while the grid is read-only. Without columns of its own
// it shows every field of the query.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    db::DataSource* dataSource() const { return m_source; }
    void setDataSource(db::DataSource* source);
    db::Query* query() const;

    void setColumns(const QList<GridViewColumn>& columns);
    // The columns shown: the given ones, or one per field of the open query.
    QList<GridViewColumn> columns() const;
    GridViewColumn column(int index) const;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on);
    // Per-column switches at run time; a column index outside the given
    // columns is ignored.
    void setColumnReadOnly(int column, bool on);
    void setColumnCaption(int column, const QString& caption);
    // Whether a cell of the column can be typed into now.
    bool columnEditable(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Writes a typed text into the field of a row; throws what the
    // conversion or the query throws.
    void write(int row, int column, const QString& text);

private:
    int fieldIndex(int column) const;

    QPointer<db::DataSource> m_source;
    QList<GridViewColumn> m_columns;
    bool m_readOnly = false;
};

// The query and field behind a grid's column, for grids over a GridModel
// and over a bare data source alike.
GridColumn boundColumn(const QAbstractItemView& grid, int column);

} // namespace framework
