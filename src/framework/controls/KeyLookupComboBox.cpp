/*
 * Lists a query's rows in a combo box and keeps three things in step: the box's index, the chosen
 * key and the query's current record. fill rebuilds the items when the query opens or closes, and
 * setKeyValue then finds the row again from the key.
 */
#include "framework/controls/KeyLookupComboBox.h"

#include "db/DisplayFormat.h"
#include "db/Query.h"
#include "framework/controls/LookupList.h"
#include "host/Guard.h"

#include <QAbstractItemView>

namespace framework {

KeyLookupComboBox::KeyLookupComboBox(QWidget* parent) : QComboBox(parent) {
    // activated comes only from the user's choice, so setting the index in code does not run
    // select.
    connect(this, &QComboBox::activated, this,
            host::guarded(this, [this](int index) { select(index); }));
}

void KeyLookupComboBox::setListQuery(db::Query* list, const QString& keyField,
                                     const QString& listField) {
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    m_keyField = keyField;
    m_listField = listField;
    if (m_list) {
        connect(m_list, &db::Query::opened, this, &KeyLookupComboBox::fill);
        connect(m_list, &db::Query::closed, this, &KeyLookupComboBox::fill);
    }
    fill();
}

QVariant KeyLookupComboBox::keyValue() const {
    return m_key;
}

void KeyLookupComboBox::setKeyValue(const QVariant& key) {
    // The key is kept even when no row has it, so it can still be selected once the list is
    // filled.
    m_key = key;
    const int index = key.isNull() ? -1 : indexOfKey(m_keys, db::plainText(key));
    setCurrentIndex(index);
    // Position 2 in the box is record 3, as records count from 1.
    if (index >= 0 && m_list && m_list->isActive())
        m_list->setRecNo(index + 1);
}

// Qt also calls this while the box is torn down, with no list shown; only
// a list that was open closes up.
void KeyLookupComboBox::hidePopup() {
    // Read before the base call, which hides the view.
    const bool dropped = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (dropped)
        emit closedUp();
}

void KeyLookupComboBox::fill() {
    // Clearing and refilling moves the current index, which listeners must not take for a choice.
    QSignalBlocker quiet(this);
    m_keys = fillLookupList(*this, m_list, m_keyField, m_listField);
    setKeyValue(m_key);
}

void KeyLookupComboBox::select(int index) {
    if (index < 0 || index >= m_keys.size())
        return;
    setKeyValue(m_keys.at(index));
}

} // namespace framework
