/*
 * Lets the user set a field by picking a radio button or a row of a lookup list. Both controls
 * redraw in refresh when their FieldLink reports a change, and write through the link when the
 * user picks. Positions stand for values: a button's id is an index into m_values and a combo row
 * is an index into m_keys, so those lists must keep the order of what is shown.
 */
#include "framework/controls/DBChoice.h"

#include "db/DataSource.h"
#include "framework/controls/LookupList.h"
#include "host/Guard.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace framework {

DBRadioGroup::DBRadioGroup(QWidget* parent) : QGroupBox(parent) {
    m_buttons = new QButtonGroup(this);
    new QVBoxLayout(this);
    connect(&m_link, &FieldLink::changed, this, &DBRadioGroup::refresh);
    // setChecked does not emit idClicked, so refresh never writes back. With three captions but
    // two values, a click on the third has id 2 and writes nothing.
    connect(m_buttons, &QButtonGroup::idClicked, this, host::guarded(this, [this](int id) {
                if (id >= 0 && id < m_values.size())
                    m_link.write(m_values.at(id));
            }));
}

void DBRadioGroup::bind(db::DataSource* source, const QString& field) {
    m_link.setDataSource(source);
    m_link.setDataField(field);
}

void DBRadioGroup::setItems(const QStringList& captions, const QStringList& values) {
    // buttons() returns a list of its own, so deleting does not disturb the loop; a deleted button
    // leaves the group and the layout by itself.
    for (QAbstractButton* button : m_buttons->buttons())
        delete button;
    m_values = values;
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions.at(i), this);
        layout()->addWidget(button);
        m_buttons->addButton(button, i);
    }
    refresh();
}

int DBRadioGroup::itemIndex() const {
    return m_buttons->checkedId();
}

void DBRadioGroup::refresh() {
    const db::Field* field = m_link.field();
    // The match is exact: with values A and B, a field holding B gives 1 and one holding b gives
    // -1.
    const int index = field ? int(m_values.indexOf(field->asString())) : -1;
    // Exclusive groups refuse to uncheck the last button themselves.
    m_buttons->setExclusive(false);
    for (QAbstractButton* button : m_buttons->buttons())
        button->setChecked(m_buttons->id(button) == index);
    m_buttons->setExclusive(true);
}

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : QComboBox(parent) {
    connect(&m_link, &FieldLink::changed, this, &DBLookupComboBox::refresh);
    connect(this, &QComboBox::activated, this,
            host::guarded(this, [this](int index) { chosen(index); }));
}

void DBLookupComboBox::bind(db::DataSource* source, const QString& field) {
    m_link.setDataSource(source);
    m_link.setDataField(field);
}

void DBLookupComboBox::setListSource(db::DataSource* listSource, const QString& keyField,
                                     const QString& listField) {
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = listSource;
    m_keyField = keyField;
    m_listField = listField;
    if (m_list)
        connect(m_list, &QAbstractItemModel::modelReset, this, &DBLookupComboBox::fill);
    fill();
}

void DBLookupComboBox::fill() {
    m_refreshing = true;
    m_keys = fillLookupList(*this, m_list ? m_list->dataSet() : nullptr, m_keyField, m_listField);
    // refresh comes after the refill because the new items have lost the choice; it sets and
    // clears the flag itself.
    m_refreshing = false;
    refresh();
}

void DBLookupComboBox::refresh() {
    m_refreshing = true;
    const db::Field* field = m_link.field();
    setCurrentIndex(field && !field->isNull() ? indexOfKey(m_keys, field->asString()) : -1);
    m_refreshing = false;
}

void DBLookupComboBox::chosen(int index) {
    if (m_refreshing || index < 0 || index >= m_keys.size())
        return;
    m_link.write(m_keys.at(index));
}

} // namespace framework
