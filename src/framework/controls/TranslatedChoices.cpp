/*
 * Fills combo boxes with translated words while each item's data keeps the key, so the stored
 * value does not depend on the language.
 */
#include "framework/controls/TranslatedChoices.h"

#include "db/DisplayFormat.h"

#include <QComboBox>

namespace framework {

void addTranslatedChoices(QComboBox& box, const QStringList& keys, const char* context) {
    for (const QString& key : keys)
        box.addItem(db::shownWord(key, context), key);
}

void retranslateChoices(QComboBox& box, const char* context) {
    // Only the texts change, so the keys and the current index stay.
    for (int i = 0; i < box.count(); ++i)
        box.setItemText(i, db::shownWord(box.itemData(i).toString(), context));
}

QString currentKey(const QComboBox& box) {
    return box.currentData().toString();
}

void setCurrentKey(QComboBox& box, const QString& key) {
    box.setCurrentIndex(box.findData(key));
}

} // namespace framework
