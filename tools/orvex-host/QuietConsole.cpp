/*
 * Prepares the process for a quiet Qt start in two steps: it settles the runtime folder in the
 * environment, then installs a message filter. The filter drops one exact warning text and hands
 * everything else to the handler that was in place before.
 */
#include "QuietConsole.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace orvexhost {

namespace {

QtMessageHandler previousHandler = nullptr;

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The folder Qt would use, made private to this user as Qt requires.
void chooseRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const passwd* user = getpwuid(geteuid());
    const QString name =
        user ? QString::fromLocal8Bit(user->pw_name) : QString::number(qulonglong(geteuid()));
    const QString folder = QDir::tempPath() + QStringLiteral("/runtime-") + name;
    const QByteArray path = QFile::encodeName(folder);
    // The result is ignored because the folder may already exist; the check below decides. It uses
    // lstat, so a symbolic link is refused, as is a folder of another owner or with a mode other
    // than 0700.
    mkdir(path.constData(), 0700);
    struct stat info {};
    if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
        (info.st_mode & 0777) != 0700)
        return; // Qt says what is wrong with it
    qputenv("XDG_RUNTIME_DIR", path);
}

} // namespace

void quietConsole() {
    chooseRuntimeFolder();
    previousHandler = qInstallMessageHandler(filterMessages);
}

} // namespace orvexhost
