#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemView;

namespace db {
class DataSource;
}

namespace framework {

// Keeps a view's current row and its data source's current row one, both
// ways: a click, an arrow key or a double click moves the query, and a
// query that moves takes the view along. Every view of the rows of a data
// source needs one, or the row the user picked is not the row read.
class CurrentRowLink : public QObject {
    Q_OBJECT
public:
    // The view's model must be set and have the source's rows.
    explicit CurrentRowLink(QAbstractItemView& view);

    db::DataSource* source() const { return m_source; }
    void setSource(db::DataSource* source);

private:
    void followSource(int row);

    QAbstractItemView& m_view;
    QPointer<db::DataSource> m_source;
    QMetaObject::Connection m_sourceConnection;
};

} // namespace framework
