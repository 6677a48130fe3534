#include "framework/controls/TranslatedChoices.h"

#include <QComboBox>
#include <QCoreApplication>

namespace framework {

void addTranslatedChoices(QComboBox& box, const QStringList& keys, const char* context) {
    for (const QString& key : keys)
        box.addItem(QCoreApplication::translate(context, key.toUtf8().constData()), key);
}

QString currentKey(const QComboBox& box) {
    return box.currentData().toString();
}

void setCurrentKey(QComboBox& box, const QString& key) {
    box.setCurrentIndex(box.findData(key));
}

} // namespace framework
