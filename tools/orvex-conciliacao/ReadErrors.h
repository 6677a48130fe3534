#pragma once

#include "import/core/StatementFile.h"

#include <QJsonObject>
#include <QString>

namespace orvexcli {

// A file a reader refused: "lido": false, the message and where.
QJsonObject readErrorJson(const importcore::ReadError& error);
// The message and where, on one line.
QString readErrorText(const importcore::ReadError& error);

} // namespace orvexcli
