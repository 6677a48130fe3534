#pragma once

#include <QSqlDatabase>
#include <QStringList>

// Closes and forgets the named Qt connections a test fixture opened; empty
// names are skipped.
inline void removeConnections(const QStringList& names) {
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}
