#include "import/dialog/LayoutTxtDocument.h"

#include "host/Services.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace importdialog {

namespace {

// Any object of this code: dladdr names the shared object (or program)
// that holds it.
const char anchor = 0;

} // namespace

bool abreDocumento(const QString& path) {
    return host::services().documents().open(path);
}

QString layoutTxtPath() {
    Dl_info info{};
    QString folder;
    if (dladdr(&anchor, &info) != 0 && info.dli_fname != nullptr)
        folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return layoutTxtPathFrom(folder);
}

QString layoutTxtPathFrom(const QString& libraryFolder) {
    const QString built = libraryFolder + QStringLiteral("/leiame/LayoutExtatoBancarioTXT.pdf");
    if (QFileInfo::exists(built))
        return built;
    return QDir::cleanPath(libraryFolder + QLatin1String("/" ORVEX_LAYOUT_TXT_INSTALLED));
}

} // namespace importdialog
