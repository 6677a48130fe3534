/*
 * Looks up libpq's functions by name in the copy already loaded into the process and keeps the
 * pointers in one shared object. The lookup runs once, at the first call of instance(), so the
 * driver must have loaded libpq by then.
 */
#include "db/LibPq.h"

#include "db/Database.h"
#include "db/NativeHandle.h"

#include <dlfcn.h>

namespace db {

namespace {

template <typename F> void resolve(void* library, F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(library, name));
}

} // namespace

LibPq::LibPq() {
    // RTLD_NOLOAD never loads the library: without a loaded copy the handle is null and the
    // pointers stay null.
    void* library = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    resolve(library, transactionStatus, "PQtransactionStatus");
    resolve(library, status, "PQstatus");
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
    resolve(library, consumeInput, "PQconsumeInput");
    resolve(library, resultErrorField, "PQresultErrorField");
    dlclose(library);
}

bool LibPq::complete() const {
    // The status, consumeInput and resultErrorField pointers are not covered, so their users test
    // them separately.
    return exec && execParams && resultStatus && clear && putCopyData && putCopyEnd && getResult &&
           errorMessage && ntuples && getvalue && getisnull && getlength;
}

void* LibPq::connection(Database& database) {
    return postgresConnection(database.connection());
}

const LibPq& LibPq::instance() {
    static const LibPq pq;
    return pq;
}

} // namespace db
