#include "StoreTestFiles.h"
#include "platform/store/KeyValueStore.h"

#include "platform/services/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace gemhop::platform {
namespace {

namespace fs = std::filesystem;
using namespace storetest;

// ---- values and types ----

struct TypeCase {
    const char* name;
    std::function<void(KeyValueStore&)> writes;  // what happens to key "k"
    int intRead;                                 // getInt("k", -7)
    float floatRead;                             // getFloat("k", -7.5f)
    std::string stringRead;                      // getString("k", "def")
    bool present;
};

const std::vector<TypeCase>& typeCases() {
    static const std::vector<TypeCase> cases = {
        {"absent", [](KeyValueStore&) {}, -7, -7.5f, "def", false},
        {"int", [](KeyValueStore& s) { s.setInt("k", 42); }, 42, -7.5f, "def", true},
        {"float", [](KeyValueStore& s) { s.setFloat("k", 2.25f); }, -7, 2.25f, "def", true},
        {"text", [](KeyValueStore& s) { s.setString("k", "hello"); }, -7, -7.5f, "hello", true},
        {"int zero is not absent", [](KeyValueStore& s) { s.setInt("k", 0); }, 0, -7.5f, "def", true},
        {"empty text is not absent", [](KeyValueStore& s) { s.setString("k", ""); }, -7, -7.5f, "", true},
        {"text that looks like a number", [](KeyValueStore& s) { s.setString("k", "12"); }, -7, -7.5f, "12", true},
        {"int then text: last wins", [](KeyValueStore& s) { s.setInt("k", 1); s.setString("k", "x"); }, -7, -7.5f, "x", true},
        {"text then float: last wins", [](KeyValueStore& s) { s.setString("k", "x"); s.setFloat("k", 0.5f); }, -7, 0.5f, "def", true},
        {"float then int: last wins", [](KeyValueStore& s) { s.setFloat("k", 0.5f); s.setInt("k", 3); }, 3, -7.5f, "def", true},
        {"deleted", [](KeyValueStore& s) { s.setInt("k", 3); s.deleteKey("k"); }, -7, -7.5f, "def", false},
        {"deleted then written", [](KeyValueStore& s) { s.setInt("k", 3); s.deleteKey("k"); s.setFloat("k", 1.0f); }, -7, 1.0f, "def", true},
        {"deleteAll then written", [](KeyValueStore& s) { s.setInt("k", 3); s.deleteAll(); s.setInt("k", 4); }, 4, -7.5f, "def", true},
    };
    return cases;
}

void expectCase(const KeyValueStore& s, const TypeCase& c) {
    EXPECT_EQ(s.getInt("k", -7), c.intRead);
    EXPECT_EQ(s.getFloat("k", -7.5f), c.floatRead);
    EXPECT_EQ(s.getString("k", "def"), c.stringRead);
    EXPECT_EQ(s.hasKey("k"), c.present);
}

TEST(KeyValueStore, TypeRulesInMemoryAndAfterReopen) {
    TempDir dir;
    for (const auto& c : typeCases()) {
        SCOPED_TRACE(c.name);
        fs::path file = dir.path() / (std::string(c.name) + ".db");
        {
            KeyValueStore s(file);
            // A neighbouring key that was flushed before, so every case starts from a real file.
            s.setInt("other", 1);
            s.flush();
            c.writes(s);
            expectCase(s, c);
            s.flush();
        }
        KeyValueStore reopened(file);
        expectCase(reopened, c);
        EXPECT_EQ(reopened.getInt("other", 0), c.name == std::string("deleteAll then written") ? 0 : 1);
    }
}

TEST(KeyValueStore, ValuesRoundTripExactlyThroughTheFile) {
    TempDir dir;
    const std::string nul("a\0b", 3);
    const std::string injection = "'); DROP TABLE kv; --";
    const std::string longText(100000, 'x');
    {
        KeyValueStore s(dir / "store.db");
        s.setInt("min", std::numeric_limits<int>::min());
        s.setInt("max", std::numeric_limits<int>::max());
        s.setFloat("tiny", std::numeric_limits<float>::denorm_min());
        s.setFloat("neg", -123456.789f);
        s.setFloat("inf", std::numeric_limits<float>::infinity());
        s.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s.setString("utf8", "gem \xE2\x9C\xA8 ice");
        s.setString("nul", nul);
        s.setString("long", longText);
        s.setString(injection, injection);
        s.setInt("", 5);
        ASSERT_TRUE(s.flush());
    }
    KeyValueStore s(dir / "store.db");
    EXPECT_EQ(s.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s.getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.getFloat("neg"), -123456.789f);
    EXPECT_EQ(s.getFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(s.getFloat("nan", 0)));
    EXPECT_EQ(s.getString("utf8"), "gem \xE2\x9C\xA8 ice");
    EXPECT_EQ(s.getString("nul"), nul);
    EXPECT_EQ(s.getString("long"), longText);
    EXPECT_EQ(s.getString(injection), injection);
    EXPECT_EQ(s.getInt(""), 5);
    EXPECT_EQ(s.keys().size(), 11u);
}

TEST(KeyValueStore, KeysAndJsonDump) {
    KeyValueStore s;
    s.setInt("gemsOwned", 12);
    s.setFloat("PERCENT_SHOW_START", 0.1f);
    s.setString("APP_PROMOTION", "[]");
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"APP_PROMOTION", "PERCENT_SHOW_START", "gemsOwned"}));
    EXPECT_EQ(s.toJson().dump(), R"({"APP_PROMOTION":"[]","PERCENT_SHOW_START":0.1,"gemsOwned":12})");
}

