#pragma once

#include <QString>
#include <QStringList>

namespace orvexhost {

struct Options {
    QString database; // connection text as given, or the demo database
    int language = 1; // 1 Portuguese, 2 Spanish, 3 English
    int company = 1;  // the session's default company
    bool modeless = false;
    bool createDemo = false;
    bool resetDemo = false; // make the demo database again (implies createDemo)
    QString screenshot;     // PNG to save once the window has painted
    QString module;         // path of libconciliacao.so
    // The window shown: the main window (empty), "extrato" or "conciliacao".
    QString window;
    // Typed into the window's account field once it shows (a demo aid).
    QString account;
    // The statement list's period starts this many days back; -1 keeps the
    // window's own.
    int sinceDays = -1;
};

// The default database when --db is absent.
QString defaultDatabase();
// The module beside the executable, else the one of the build tree.
QString defaultModule();

// Parses the command line; throws HostError with the user's message on bad
// input. --help and --version print and exit as usual.
Options parseOptions(const QStringList& arguments);

} // namespace orvexhost
