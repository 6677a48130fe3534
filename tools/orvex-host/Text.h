#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdio>

namespace orvexhost {

// The host's command line and start-up messages, translated under one
// context; the Portuguese text is the source.
inline QString tr(const char* text) {
    return QCoreApplication::translate("orvex-host", text);
}

// A message for the user on standard error, named after the program.
inline void report(const QString& message) {
    std::fprintf(stderr, "orvex-host: %s\n", qPrintable(message));
}

} // namespace orvexhost