// ---- flushing ----

TEST(KeyValueStore, OnlyFlushedOrCleanlyClosedWritesReachTheFile) {
    TempDir dir;
    fs::path file = dir / "store.db";
    {
        KeyValueStore s(file);
        s.setInt("flushed", 1);
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(s.pendingCount(), 0u);
        s.setInt("unflushed", 2);
        EXPECT_EQ(s.pendingCount(), 1u);
        // A second connection sees only what was flushed.
        KeyValueStore other(file);
        EXPECT_EQ(other.getInt("flushed"), 1);
        EXPECT_FALSE(other.hasKey("unflushed"));
    }  // the destructor flushes
    KeyValueStore s(file);
    EXPECT_EQ(s.getInt("flushed"), 1);
    EXPECT_EQ(s.getInt("unflushed"), 2);
}

TEST(KeyValueStore, DeletionsPersistAfterFlush) {
    TempDir dir;
    fs::path file = dir / "store.db";
    {
        KeyValueStore s(file);
        s.setInt("a", 1);
        s.setInt("b", 2);
        s.setString("c", "3");
        s.flush();
        s.deleteKey("a");
        s.deleteKey("never-there");
        s.flush();
    }
    {
        KeyValueStore s(file);
        EXPECT_FALSE(s.hasKey("a"));
        EXPECT_EQ(s.getInt("b"), 2);
        s.deleteAll();
        s.setInt("d", 4);
        s.flush();
    }
    {
        KeyValueStore s(file);
        EXPECT_EQ(s.keys(), std::vector<std::string>{"d"});
        s.deleteAll();  // not flushed: the destructor must still carry it out
    }
    KeyValueStore s(file);
    EXPECT_TRUE(s.keys().empty());
}

TEST(KeyValueStore, AFlushThatFailsKeepsItsChangesForTheNextOne) {
    LogCapture log;
    TempDir dir;
    fs::path file = dir / "store.db";
    KeyValueStore s(file);
    s.setInt("a", 1);
    ASSERT_TRUE(s.flush());

    // Another connection holds the write lock, so the commit cannot happen.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    s.setInt("a", 2);
    s.setInt("b", 3);
    s.deleteKey("a");
    s.setInt("a", 4);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(log.count(LogType::Error), 1);
    EXPECT_EQ(s.getInt("a"), 4);  // memory is untouched
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(s.flush());
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.getInt("a"), 4);
    EXPECT_EQ(reopened.getInt("b"), 3);
}

// ---- broken files ----

struct BrokenFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void makeValidStore(const fs::path& file) {
    KeyValueStore s(file);
    for (int i = 0; i < 400; ++i) s.setString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    s.flush();
}

void truncateTo(const fs::path& file, std::uintmax_t size) { fs::resize_file(file, size); }

const std::vector<BrokenFile>& brokenFiles() {
    static const std::vector<BrokenFile> cases = {
        {"garbage bytes", [](const fs::path& f) { writeFile(f, std::string(5000, '\x5a')); }},
        {"text file", [](const fs::path& f) { writeFile(f, "gemsOwned=999999\n"); }},
        {"truncated to half", [](const fs::path& f) { makeValidStore(f); truncateTo(f, fs::file_size(f) / 2); }},
        {"truncated inside the header", [](const fs::path& f) { makeValidStore(f); truncateTo(f, 60); }},
        {"header kept, pages overwritten",
         [](const fs::path& f) {
             makeValidStore(f);
             std::string bytes = readFile(f);
             for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
             writeFile(f, bytes);
         }},
        {"a directory", [](const fs::path& f) { fs::create_directory(f); writeFile(f / "inside.txt", "kept"); }},
        {"garbage with a log beside it",
         [](const fs::path& f) {
             writeFile(f, std::string(3000, '\x01'));
             writeFile(fs::path(f.string() + "-wal"), "stale log");
             writeFile(fs::path(f.string() + "-shm"), "stale index");
         }},
    };
    return cases;
}

