#pragma once

#include <QByteArray>
#include <QString>

namespace importcore {

// Files larger than this are no bank statement.
constexpr qint64 MaxStatementFileBytes = 64 * 1024 * 1024;

// The bytes of the statement file at `path`. A missing, empty, oversized
// or unreadable file, or a folder, throws ReadError with the message to
// show.
QByteArray readStatementFile(const QString& path);

} // namespace importcore
