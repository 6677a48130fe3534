#pragma once

#include <QList>
#include <QVariant>

class QComboBox;

namespace db {
class Query;
}

namespace framework {

// What the lookup combo boxes share: the box lists listField of every row of
// the list query (nothing while it is closed), and the rows' keys come back
// in the same order.
QList<QVariant> fillLookupList(QComboBox& box, const db::Query* list, const QString& keyField,
                               const QString& listField);

// The position of the key among the keys, compared as plain text; -1 when
// no row carries it.
int indexOfKey(const QList<QVariant>& keys, const QString& key);

} // namespace framework
