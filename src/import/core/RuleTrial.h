#pragma once

#include "import/core/HistoryRules.h"
#include "import/core/StatementFile.h"

#include <QByteArray>

#include <optional>

namespace importcore {

// A statement file read for trying the rules on it, with no account of its
// own: a FEBRABAN file with the profile of the bank it names, the TXT
// layout, an OFX file's first statement, or every statement of a camt or
// MT940 file; the layout given, else guessed
// from the content. Throws ReadError with the reader's message for a file
// that cannot be read whole or whose layout cannot be told.
StatementFile readStatementLines(const QByteArray& bytes, std::optional<Layout> layout = {});

// The rule each distinct direction and text of the file takes among the
// bank's active rules, in the file's order. OFX lines carry their
// direction in the amount's sign.
QList<RuleChoice> fileRuleChoices(db::Database& database, qint64 banco, const StatementFile& file);

} // namespace importcore
