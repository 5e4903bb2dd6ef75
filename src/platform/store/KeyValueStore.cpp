#include "platform/store/KeyValueStore.h"

#include "platform/services/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>

namespace gemhop::platform {
namespace {

namespace fs = std::filesystem;

// The type tag stored beside each value; the numbers are part of the file format.
enum StoredType : int { TypeInt = 0, TypeFloat = 1, TypeText = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

// A statement that finalizes itself, for the one-off statements of open().
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql, int& rc) { rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

bool isBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string describe(sqlite3* db, int rc) {
    if (db) return fmt::format("{} (code {})", sqlite3_errmsg(db), sqlite3_extended_errcode(db));
    return fmt::format("{} (code {})", sqlite3_errstr(rc), rc);
}

// Runs a statement with no result rows; fills `error` on failure.
bool run(sqlite3* db, const char* sql, std::string* error, int* code = nullptr) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code) *code = rc;
    if (rc != SQLITE_OK) {
        if (error) *error = fmt::format("{}: {}", sql, describe(db, rc));
        return false;
    }
    return true;
}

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

// Floats are written to JSON through their shortest decimal form, so 0.1f dumps as 0.1 and not
// as the double nearest to the float.
nlohmann::json floatToJson(float f) {
    if (!std::isfinite(f)) return nullptr;
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    if (ec != std::errc{}) return static_cast<double>(f);
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

}  // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::filesystem::path& path) { openFile(path); }

KeyValueStore::~KeyValueStore() { closeFile(); }

// ---- reading and writing memory ----

const KeyValueStore::Value* KeyValueStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int KeyValueStore::getInt(std::string_view key, int def) const {
    const Value* v = find(key);
    if (const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr) return *i;
    return def;
}

float KeyValueStore::getFloat(std::string_view key, float def) const {
    const Value* v = find(key);
    if (const auto* f = v ? std::get_if<float>(v) : nullptr) return *f;
    return def;
}

std::string KeyValueStore::getString(std::string_view key, std::string def) const {
    const Value* v = find(key);
    if (const auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
    return def;
}

void KeyValueStore::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
        return;  // unchanged: nothing to flush
    } else {
        it->second = std::move(value);
    }
    if (db_ && !pending_.contains(key)) pending_.emplace(key);
}

void KeyValueStore::setInt(std::string_view key, int value) { set(key, static_cast<std::int32_t>(value)); }
void KeyValueStore::setFloat(std::string_view key, float value) { set(key, value); }
void KeyValueStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool KeyValueStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void KeyValueStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // After deleteAll() the key is gone from the file anyway; otherwise remember the deletion.
    if (db_ && !clearAll_ && !pending_.contains(key)) pending_.emplace(key);
}

void KeyValueStore::deleteAll() {
    values_.clear();
    pending_.clear();
    if (db_) clearAll_ = true;
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back(key);
    return out;
}

nlohmann::json KeyValueStore::toJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) out[key] = *i;
        else if (const auto* f = std::get_if<float>(&value)) out[key] = floatToJson(*f);
        else out[key] = std::get<std::string>(value);
    }
    return out;
}

// ---- the file ----

bool KeyValueStore::flush() {
    if (!db_) {
        pending_.clear();
        clearAll_ = false;
        return true;
    }
    if (pending_.empty() && !clearAll_) return true;

    std::string error;
    int code = SQLITE_OK;
    // IMMEDIATE takes the write lock up front, so a busy file fails here and not halfway.
    bool ok = run(db_, "BEGIN IMMEDIATE", &error, &code);
    if (ok && clearAll_) ok = run(db_, "DELETE FROM kv", &error, &code);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const std::string& key = *it;
        const Value* value = find(key);
        sqlite3_stmt* stmt = value ? upsert_ : erase_;
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const auto* i = std::get_if<std::int32_t>(value)) {
                sqlite3_bind_int(stmt, 2, TypeInt);
                sqlite3_bind_int(stmt, 3, *i);
            } else if (const auto* f = std::get_if<float>(value)) {
                sqlite3_bind_int(stmt, 2, TypeFloat);
                sqlite3_bind_double(stmt, 3, *f);  // SQLite keeps NaN as NULL; loading maps it back
            } else {
                const auto& s = std::get<std::string>(*value);
                sqlite3_bind_int(stmt, 2, TypeText);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        code = sqlite3_step(stmt);
        if (code != SQLITE_DONE) {
            error = fmt::format("writing key '{}': {}", key, describe(db_, code));
            ok = false;
        }
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (ok) ok = run(db_, "COMMIT", &error, &code);
    if (!ok) {
        if (!sqlite3_get_autocommit(db_)) run(db_, "ROLLBACK", nullptr);
        Log::error("Store: flush of {} failed, the changes stay in memory for the next flush: {}",
                   path_.string(), error);
        return false;
    }
    pending_.clear();
    clearAll_ = false;
    return true;
}

void KeyValueStore::closeDb() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);  // the last connection checkpoints and removes the WAL
    db_ = nullptr;
}

void KeyValueStore::closeFile() {
    flush();
    closeDb();
    path_.clear();
    pending_.clear();
    clearAll_ = false;
}

