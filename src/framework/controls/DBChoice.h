#pragma once

#include "framework/controls/FieldLink.h"

#include <QComboBox>
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace framework {

// A radio group over one field: item i stands for values[i]; a value that is
// none of them leaves no button checked. A click writes the item's value.
class DBRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);

    FieldLink& link() { return m_link; }
    void bind(db::DataSource* source, const QString& field);
    // One button per caption, in order.
    void setItems(const QStringList& captions, const QStringList& values);
    int itemIndex() const; // -1 when no button is checked

private:
    void refresh();

    FieldLink m_link;
    QButtonGroup* m_buttons = nullptr;
    QStringList m_values;
};

// A combo box that writes into the data field the key of the row chosen in
// a list source: it shows listField of that row, and the row whose keyField
// matches the data field's value.
class DBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    FieldLink& link() { return m_link; }
    void bind(db::DataSource* source, const QString& field);
    void setListSource(db::DataSource* listSource, const QString& keyField,
                       const QString& listField);

private:
    void fill();
    void refresh();
    void chosen(int index);

    FieldLink m_link;
    QPointer<db::DataSource> m_list;
    QString m_keyField, m_listField;
    QList<QVariant> m_keys;
    bool m_refreshing = false;
};

} // namespace framework
