#include "import/dialog/LayoutTxtDocument.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <dlfcn.h>

namespace importdialog {

namespace {

DocumentOpener& opener() {
    static DocumentOpener current;
    return current;
}

// Any object of this code: dladdr names the shared object (or program)
// that holds it.
const char anchor = 0;

} // namespace

void setDocumentOpener(DocumentOpener replacement) {
    opener() = std::move(replacement);
}

bool abreDocumento(const QString& path) {
    if (opener())
        return opener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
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
