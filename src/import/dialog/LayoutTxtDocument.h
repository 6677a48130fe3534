#pragma once

#include <QString>

namespace importdialog {

// Opens a local document with the desktop's program for it, through the
// services' document opener; false when that failed.
bool abreDocumento(const QString& path);

// The TXT layout description: beside the library in "leiame" in the build,
// in the data folder once installed.
QString layoutTxtPath();
QString layoutTxtPathFrom(const QString& libraryFolder);

} // namespace importdialog
