#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace framework {

// pgWordSearch shows the search panel; pgSingle makes the dialog a plain
// pick list.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// Values for named parameters of a caller's statement, bound by name every
// time the dialog opens the statement again.
using ParameterValues = QList<std::pair<QString, QVariant>>;

} // namespace framework
