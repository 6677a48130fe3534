#pragma once

#include <QComboBox>
#include <QPointer>
#include <QVariant>

namespace db {
class Query;
}

namespace framework {

// A lookup combo box bound to no data field: it lists listField of the rows
// of a list query, holds the key (keyField) of the row chosen, and keeps the
// list query's current row on that row, so that the query tells which row
// is selected. closedUp reports the end of every drop-down, chosen or not.
class KeyLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit KeyLookupComboBox(QWidget* parent = nullptr);

    // Filled again whenever the query opens.
    void setListQuery(db::Query* list, const QString& keyField, const QString& listField);

    // Null when no row is chosen.
    QVariant keyValue() const;
    // A key no row carries leaves the box empty.
    void setKeyValue(const QVariant& key);

    void hidePopup() override;

Q_SIGNALS:
    void closedUp();

private:
    void fill();
    void select(int index);

    QPointer<db::Query> m_list;
    QString m_keyField, m_listField;
    QList<QVariant> m_keys;
    QVariant m_key;
};

} // namespace framework
