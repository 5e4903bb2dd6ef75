// Opening the store's file: telling a damaged file (moved aside) from one that is only
// unavailable for now (left alone, read without writing if possible).
#include "platform/store/KeyValueStore.h"

#include "platform/services/Log.h"
#include "platform/store/StoreSql.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

namespace gemhop::platform {

using namespace storesql;

namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    fs::path p = path;
    p += std::string(suffix);
    return p;
}

bool existsNoFollow(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// A file beside the store that holds something (a log of commits, a rollback journal).
bool hasContent(const fs::path& p) {
    std::error_code ec;
    auto size = fs::file_size(p, ec);
    return !ec && size > 0;
}

// A file: URI for sqlite3_open_v2, with everything but plain path characters escaped.
std::string fileUri(const fs::path& path, std::string_view query) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    std::string out = "file:";
    for (unsigned char c : (ec ? path : absolute).string()) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     std::strchr("/-._~", c) != nullptr;
        if (plain) out += static_cast<char>(c);
        else out += fmt::format("%{:02X}", c);
    }
    out += '?';
    out += query;
    return out;
}

// Reads every row of the kv table into `loaded`. Rows of an unknown type or out of range are
// skipped with a warning.
template <class Map>
int readValues(sqlite3* db, const fs::path& path, Map& loaded, std::string& error) {
    int rc = SQLITE_OK;
    Statement select(db, "SELECT key, type, value FROM kv", rc);
    if (rc != SQLITE_OK) {
        error = "reading the values: " + describe(db, rc);
        return rc;
    }
    int skipped = 0;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        sqlite3_stmt* s = select.stmt;
        auto* k = static_cast<const char*>(sqlite3_column_blob(s, 0));
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        int type = sqlite3_column_int(s, 1);
        int valueType = sqlite3_column_type(s, 2);
        if (type == TypeInt && valueType == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(s, 2);
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
                ++skipped;
                continue;
            }
            loaded[std::move(key)] = static_cast<std::int32_t>(v);
        } else if (type == TypeFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
            loaded[std::move(key)] = static_cast<float>(sqlite3_column_double(s, 2));
        } else if (type == TypeFloat && valueType == SQLITE_NULL) {
            loaded[std::move(key)] = std::numeric_limits<float>::quiet_NaN();
        } else if (type == TypeText && (valueType == SQLITE_TEXT || valueType == SQLITE_BLOB)) {
            auto* v = static_cast<const char*>(sqlite3_column_blob(s, 2));
            loaded[std::move(key)] = std::string(v ? v : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
        } else {
            ++skipped;
        }
    }
    if (rc != SQLITE_DONE) {
        error = "reading the values: " + describe(db, rc);
        return rc;
    }
    if (skipped > 0)
        Log::warning("Store: {} has {} value(s) of an unknown type or out of range; they read as absent",
                     path.string(), skipped);
    return SQLITE_OK;
}

}  // namespace

