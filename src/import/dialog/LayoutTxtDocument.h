#pragma once

#include <QString>

#include <functional>

namespace importdialog {

// Opens a local document with the desktop's program for it; false when
// that failed. Tests replace it.
using DocumentOpener = std::function<bool(const QString& path)>;
// An empty opener puts the desktop's back.
void setDocumentOpener(DocumentOpener opener);
bool abreDocumento(const QString& path);

// The TXT layout description: beside the library in "leiame" in the build,
// in the data folder once installed.
QString layoutTxtPath();
QString layoutTxtPathFrom(const QString& libraryFolder);

} // namespace importdialog
