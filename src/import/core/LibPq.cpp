/*
 * Finds libpq's functions by name in the copy already in the process, and takes the raw connection
 * handle out of Qt's driver. The first instance() call fills the table for good, so the PostgreSQL
 * driver must be loaded before it.
 */
#include "import/core/LibPq.h"

#include "db/Database.h"

#include <QSqlDriver>

#include <dlfcn.h>

namespace importcore {

namespace {

void* driverHandle(db::Database& database, std::initializer_list<const char*> typeNames) {
    const QVariant handle = database.connection().driver()->handle();
    for (const char* name : typeNames) {
        // The variant holds the pointer itself, so constData() is a pointer to it; the cast is
        // unchecked, hence the name test.
        if (qstrcmp(handle.typeName(), name) == 0)
            return *static_cast<void* const*>(handle.constData());
    }
    return nullptr;
}

template <typename F> void resolve(void* library, F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(library, name));
}

} // namespace

LibPq::LibPq() {
    // RTLD_NOLOAD loads nothing: without libpq in the process every pointer stays null and
    // complete() is false.
    void* library = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    resolve(library, exec, "PQexec");
    resolve(library, execParams, "PQexecParams");
    resolve(library, resultStatus, "PQresultStatus");
    resolve(library, clear, "PQclear");
    resolve(library, putCopyData, "PQputCopyData");
    resolve(library, putCopyEnd, "PQputCopyEnd");
    resolve(library, getResult, "PQgetResult");
    resolve(library, errorMessage, "PQerrorMessage");
    resolve(library, ntuples, "PQntuples");
    resolve(library, getvalue, "PQgetvalue");
    resolve(library, getisnull, "PQgetisnull");
    resolve(library, getlength, "PQgetlength");
    // Gives back only the reference dlopen added; the earlier loader's keeps the pointers valid.
    dlclose(library);
}

bool LibPq::complete() const {
    return exec && execParams && resultStatus && clear && putCopyData && putCopyEnd && getResult &&
           errorMessage && ntuples && getvalue && getisnull && getlength;
}

void* LibPq::connection(db::Database& database) {
    return driverHandle(database, {"PGconn*", "pg_conn*"});
}

sqlite3* sqliteConnection(db::Database& database) {
    return static_cast<sqlite3*>(driverHandle(database, {"sqlite3*"}));
}

const LibPq& LibPq::instance() {
    static const LibPq pq;
    return pq;
}

} // namespace importcore
