#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace framework {

// A combo box whose fixed choices (operators, connectors) are kept as they
// are written and read in the session's language: each item shows the
// translation, in context, of its key and holds the key as its data.
void addTranslatedChoices(QComboBox& box, const QStringList& keys, const char* context);
// The items' texts again, after a change of the session's language.
void retranslateChoices(QComboBox& box, const char* context);
// The key of the current item; empty when none.
QString currentKey(const QComboBox& box);
// Makes the item of key current; none when no item holds it.
void setCurrentKey(QComboBox& box, const QString& key);

} // namespace framework
