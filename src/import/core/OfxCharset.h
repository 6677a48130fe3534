#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace importcore {

// Banks declare one character set and often write another, so the bytes
// decide: valid UTF-8 that holds multibyte characters is UTF-8, anything
// else Windows-1252 (which reads every byte). The header is never trusted.
enum class OfxCharset { Utf8, Windows1252 };

OfxCharset detectOfxCharset(QByteArrayView data);

QString decodeOfxText(QByteArrayView bytes, OfxCharset charset);

// UTF-16 files (with a byte order mark) become UTF-8, and a UTF-8 byte
// order mark is dropped, so that the rest of the reader sees single bytes
// for every markup character. Returns the data unchanged otherwise.
QByteArray normalizeOfxBytes(const QByteArray& data);

// The Windows-1252 bytes of a text; characters outside it become "?".
QByteArray toWindows1252(const QString& text);

} // namespace importcore
