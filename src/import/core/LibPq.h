#pragma once

struct sqlite3;

namespace db {
class Database;
}

namespace importcore {

// The libpq that Qt's PostgreSQL driver has loaded, resolved at run time
// as the database layer does, so that libpq's headers stay out of the
// build; for what the driver cannot do fast (COPY, binary parameters).
struct LibPq {
    using Exec = void* (*)(void*, const char*);
    using ExecParams = void* (*)(void*, const char*, int, const unsigned*, const char* const*,
                                 const int*, const int*, int);
    using ResultStatus = int (*)(const void*);
    using Clear = void (*)(void*);
    using PutCopyData = int (*)(void*, const char*, int);
    using PutCopyEnd = int (*)(void*, const char*);
    using GetResult = void* (*)(void*);
    using ErrorMessage = char* (*)(const void*);
    using Count = int (*)(const void*);
    using GetValue = char* (*)(const void*, int, int);
    using GetCell = int (*)(const void*, int, int);
    Exec exec = nullptr;
    ExecParams execParams = nullptr;
    ResultStatus resultStatus = nullptr;
    Clear clear = nullptr;
    PutCopyData putCopyData = nullptr;
    PutCopyEnd putCopyEnd = nullptr;
    GetResult getResult = nullptr;
    ErrorMessage errorMessage = nullptr;
    Count ntuples = nullptr;
    GetValue getvalue = nullptr;
    GetCell getisnull = nullptr;
    GetCell getlength = nullptr;

    bool complete() const;
    static const LibPq& instance();
    // The connection's PGconn, or null when it is not PostgreSQL's.
    static void* connection(db::Database& database);

    // ExecStatusType values.
    static constexpr int CommandOk = 1;
    static constexpr int TuplesOk = 2;
    static constexpr int CopyIn = 4;

private:
    LibPq();
};

// The connection's sqlite3 handle, or null when it is not SQLite's.
sqlite3* sqliteConnection(db::Database& database);

} // namespace importcore
