/*
 * Serves reads and writes from a map in memory and carries the changes to SQLite in batches. set()
 * and deleteKey() record which keys changed, not the values; flush() then looks each key up again
 * and writes what it finds, or deletes the row when the key is gone. deleteAll() is remembered as
 * one flag instead of a list of keys. The process-wide store sits in a holder beside its opened
 * and warned flags, and it alone shows the player a notice when saving fails.
 */
#include "platform/store/KeyValueStore.h"

#include "platform/services/Log.h"
#include "platform/services/SystemNotice.h"
#include "platform/store/StoreSql.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace gemhop::platform {

using namespace storesql;

namespace {

namespace fs = std::filesystem;

// What the player is told while progress cannot be saved (the engine draws system notices).
constexpr const char* kNoticeSource = "store";
constexpr const char* kCannotSaveSession = "Progress cannot be saved this session";
constexpr const char* kCannotSaveNow = "Progress cannot be saved right now";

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

// Floats are written to JSON through their shortest decimal form, so 0.1f dumps as 0.1 and not
// as the double nearest to the float.
nlohmann::json floatToJson(float f) {
    // JSON has no NaN or infinity, so those become null.
    if (!std::isfinite(f)) return nullptr;
    char buffer[64];
    // to_chars writes no terminating zero and strtod needs one, so it is added at `end`; the
    // shortest form of a float leaves room for it in 64 characters.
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
    // Types are not converted: a key stored as the float 2.0 gives `def` here.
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
    // Without a file nothing is remembered for a flush. The contains() test spares building a
    // string for a key already waiting.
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
    // Changes made before this point no longer matter, since the flag empties the table first;
    // writes made afterwards join pending_ again and are kept.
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
    // The wipe must come before the pending writes, or it would delete values set after
    // deleteAll().
    if (ok && clearAll_) ok = run(db_, "DELETE FROM kv", &error, &code);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const std::string& key = *it;
        // The value is looked up now, so a key set to 1 and then to 2 is written once, as 2.
        const Value* value = find(key);
        sqlite3_stmt* stmt = value ? upsert_ : erase_;
        // SQLITE_STATIC makes SQLite use these bytes without copying them; they stay put because
        // neither container changes before the bindings are cleared.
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
        // Runs after a failed step too, so the statement keeps no pointers to the key and text and
        // is ready for the next flush.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (ok) ok = run(db_, "COMMIT", &error, &code);
    if (!ok) {
        // SQLite rolls back by itself after some errors, and a failed BEGIN starts nothing; in
        // both cases autocommit is on and a ROLLBACK would only fail.
        if (!sqlite3_get_autocommit(db_)) run(db_, "ROLLBACK", nullptr);
        Log::error("Store: flush of {} failed, the changes stay in memory for the next flush: {}",
                   path_.string(), error);
        flushFailing_ = true;
        if (this == &holder().store) SystemNotice::set(kNoticeSource, kCannotSaveNow);
        return false;
    }
    // Forgotten only once COMMIT has succeeded; after a failure the next flush repeats the whole
    // batch.
    pending_.clear();
    clearAll_ = false;
    if (flushFailing_) {
        flushFailing_ = false;
        if (this == &holder().store) SystemNotice::clear(kNoticeSource);
    }
    return true;
}

void KeyValueStore::closeDb() {
    // Statements are finalized before their connection is closed; finalizing null does nothing, so
    // this can also run for a store without a file.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);  // the last connection checkpoints and removes the WAL
    db_ = nullptr;
}

void KeyValueStore::closeFile() {
    // Comes first because it needs the connection and its statements. Whatever a failed flush left
    // pending is dropped below, while values_ is left alone.
    flush();
    closeDb();
    path_.clear();
    notSaved_.clear();
    pending_.clear();
    clearAll_ = false;
    flushFailing_ = false;
}

// ---- the process-wide store ----

KeyValueStore& KeyValueStore::instance() {
    Holder& h = holder();
    if (!h.opened && !h.warned) {
        h.warned = true;
        Log::warning("Store: used before it was opened; values live in memory only until the store is opened");
    }
    return h.store;
}

fs::path KeyValueStore::fileIn(const fs::path& dataDir) { return dataDir / "store.db"; }

std::vector<fs::path> KeyValueStore::filesOf(const fs::path& storeFile) {
    std::vector<fs::path> files{storeFile};
    // The suffix extends the file name itself, giving "store.db-wal" beside "store.db".
    for (const char* suffix : {"-wal", "-shm", "-journal"}) files.push_back(storeFile.string() + suffix);
    return files;
}

void KeyValueStore::open(const fs::path& path) {
    Holder& h = holder();
    h.store.openFile(path);
    h.opened = true;
    if (h.store.notSavedReason().empty()) SystemNotice::clear(kNoticeSource);
    else SystemNotice::set(kNoticeSource, kCannotSaveSession);
}

void KeyValueStore::close() {
    Holder& h = holder();
    h.store.closeFile();
    // Cleared directly and after the file is closed, so no deletion is recorded and the file keeps
    // its values.
    h.store.values_.clear();
    h.opened = false;
    SystemNotice::clear(kNoticeSource);
}

}  // namespace gemhop::platform