TEST(KeyValueStore, ABrokenFileIsMovedAsideAndTheStoreStartsFresh) {
    for (const auto& c : brokenFiles()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::path file = dir / "store.db";
        c.make(file);
        bool wasDirectory = fs::is_directory(file);
        std::string original = wasDirectory ? "" : readFile(file);
        bool hadWal = fs::exists(file.string() + "-wal");
        {
            // The full check finds each fault too (on a copy: opening may tidy a stale log away).
            TempDir other;
            fs::path copy = wasDirectory ? file : other / "store.db";
            if (!wasDirectory) fs::copy_file(file, copy);
            EXPECT_NE(KeyValueStore::integrityCheck(copy), "ok");
        }

        LogCapture log;
        {
            KeyValueStore s(file);
            EXPECT_TRUE(s.persistent());
            EXPECT_TRUE(s.keys().empty());
            EXPECT_EQ(s.getInt("gemsOwned", 0), 0);
            EXPECT_GE(log.count(LogType::Error), 1);
            ASSERT_FALSE(s.movedAsidePath().empty());

            // The old file is kept, untouched, under a timestamped name beside the new one.
            auto aside = asideFiles(dir.path());
            ASSERT_FALSE(aside.empty());
            EXPECT_EQ(aside.front(), s.movedAsidePath());
            EXPECT_NE(aside.front().filename().string().find("store.db.corrupt-20"), std::string::npos);
            if (wasDirectory) {
                EXPECT_EQ(readFile(s.movedAsidePath() / "inside.txt"), "kept");
            } else {
                EXPECT_EQ(readFile(s.movedAsidePath()), original);
            }
            if (hadWal) {
                EXPECT_EQ(readFile(s.movedAsidePath().string() + "-wal"), "stale log");
                EXPECT_EQ(readFile(s.movedAsidePath().string() + "-shm"), "stale index");
            }

            s.setInt("gemsOwned", 3);
            EXPECT_TRUE(s.flush());
        }
        // The fresh file works like any other.
        EXPECT_EQ(KeyValueStore::integrityCheck(file), "ok");
        LogCapture quiet;
        KeyValueStore again(file);
        EXPECT_EQ(again.getInt("gemsOwned"), 3);
        EXPECT_TRUE(again.movedAsidePath().empty());
        EXPECT_EQ(quiet.count(LogType::Error), 0);
    }
}

TEST(KeyValueStore, MovingAsideTwiceInOneSecondKeepsBothFiles) {
    LogCapture log;
    TempDir dir;
    fs::path file = dir / "store.db";
    writeFile(file, std::string(2000, '1'));
    { KeyValueStore s(file); }
    fs::remove(file);
    writeFile(file, std::string(2000, '2'));
    { KeyValueStore s(file); }
    auto aside = asideFiles(dir.path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{readFile(aside[0]), readFile(aside[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{std::string(2000, '1'), std::string(2000, '2')}));
}

TEST(KeyValueStore, AnEmptyFileIsAFreshStoreNotACorruptOne) {
    LogCapture log;
    TempDir dir;
    writeFile(dir / "store.db", "");
    KeyValueStore s(dir / "store.db");
    EXPECT_TRUE(s.movedAsidePath().empty());
    EXPECT_EQ(log.count(LogType::Error), 0);
    EXPECT_TRUE(s.persistent());
}

TEST(KeyValueStore, AFolderThatCannotBeMadeRunsFromMemory) {
    LogCapture log;
    TempDir dir;
    writeFile(dir / "blocker", "a file where a folder should be");
    KeyValueStore s(dir / "blocker" / "store.db");
    EXPECT_FALSE(s.persistent());
    EXPECT_GE(log.count(LogType::Error), 1);
    s.setInt("a", 1);
    EXPECT_EQ(s.getInt("a"), 1);
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(readFile(dir / "blocker"), "a file where a folder should be");
}

// ---- the process-wide store ----

TEST(KeyValueStore, ProcessWideStoreOpensReplacesAndCloses) {
    LogCapture log;
    TempDir dir;
    KeyValueStore& store = KeyValueStore::instance();
    KeyValueStore::open(dir / "one.db");
    EXPECT_EQ(&KeyValueStore::instance(), &store);
    EXPECT_EQ(store.path(), dir / "one.db");
    store.setInt("a", 1);  // not flushed: replacing the store must keep it

    KeyValueStore::open(dir / "two.db");
    EXPECT_FALSE(store.hasKey("a"));
    store.setInt("b", 2);
    KeyValueStore::close();
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(store.keys().empty());

    EXPECT_EQ(KeyValueStore(dir / "one.db").getInt("a"), 1);
    EXPECT_EQ(KeyValueStore(dir / "two.db").getInt("b"), 2);
    EXPECT_EQ(log.count(LogType::Error), 0);
}

}  // namespace
}  // namespace gemhop::platform
