#pragma once

namespace db {

class Database;

// The libpq that Qt's PostgreSQL driver has loaded, resolved at run time,
// so that libpq's headers stay out of the build; for what the driver
// cannot tell (the session's state) or cannot do fast (COPY, binary
// parameters). A function the library lacks stays null.
struct LibPq {
    using Status = int (*)(const void*);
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
    using ConsumeInput = int (*)(void*);
    using ErrorField = char* (*)(const void*, int);
    Status transactionStatus = nullptr;
    Status status = nullptr;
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
    ConsumeInput consumeInput = nullptr;
    ErrorField resultErrorField = nullptr;

    // Whether the calls for statements and COPY are all there.
    bool complete() const;
    static const LibPq& instance();
    // The connection's PGconn, or null when it is not PostgreSQL's.
    static void* connection(Database& database);

    // ExecStatusType values.
    static constexpr int CommandOk = 1;
    static constexpr int TuplesOk = 2;
    static constexpr int CopyIn = 4;
    // PGTransactionStatusType and ConnStatusType values.
    static constexpr int TransactionActive = 2;
    static constexpr int TransactionFailed = 3;
    static constexpr int ConnectionBad = 1;
    static constexpr int CommandInProgress = 1;
    static constexpr int SqlStateField = 'C'; // PG_DIAG_SQLSTATE

private:
    LibPq();
};

} // namespace db
