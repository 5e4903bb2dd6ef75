#pragma once
// Small SQLite helpers shared by the store's files: a statement that finalizes itself, error
// texts, one-off statements, and which failures mean the file itself is damaged.
#include <fmt/format.h>
#include <sqlite3.h>

#include <string>

namespace gemhop::platform::storesql {

// The type tag stored beside each value; the numbers are part of the file format.
enum StoredType : int { TypeInt = 0, TypeFloat = 1, TypeText = 2 };

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql, int& rc) { rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

inline std::string describe(sqlite3* db, int rc) {
    if (db) return fmt::format("{} (code {})", sqlite3_errmsg(db), sqlite3_extended_errcode(db));
    return fmt::format("{} (code {})", sqlite3_errstr(rc), rc);
}

// Runs a statement with no result rows; fills `error` on failure.
inline bool run(sqlite3* db, const char* sql, std::string* error, int* code = nullptr) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code) *code = rc;
    if (rc != SQLITE_OK) {
        if (error) *error = fmt::format("{}: {}", sql, describe(db, rc));
        return false;
    }
    return true;
}

// Only these say the file's bytes are bad. Everything else (a full disk, no permission, too
// many open files, an I/O error, a lock) is about the moment, not the file.
inline bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

}  // namespace gemhop::platform::storesql
