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

// Runs one of SQLite's checks ("PRAGMA quick_check" or "PRAGMA integrity_check") on an open
// file. Returns true when it ran; `answer` is then its first line: "ok" for a sound file,
// else the first problem found. When it could not run, `rc` says why.
inline bool runCheck(sqlite3* db, const char* pragma, std::string& answer, int& rc) {
    Statement check(db, pragma, rc);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) return false;
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    answer = text ? text : "no answer";
    rc = SQLITE_OK;
    return true;
}

// Only these say the file's bytes are bad. Everything else (a full disk, no permission, too
// many open files, an I/O error, a lock) is about the moment, not the file.
inline bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

}  // namespace gemhop::platform::storesql
