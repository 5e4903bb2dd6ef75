// What the program does to keep the player's files safe: outputs never write over what the run
// reads or the saved progress, a dump survives bytes that are not UTF-8, a second game on the
// same data folder is refused, and a stop signal ends every kind of run cleanly.
#include "GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <signal.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using apptest::GameRun;
using apptest::readFile;
using apptest::RunningGame;
using apptest::runGame;

// Runs the game as a separate process on a folder of the test's own and judges it from outside, by
// exit code, printed output and the files left behind. Tests that need an existing save call
// makeSave first, and storeRows reads the SQLite file directly, so the save is checked without
// relying on the program's own dump. Runs with a frame count end by themselves; those started
// through RunningGame have none, so the test waits for the "until stopped" line and later ends
// them with a signal. Here exit code 2 goes with refused options and 1 with a data folder in use.
class RunSafety : public apptest::RunFolder {
protected:
    // A save made by a short run of the game itself.
    void makeSave() {
        GameRun r = runGame("--headless --frames 2" + dataDir());
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    // Every row of the store file, key -> value as text.
    std::map<std::string, std::string> storeRows() {
        std::map<std::string, std::string> rows;
        sqlite3* db = nullptr;
        // Read-only, so looking at a missing store does not create it. A failed open gives an
        // empty map, and so does a failed prepare, which leaves stmt null.
        if (sqlite3_open_v2(path("data/store.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &stmt, nullptr);
            while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
                auto text = [&](int i) {
                    // Read as a blob, so bytes that are not UTF-8 come back unchanged and a number
                    // comes back as its text. The pointer is null for a NULL or empty value.
                    auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, i));
                    return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
                };
                rows[text(0)] = text(1);
            }
            sqlite3_finalize(stmt);
        }
        // Outside the if because SQLite usually hands back a handle even when the open fails, and
        // that one must be closed too.
        sqlite3_close_v2(db);
        return rows;
    }
};

TEST_F(RunSafety, AnOutputThatWouldWriteOverAnInputOrTheSaveIsRefused) {
    makeSave();
    std::ofstream(path("in.txt")) << "10 key Right down\n";
    fs::create_symlink(path("data/store.db"), path("save-link"));
    // A hard link has a path of its own and shares only the file itself, so comparing resolved
    // paths would not show that the two are the same.
    fs::create_hard_link(path("in.txt"), path("in-again.txt"));
    const std::string run = "--headless --frames 3" + dataDir();
    // Besides plain paths, these reach the save through "..", its write-ahead log and a symlink,
    // and the input through a hard link; the last gives two outputs the same file.
    for (std::string args : {" --record " + path("in.txt") + " --input " + path("in.txt"),
                             " --dump " + path("data/store.db"),
                             " --dump " + path("data") + "/../data/store.db",
                             " --screenshot " + path("data/store.db-wal"),
                             " --dump " + path("save-link"),
                             " --record " + path("in-again.txt") + " --input " + path("in.txt"),
                             " --dump " + path("out.json") + " --screenshot " + path("out.json")}) {
        SCOPED_TRACE(args);
        std::string save = readFile(path("data/store.db"));
        GameRun r = runGame(run + args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find("would write over"), std::string::npos) << r.output;
        EXPECT_EQ(readFile(path("in.txt")), "10 key Right down\n");
        EXPECT_EQ(readFile(path("data/store.db")), save);
        // Replacing the link with a new file would leave the store's bytes as they were, so the
        // check above alone would not notice it.
        EXPECT_TRUE(fs::is_symlink(path("save-link")));
    }
}

