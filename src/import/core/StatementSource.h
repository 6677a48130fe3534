#pragma once

#include <QByteArray>
#include <QString>

namespace importcore {

// Files larger than this are no bank statement.
constexpr qint64 MaxStatementFileBytes = 64 * 1024 * 1024;

// The bytes of the statement file at `path`. A missing, empty, oversized
// or unreadable file, a folder, or anything else that is not a regular
// file (a pipe, a device), throws ReadError with the message to show,
// without opening it.
QByteArray readStatementFile(const QString& path);

} // namespace importcore