KeyValueStore::OpenResult KeyValueStore::tryOpen(const fs::path& path, Map& loaded, bool& valuesRead,
                                                 std::string& error) {
    loaded.clear();
    valuesRead = false;
    auto fail = [&](OpenResult kind, std::string message) {
        error = std::move(message);
        closeDb();
        loaded.clear();
        return kind;
    };
    auto failWith = [&](int rc, std::string message) {
        return fail(isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable, std::move(message));
    };

    std::error_code ec;
    auto status = fs::status(path, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status))
        return fail(OpenResult::Damaged, "it is not a regular file");
    // Check the header before SQLite sees the file: opening it would reset a -wal/-shm found
    // beside a file that is not a database, and those must be kept as they were. An empty file
    // is fine (a new store whose first pages may still be in its -wal).
    if (!ec && fs::exists(status)) {
        static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with the terminating NUL
        char header[100];
        std::size_t got = 0;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return fail(OpenResult::Unavailable, fmt::format("it cannot be opened: {}", std::strerror(errno)));
        got = std::fread(header, 1, sizeof header, f);
        bool readError = std::ferror(f) != 0;
        int readErrno = errno;
        std::fclose(f);
        if (readError) return fail(OpenResult::Unavailable, fmt::format("it cannot be read: {}", std::strerror(readErrno)));
        if (got > 0 && (got < sizeof header || std::memcmp(header, kMagic, sizeof kMagic) != 0))
            return fail(OpenResult::Damaged, "it is not a database file (bad header)");
    }

    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failWith(rc, describe(db_, rc));
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);

    // journal_mode is the first statement that reads the file: a file that is not a database
    // fails here with SQLITE_NOTADB. On a read-only file still in rollback-journal mode the
    // switch itself fails (SQLITE_READONLY): the file is fine, only not writable.
    {
        Statement mode(db_, "PRAGMA journal_mode=WAL", rc);
        if (rc == SQLITE_OK) rc = sqlite3_step(mode.stmt);
        if (rc != SQLITE_ROW) return failWith(rc, "PRAGMA journal_mode: " + describe(db_, rc));
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode.stmt, 0));
        if (!text || std::string_view(text) != "wal")
            Log::warning("Store: {} could not switch to WAL mode (journal mode {})", path.string(),
                         text ? text : "unknown");
    }
    // FULL: with WAL, every commit syncs the log, so a flush that returned survives power loss.
    if (!run(db_, "PRAGMA synchronous=FULL", &error, &rc)) return failWith(rc, error);
    {
        std::string problem;
        if (!runCheck(db_, "PRAGMA quick_check", problem, rc))
            return failWith(rc, "PRAGMA quick_check: " + describe(db_, rc));
        if (problem != "ok") {
            std::replace(problem.begin(), problem.end(), '\n', ' ');
            if (problem.size() > 200) problem = problem.substr(0, 200) + "...";
            return fail(OpenResult::Damaged, "integrity check: " + problem);
        }
    }
    // A read-only file already in WAL mode opens, reads and fails only here when the table is
    // missing; when it exists, the read-only check below catches it.
    if (!run(db_, kSchema, &error, &rc)) return failWith(rc, error);

    // A plain SQL error now means the file is a sound database, but not one of ours (a table kv
    // of other columns): it is kept aside like a damaged one, since no store can run on it.
    auto notOurs = [&](int code, std::string message) {
        if ((code & 0xff) == SQLITE_ERROR) return fail(OpenResult::Damaged, "it is not a store: " + message);
        return failWith(code, std::move(message));
    };
    rc = readValues(db_, path, loaded, error);
    if (rc != SQLITE_OK) return notOurs(rc, error);

    rc = sqlite3_prepare_v3(db_, "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "DELETE FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr);
    if (rc != SQLITE_OK) return notOurs(rc, "preparing the writes: " + describe(db_, rc));

    // A write-protected file opens read-only: its values are good but no flush could keep new ones.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file is read-only";
        closeDb();
        valuesRead = true;
        return OpenResult::Unavailable;
    }
    valuesRead = true;
    return OpenResult::Ok;
}

