#pragma once

#include "db/DataSource.h"
#include "db/Query.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace db {
class DataSource;
class Field;
class Query;
} // namespace db

namespace framework {

// What every data-aware control offers its window: writing what the user
// typed into the row before a save (so that a bad value stops the save).
class DataControl {
public:
    virtual ~DataControl() = default;
    // Throws when the typed text is no value of the field's type.
    virtual void updateRecord() = 0;
};

// Ties a control to one field of a data source's query: tells it when the
// value to show may have changed (scroll, open, close, edit, cancel) and
// writes its value into the current row, putting the query in edit state.
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);

    db::DataSource* dataSource() const { return m_source; }
    void setDataSource(db::DataSource* source);
    QString dataField() const { return m_field; }
    void setDataField(const QString& name);

    db::Query* query() const;
    // The field on the current row; none while the query is closed or does
    // not have it.
    db::Field* field() const;
    // Whether a value may be written: an open query, a known field that is
    // not read-only.
    bool canModify() const;
    // Writes value into the field unless it already holds it.
    void write(const QVariant& value);

Q_SIGNALS:
    void changed();

private:
    void follow();

    QPointer<db::DataSource> m_source;
    QString m_field;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace framework
