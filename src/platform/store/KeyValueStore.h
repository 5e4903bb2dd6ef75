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
// - A file that cannot be used never stops the game, and what happens depends on why:
//   * damaged (SQLite says it is not a database or is corrupt, it fails its integrity check,
//     it is a folder or other non-file, or it is a database that is not a store): it is moved
//     aside (kept for inspection, renamed with a timestamp, its -wal/-shm with it), the store
//     starts from defaults and an error goes to the log;
//   * unavailable for now (a full disk, a read-only file or folder, too many open files, an
//     I/O error, a lock held by another program): the file is left exactly where and as it
//     is. Its values are read without writing if that works (else the defaults are used), the
//     store runs from memory and writes nothing this session, and notSavedReason() says why
//     (the engine shows the player a notice). Moving such a file aside would make the next
//     start, with the trouble gone, begin from nothing.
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
    // true when there was nothing to do, when it committed, or for a store that runs from
    // memory (which writes nothing).
    bool flush();

    // Every key, sorted; and the whole store as a JSON object (key -> number or text) for
    // dumps. Text values are whatever bytes were stored: dump with an error handler
    // (json::error_handler_t::replace) if they may not be valid UTF-8.
    std::vector<std::string> keys() const;
    nlohmann::json toJson() const;

    // The file behind the store; empty for an in-memory store.
    const std::filesystem::path& path() const { return path_; }
    // Whether flushes reach the file.
    bool persistent() const { return db_ != nullptr; }
    // Why the changes of this session cannot be saved: set when a file was asked for but the
    // store runs from memory (the file is unavailable, or no file could be made); else empty.
    const std::string& notSavedReason() const { return notSaved_; }
    // Where a damaged file was moved at open; empty when nothing was moved.
    const std::filesystem::path& movedAsidePath() const { return movedAside_; }
    // Writes and deletions waiting for the next flush.
    std::size_t pendingCount() const { return pending_.size() + (clearAll_ ? 1 : 0); }

    // The process-wide store the game uses. open() flushes and replaces the open one (the
    // engine opens <dataDir>/store.db); close() flushes it and falls back to memory. While
    // the process-wide store cannot save (at open, or a flush refused), it sets the system
    // notice "store" that the player sees. The
    // reference stays valid across open()/close(): they reopen the same object in place.
    // Using instance() before open() works from memory and logs a warning once.
    static KeyValueStore& instance();
    // The store's file in a data folder, and every file that belongs to it there (the file,
    // its -wal, -shm and -journal): nothing else may write over them.
    static std::filesystem::path fileIn(const std::filesystem::path& dataDir);
    static std::vector<std::filesystem::path> filesOf(const std::filesystem::path& storeFile);
    static void open(const std::filesystem::path& path);
    static void close();
    // SQLite's full integrity check of a store file, on a connection of its own (as the next
    // start would open it): "ok" for a sound file, else the first problem or why it cannot
    // be opened. Slower than the quick check every open makes; for checks after a crash.
    static std::string integrityCheck(const std::filesystem::path& storeFile);

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    using Map = std::map<std::string, Value, std::less<>>;
    // Ok: open for writing, values read. Damaged: move it aside. Unavailable: leave it be;
    // `valuesRead` says whether its values were read all the same.
    enum class OpenResult { Ok, Damaged, Unavailable };

    void openFile(const std::filesystem::path& path);
    void closeFile();
    OpenResult tryOpen(const std::filesystem::path& path, Map& loaded, bool& valuesRead, std::string& error);
    bool readWithoutWriting(const std::filesystem::path& path, Map& loaded, std::string& error);
    void runFromMemory(const std::filesystem::path& path, std::string reason);
    void closeDb();
    void moveAside(const std::filesystem::path& path);
    void set(std::string_view key, Value value);
    const Value* find(std::string_view key) const;

    std::filesystem::path path_;
    std::filesystem::path movedAside_;
    std::string notSaved_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    Map values_;
    std::set<std::string, std::less<>> pending_;  // keys written or deleted since the last flush
    bool clearAll_ = false;                       // deleteAll() since the last flush
    bool flushFailing_ = false;                   // the last flush was refused by the disk
};

}  // namespace gemhop::platform