KeyValueStore::OpenResult KeyValueStore::tryOpen(const fs::path& path, Map& loaded, std::string& error) {
    loaded.clear();
    auto fail = [&](int rc, std::string message) {
        error = std::move(message);
        closeDb();
        return isBusy(rc) ? OpenResult::Busy : OpenResult::Failed;
    };

    std::error_code ec;
    auto status = fs::status(path, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status))
        return fail(SQLITE_CANTOPEN, "it is not a regular file");
    // Check the header before SQLite sees the file: opening it would reset a -wal/-shm found
    // beside a file that is not a database, and those must be kept as they were. An empty file
    // is fine (a new store whose first pages may still be in its -wal).
    if (!ec && fs::exists(status)) {
        static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with the terminating NUL
        char header[100];
        std::size_t got = 0;
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            got = std::fread(header, 1, sizeof header, f);
            std::fclose(f);
        } else {
            return fail(SQLITE_CANTOPEN, fmt::format("it cannot be read: {}", std::strerror(errno)));
        }
        if (got > 0 && (got < sizeof header || std::memcmp(header, kMagic, sizeof kMagic) != 0))
            return fail(SQLITE_NOTADB, "it is not a database file (bad header)");
    }

    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, describe(db_, rc));
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);

    // journal_mode is the first statement that reads the file: a file that is not a database
    // fails here with SQLITE_NOTADB.
    {
        Statement mode(db_, "PRAGMA journal_mode=WAL", rc);
        if (rc == SQLITE_OK) rc = sqlite3_step(mode.stmt);
        if (rc != SQLITE_ROW) return fail(rc, "PRAGMA journal_mode: " + describe(db_, rc));
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode.stmt, 0));
        if (!text || std::string_view(text) != "wal")
            Log::warning("Store: {} could not switch to WAL mode (journal mode {})", path.string(),
                         text ? text : "unknown");
    }
    // FULL: with WAL, every commit syncs the log, so a flush that returned survives power loss.
    if (!run(db_, "PRAGMA synchronous=FULL", &error, &rc)) return fail(rc, error);
    {
        Statement check(db_, "PRAGMA quick_check", rc);
        if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) return fail(rc, "PRAGMA quick_check: " + describe(db_, rc));
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (!text || std::string_view(text) != "ok") {
            std::string problem = text ? text : "no answer";
            std::replace(problem.begin(), problem.end(), '\n', ' ');
            if (problem.size() > 200) problem = problem.substr(0, 200) + "...";
            return fail(SQLITE_CORRUPT, "integrity check: " + problem);
        }
    }
    if (!run(db_, kSchema, &error, &rc)) return fail(rc, error);

    {
        Statement select(db_, "SELECT key, type, value FROM kv", rc);
        if (rc != SQLITE_OK) return fail(rc, "reading the values: " + describe(db_, rc));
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
        if (rc != SQLITE_DONE) return fail(rc, "reading the values: " + describe(db_, rc));
        if (skipped > 0)
            Log::warning("Store: {} has {} value(s) of an unknown type or out of range; they read as absent",
                         path.string(), skipped);
    }

    rc = sqlite3_prepare_v3(db_, "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "DELETE FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "preparing the writes: " + describe(db_, rc));

    // A write-protected file opens read-only: its values are good but no flush could keep new ones.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file is read-only";
        closeDb();
        return OpenResult::ReadOnly;
    }
    return OpenResult::Ok;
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

void KeyValueStore::openFile(const fs::path& path) {
    closeFile();
    values_.clear();
    movedAside_.clear();
    path_ = path;

    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    Map loaded;
    std::string error;
    OpenResult result = tryOpen(path, loaded, error);
    if (result == OpenResult::Ok) {
        values_ = std::move(loaded);
        return;
    }
    if (result == OpenResult::Busy) {
        // Another program holds the file: it is not broken, so leave it where it is.
        Log::error("Store: {} is in use by another program ({}); running from memory, nothing will be saved",
                   path.string(), error);
        path_.clear();
        return;
    }

    bool salvaged = result == OpenResult::ReadOnly;
    moveAside(path);
    Log::error("Store: {} cannot be used ({}); it was moved aside to {} and {}", path.string(), error,
               movedAside_.empty() ? std::string("nowhere") : movedAside_.string(),
               salvaged ? "its values are carried over to a fresh file" : "the game starts from defaults");
    if (salvaged) values_ = std::move(loaded);

    Map fresh;
    result = tryOpen(path, fresh, error);
    if (result != OpenResult::Ok) {
        Log::error("Store: no fresh store file could be made at {} ({}); running from memory, nothing will be saved",
                   path.string(), error);
        closeDb();
        path_.clear();
        return;
    }
    for (auto& [key, value] : fresh) values_.try_emplace(key, std::move(value));
    if (salvaged) {
        for (const auto& [key, value] : values_) pending_.insert(key);
        flush();
    }
}

// ---- the process-wide store ----

namespace {

struct Holder {
    // The first member touches the log so that its hub is built first and therefore outlives
    // this holder: the store's last flush at exit may still log.
    int touchLog = (Log::removeListener(0), 0);
    KeyValueStore store;
    bool opened = false;
    bool warned = false;
};

Holder& holder() {
    static Holder h;
    return h;
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
    Holder& h = holder();
    if (!h.opened && !h.warned) {
        h.warned = true;
        Log::warning("Store: used before it was opened; values live in memory only until the store is opened");
    }
    return h.store;
}

void KeyValueStore::open(const fs::path& path) {
    Holder& h = holder();
    h.store.openFile(path);
    h.opened = true;
}

void KeyValueStore::close() {
    Holder& h = holder();
    h.store.closeFile();
    h.store.values_.clear();
    h.opened = false;
}

}  // namespace gemhop::platform
