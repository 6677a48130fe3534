/*
 * Fills a combo box from a query's rows and returns their keys, so that a box index is also an
 * index into the keys. indexOfKey goes the other way, from key to index.
 */
#include "framework/controls/LookupList.h"

#include "db/DisplayFormat.h"
#include "db/Query.h"

#include <QComboBox>

namespace framework {

QList<QVariant> fillLookupList(QComboBox& box, const db::Query* list, const QString& keyField,
                               const QString& listField) {
    box.clear();
    QList<QVariant> keys;
    if (!list || !list->isActive())
        return keys;
    const int key = list->fieldIndex(keyField);
    const int shown = list->fieldIndex(listField);
    // If either field is missing the box stays empty.
    if (key < 0 || shown < 0)
        return keys;
    for (int row = 0; row < list->recordCount(); ++row) {
        keys.append(list->value(row, key));
        box.addItem(db::displayText(list->value(row, shown), list->field(shown).displayFormat()));
    }
    return keys;
}

// With duplicate keys the first one wins.
int indexOfKey(const QList<QVariant>& keys, const QString& key) {
    for (int i = 0; i < keys.size(); ++i)
        if (db::plainText(keys.at(i)) == key)
            return i;
    return -1;
}

} // namespace framework
