// Holds an exclusive lock on an SQLite file until its standard input ends:
// another process in the way of the tests' openings. Given a number of
// milliseconds, it holds the file's write lock instead, as a writer in the
// middle of its transaction does, and commits after that long.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3)
        return 2;
    const bool writer = argc == 3;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_busy_timeout(db, 5000) != SQLITE_OK ||
        sqlite3_exec(db, writer ? "begin immediate" : "begin exclusive", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    if (writer) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
        if (sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    }
    while (std::getchar() != EOF) {
    }
    sqlite3_close(db);
    return 0;
}
