#pragma once
// The persisted key-value store: integer, float and text values by key, kept in memory and
// written to one SQLite file by flush().
//
// Why it looks like this:
// - Reads come from memory so the game can read progress every frame for free; writes change
//   memory at once and are only remembered as pending until flush(), which commits all of them
//   (and every deletion) in ONE transaction. The game flushes after each important change
//   (gems, unlocks, stars), so a flush must be cheap and must be durable once it returns:
//   the file is in WAL mode with synchronous=FULL, so a returned flush survives a crash or a
//   power loss and an interrupted one leaves the previous state, never a corrupt file.
// - Each key holds one value. The last write wins whatever its type; reading a key with
//   another type than it was stored with returns the caller's default.
// - A file that cannot be opened or is corrupt never stops the game: it is moved aside (kept
//   for inspection, renamed with a timestamp, its -wal/-shm with it), the store starts from
//   defaults and an error goes to the log. A write-protected file is moved aside the same way
//   but its values are carried over to the fresh file; a file that another program keeps locked
//   is not broken and is left alone (the store then runs from memory, with an error logged).
// - Not thread-safe: the game uses it from the main loop only.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace gemhop::platform {

class KeyValueStore {
public:
    // An in-memory store that never touches disk (what instance() falls back to before open()).
    KeyValueStore();
    // Opens (or creates) the store file at `path`, creating its folder if needed.
    explicit KeyValueStore(const std::filesystem::path& path);
    // Flushes pending writes: a normal exit keeps everything.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0) const;
    std::string getString(std::string_view key, std::string def = "") const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Commits every pending write and deletion in one transaction. Returns false when the
    // disk refused it (the error is logged and the changes stay pending for the next flush);
    // true when there was nothing to do, when it committed, or for an in-memory store.
    bool flush();

    // Every key, sorted; and the whole store as a JSON object (key -> number or text) for
    // dumps. Text values are whatever bytes were stored: dump with an error handler
    // (json::error_handler_t::replace) if they may not be valid UTF-8.
    std::vector<std::string> keys() const;
    nlohmann::json toJson() const;

    // The file behind the store; empty for an in-memory store (also after a failed open that
    // could not even start a fresh file, in which case the store runs from memory only).
    const std::filesystem::path& path() const { return path_; }
    bool persistent() const { return db_ != nullptr; }
    // Where a corrupt or unreadable file was moved at open; empty when nothing was moved.
    const std::filesystem::path& movedAsidePath() const { return movedAside_; }
    // Writes and deletions waiting for the next flush.
    std::size_t pendingCount() const { return pending_.size() + (clearAll_ ? 1 : 0); }

    // The process-wide store the game uses. open() flushes and replaces the open one (the
    // engine opens <dataDir>/store.db); close() flushes it and falls back to memory. The
    // reference stays valid across open()/close(): they reopen the same object in place.
    // Using instance() before open() works from memory and logs a warning once.
    static KeyValueStore& instance();
    static void open(const std::filesystem::path& path);
    static void close();

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    using Map = std::map<std::string, Value, std::less<>>;
    enum class OpenResult { Ok, Busy, ReadOnly, Failed };

    void openFile(const std::filesystem::path& path);
    void closeFile();
    OpenResult tryOpen(const std::filesystem::path& path, Map& loaded, std::string& error);
    void closeDb();
    void moveAside(const std::filesystem::path& path);
    void set(std::string_view key, Value value);
    const Value* find(std::string_view key) const;

    std::filesystem::path path_;
    std::filesystem::path movedAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    Map values_;
    std::set<std::string, std::less<>> pending_;  // keys written or deleted since the last flush
    bool clearAll_ = false;                       // deleteAll() since the last flush
};

}  // namespace gemhop::platform