// For a file that cannot be opened for writing: its values, read through a read-only
// connection, or failing that as an immutable file. That needs no -shm (a read-only folder
// cannot have one made) but takes no lock and would miss commits still in a -wal or a
// journal, so it is used only when there are none and no other program holds the file.
bool KeyValueStore::readWithoutWriting(const fs::path& path, Map& loaded, std::string& error) {
    loaded.clear();
    bool logPending = hasContent(withSuffix(path, "-wal")) || hasContent(withSuffix(path, "-journal"));
    int rc = SQLITE_OK;
    for (std::string_view query : {"mode=ro", "immutable=1"}) {
        if (query == "immutable=1" && (logPending || (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)) break;
        sqlite3* db = nullptr;
        rc = sqlite3_open_v2(fileUri(path, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_busy_timeout(db, 200);
            rc = readValues(db, path, loaded, error);
        } else {
            error = describe(db, rc);
        }
        sqlite3_close_v2(db);
        if (rc == SQLITE_OK) return true;
        loaded.clear();
    }
    return false;
}

void KeyValueStore::moveAside(const fs::path& path) {
    if (!existsNoFollow(path) && !existsNoFollow(withSuffix(path, "-wal"))) return;
    std::string base = ".corrupt-" + timestamp();
    fs::path target = withSuffix(path, base);
    for (int n = 1; existsNoFollow(target) || existsNoFollow(withSuffix(target, "-wal")) ||
                    existsNoFollow(withSuffix(target, "-shm"));
         ++n)
        target = withSuffix(path, base + "-" + std::to_string(n));

    std::error_code ec;
    if (existsNoFollow(path)) {
        fs::rename(path, target, ec);
        if (ec) {
            Log::error("Store: could not move {} aside to {}: {}", path.string(), target.string(), ec.message());
            return;
        }
        movedAside_ = target;
    }
    // The log and the shared-memory index belong to the file they came with: move them along so
    // they are not replayed into the fresh store and the set stays readable together.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path from = withSuffix(path, suffix);
        if (!existsNoFollow(from)) continue;
        fs::rename(from, withSuffix(target, suffix), ec);
        if (ec) Log::error("Store: could not move {} aside: {}", from.string(), ec.message());
    }
    if (movedAside_.empty()) movedAside_ = target;
}

void KeyValueStore::runFromMemory(const fs::path& path, std::string reason) {
    closeDb();
    path_ = path;
    pending_.clear();
    clearAll_ = false;
    notSaved_ = std::move(reason);
}

void KeyValueStore::openFile(const fs::path& path) {
    closeFile();
    values_.clear();
    movedAside_.clear();
    notSaved_.clear();
    path_ = path;

    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    Map loaded;
    bool valuesRead = false;
    std::string error;
    OpenResult result = tryOpen(path, loaded, valuesRead, error);
    if (result == OpenResult::Ok) {
        values_ = std::move(loaded);
        return;
    }
    if (result == OpenResult::Unavailable) {
        // Not the file's fault: keep it as it is for the next start, and run from its values.
        std::string readError;
        bool exists = existsNoFollow(path);
        if (!valuesRead && exists) valuesRead = readWithoutWriting(path, loaded, readError);
        values_ = std::move(loaded);
        std::string values = !exists     ? "there are no saved values yet"
                             : valuesRead ? "its values are used from memory"
                                          : "its values cannot be read either (" + readError + "), so the game starts from defaults";
        Log::error("Store: {} cannot be written now ({}); it is left as it is, {}, and nothing will be saved this session",
                   path.string(), error, values);
        runFromMemory(path, error);
        return;
    }

    moveAside(path);
    Log::error("Store: {} cannot be used ({}); it was moved aside to {} and the game starts from defaults",
               path.string(), error, movedAside_.empty() ? std::string("nowhere") : movedAside_.string());

    Map fresh;
    result = tryOpen(path, fresh, valuesRead, error);
    if (result != OpenResult::Ok) {
        Log::error("Store: no fresh store file could be made at {} ({}); running from memory, nothing will be saved",
                   path.string(), error);
        runFromMemory(path, "no fresh store file could be made: " + error);
        return;
    }
    values_ = std::move(fresh);
}

std::string KeyValueStore::integrityCheck(const fs::path& storeFile) {
    sqlite3* db = nullptr;
    std::string answer;
    int rc = sqlite3_open_v2(storeFile.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) answer = "cannot open: " + describe(db, rc);
    else if (!runCheck(db, "PRAGMA integrity_check", answer, rc)) answer = describe(db, rc);
    sqlite3_close_v2(db);
    return answer;
}

}  // namespace gemhop::platform