TEST_F(RunSafety, OutputsArriveWholeAndAFolderThatIsMissingIsFoundBeforeTheRun) {
    // Not valid JSON, so the accept below passes only if the dump was replaced.
    std::ofstream(path("dump.json")) << "the old dump";
    GameRun r = runGame("--headless --frames 3" + dataDir() + " --dump " + path("dump.json") + " --screenshot " +
                        path("shot.png") + " --record " + path("rec.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(nlohmann::json::accept(readFile(path("dump.json"))));
    // A PNG file begins with one byte that is not ASCII, and then these three letters.
    EXPECT_EQ(readFile(path("shot.png")).substr(1, 3), "PNG");
    EXPECT_EQ(readFile(path("rec.txt")).rfind("# gemhop input record", 0), 0u);
    for (auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".partial-"), std::string::npos) << e.path();

    // A data folder not used before, so a store.db in it could only come from this run.
    r = runGame("--headless --frames 3 --data-dir " + path("fresh") + " --dump " + path("no/such/folder/dump.json"));
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("cannot be written"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(path("fresh/store.db"))) << "the run started";
}

TEST_F(RunSafety, ADumpReplacesBytesThatAreNotUtf8AndTheRunStillSaves) {
    // The save has to exist first, for the rows below go into its kv table.
    makeSave();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path("data/store.db").c_str(), &db), SQLITE_OK);
    // a key and a text that are not UTF-8 (text is type 2), beside a number
    ASSERT_EQ(sqlite3_exec(db, "INSERT OR REPLACE INTO kv VALUES (CAST(X'6B6579FF' AS TEXT), 2, CAST(X'C328' AS TEXT));"
                               "INSERT OR REPLACE INTO kv VALUES ('gemsOwned', 0, 40);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    GameRun r = runGame("--headless --frames 3" + dataDir() + " --dump " + path("dump.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto dump = nlohmann::json::parse(readFile(path("dump.json")));
    EXPECT_EQ(dump["store"]["gemsOwned"], 40);
    // A bad byte becomes U+FFFD, which is EF BF BD in UTF-8. FF after "key" gives one; C3 gives
    // another because 28, the "(", cannot continue it and stays as it is.
    EXPECT_EQ(dump["store"]["key\xEF\xBF\xBD"], "\xEF\xBF\xBD(");
    auto rows = storeRows();
    EXPECT_EQ(rows["key\xFF"], "\xC3\x28");  // the save keeps its bytes
}

TEST_F(RunSafety, ASecondGameOnTheSameDataFolderIsRefusedWhileTheFirstRuns) {
    RunningGame first({"--headless", "--data-dir", path("data")});
    // Before this line is printed the first game may not hold the folder yet, and the second could
    // get in ahead of it.
    ASSERT_TRUE(first.waitFor("until stopped")) << first.output;
    GameRun second = runGame("--headless --frames 3" + dataDir());
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;
    // another folder is another game
    EXPECT_EQ(runGame("--headless --frames 3 --data-dir " + path("other")).exitCode, 0);
    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), 0) << first.output;
    EXPECT_EQ(runGame("--headless --frames 3" + dataDir()).exitCode, 0);  // and after it, this one
}

TEST_F(RunSafety, AStopSignalFinishesTheFrameWritesTheOutputsAndSaves) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        // Each signal starts without a save, so the rows compared below come from its own run.
        fs::remove_all(dir / "data");
        RunningGame game({"--headless", "--scene", "1", "--data-dir", path("data"), "--dump", path("dump.json"),
                          "--screenshot", path("shot.png")});
        ASSERT_TRUE(game.waitFor("until stopped")) << game.output;
        game.signal(sig);
        ASSERT_EQ(game.wait(), 0) << game.output;
        auto dump = nlohmann::json::parse(readFile(path("dump.json")));
        // The count depends on when the signal lands, so only a lower bound can be checked.
        EXPECT_GE(dump["frame"].get<int>(), 1);
        EXPECT_EQ(readFile(path("shot.png")).substr(1, 3), "PNG");
        // what the game held is in the file
        auto rows = storeRows();
        // An empty store would let the loop below pass without checking a single key.
        EXPECT_FALSE(dump["store"].empty());
        for (auto& [key, value] : dump["store"].items())
            EXPECT_TRUE(rows.count(key)) << key << " was not saved";
        // Otherwise the next signal's checks could pass on files left by this one.
        fs::remove(path("dump.json"));
        fs::remove(path("shot.png"));
    }
}

}  // namespace
