#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

namespace db {

class Query;

// A table model over a query for grids and data-aware controls: one row per
// record, one column per field, display texts under the fields' formats.
// The current row follows the query's cursor both ways.
class DataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);

    Query* dataSet() const { return m_query; }
    void setDataSet(Query* query);

    int currentRow() const; // -1 when the query is closed or empty
    void setCurrentRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The query's further packets, as a view scrolls down to them.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // The field's words, kept as stored, show translated in this context.
    void setValueContext(const QString& fieldName, const char* context);

Q_SIGNALS:
    void currentRowChanged(int row);

private:
    void reset();

    QPointer<Query> m_query;
    QList<QMetaObject::Connection> m_connections;
    QHash<QString, const char*> m_valueContexts; // by upper-case field name
};

} // namespace db
