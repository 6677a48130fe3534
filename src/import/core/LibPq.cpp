#include "import/core/LibPq.h"

#include "db/Database.h"

#include <QSqlDriver>

#include <dlfcn.h>

namespace importcore {

namespace {

template <typename F> void resolve(void* library, F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(library, name));
}

} // namespace

LibPq::LibPq() {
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
    dlclose(library);
}

bool LibPq::complete() const {
    return exec && execParams && resultStatus && clear && putCopyData && putCopyEnd && getResult &&
           errorMessage;
}

void* LibPq::connection(db::Database& database) {
    const QVariant handle = database.connection().driver()->handle();
    if (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0)
        return nullptr;
    return *static_cast<void* const*>(handle.constData());
}

const LibPq& LibPq::instance() {
    static const LibPq pq;
    return pq;
}

} // namespace importcore
