#pragma once

#include "db/Field.h"

#include <QString>
#include <QVariant>

namespace framework {

// The text a control offers for editing a field: the library's plain form
// (numbers with a decimal comma and no grouping, dates "dd/mm/yyyy").
QString editText(const db::Field& field);

// A typed text turned into a value of the field's type; an empty text is
// null. Throws host::Error, in the platform's words, for a text that is no
// value of that type.
QVariant valueFromText(const QString& text, db::FieldType type);

} // namespace framework
