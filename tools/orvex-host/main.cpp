// orvex-host: stands in for the ERP. Opens the host database, hands the
// connection to the module and offers the module's windows through its
// menu, calling the module's entry points in the order the module requires.

#include "DemoDatabase.h"
#include "DemoInput.h"
#include "HiddenPassword.h"
#include "HostError.h"
#include "Language.h"
#include "MainWindow.h"
#include "Module.h"
#include "Options.h"
#include "QuietConsole.h"
#include "Screenshot.h"
#include "SessionParameters.h"
#include "Text.h"

#include "hostdb/HostDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

#include <cstring>
#include <exception>
#include <memory>

namespace {

using orvexhost::report;
using orvexhost::tr;

const char* const connectionName = "orvex-host";

bool hasArgument(int argc, char** argv, const char* prefix) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0)
            return true;
    }
    return false;
}

// A screenshot or the help text needs no display: choose the offscreen
// platform before the application object exists, unless the caller chose
// one. False without any display, where Qt would abort.
bool choosePlatform(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    if (hasArgument(argc, argv, "--screenshot") || hasArgument(argc, argv, "--help") ||
        hasArgument(argc, argv, "-h")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Says that there is no display, in the language of --language when it
// names one.
int reportNoDisplay(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    int language = 1;
    try {
        language = orvexhost::languageOfArguments(QCoreApplication::arguments());
    } catch (const orvexhost::HostError&) {
        // The display is what is missing; Portuguese will do.
    }
    const auto translation = orvexhost::installTranslation(language);
    report(tr("não há tela gráfica (DISPLAY); use --screenshot ARQUIVO.png."));
    return 2;
}

QSqlDatabase openDatabase(const orvexhost::Options& options) {
    const hostdb::ConnectionSpec spec = hostdb::parse(options.database);
    if (!options.createDemo)
        return hostdb::open(spec, QString::fromLatin1(connectionName));
    return orvexhost::openDemoDatabase(spec, QString::fromLatin1(connectionName), options.resetDemo,
                                       options.database == orvexhost::defaultDatabase());
}

// Shows the window the options name; returns the exit code. The main
// window runs until it is closed; a module window opened directly runs
// modally unless --modeless.
int showWindow(orvexhost::Module& module, const orvexhost::Options& options) {
    const bool mainWindow = options.window.isEmpty();
    const bool runsLoop = mainWindow || options.modeless;
    orvexhost::Screenshot screenshot(options.screenshot);
    if (!options.screenshot.isEmpty()) {
        QObject::connect(&screenshot, &orvexhost::Screenshot::finished, qApp,
                         [runsLoop](bool succeeded) {
                             if (runsLoop)
                                 QCoreApplication::exit(succeeded ? 0 : 1);
                         });
        screenshot.start();
    }
    orvexhost::typeWhenShown(options.account, options.sinceDays);
    std::unique_ptr<orvexhost::MainWindow> main;
    if (mainWindow) {
        main = std::make_unique<orvexhost::MainWindow>(module);
        main->show();
    } else if (options.window == QLatin1String("extrato")) {
        module.showExtrato(!options.modeless);
    } else {
        module.showConciliacao(!options.modeless);
    }
    if (runsLoop && !(screenshot.isDone()))
        QApplication::exec();
    if (options.screenshot.isEmpty())
        return 0;
    if (!screenshot.isDone())
        report(tr("a janela fechou antes da captura da imagem."));
    return screenshot.succeeded() ? 0 : 1;
}

int run(const orvexhost::Options& options) {
    // The module is loaded first, so that a module that cannot be loaded
    // leaves the database untouched.
    orvexhost::Module module(options.module);
    QSqlDatabase db = openDatabase(options);
    if (!orvexhost::writeSessionParameters(db, options.language, options.company))
        report(orvexhost::readOnlyNotice());
    module.dbSync(QByteArray(connectionName));
    const int code = showWindow(module, options);
    module.libExit();
    return code;
}

} // namespace

int main(int argc, char** argv) {
    if (!choosePlatform(argc, argv))
        return reportNoDisplay(argc, argv);
    orvexhost::quietConsole();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvex-host"));

    // The language comes first: the help, the options' errors and the
    // start-up messages are worded in it.
    orvexhost::Translations translation;
    orvexhost::Options options;
    try {
        translation = orvexhost::installTranslation(
            orvexhost::languageOfArguments(QApplication::arguments()));
        options = orvexhost::parseOptions(QApplication::arguments());
    } catch (const orvexhost::HostError& error) {
        report(error.message());
        return 2;
    }
    orvexhost::hidePasswordArgument(argc, argv);

    int code = 1;
    try {
        code = run(options);
    } catch (const orvexhost::HostError& error) {
        report(error.message());
    } catch (const hostdb::Error& error) {
        report(error.message());
    } catch (const std::exception& error) {
        // Errors the module lets through, such as a failing DBSync.
        report(QString::fromLocal8Bit(error.what()));
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(connectionName));
    return code;
}
