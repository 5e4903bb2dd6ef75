/*
 * Checks which folder DataDirectory chooses from the environment or from an override, and that
 * path() creates it on disk. The environment variables and the override belong to the whole
 * process, so the fixture saves or clears them before each test and puts them back afterwards.
 * Each test sets them first and then calls resolve() or path(), which read them anew on each call.
 * Real folders are only made below a temporary folder that the fixture removes.
 */
#include "platform/services/DataDirectory.h"

#include "platform/services/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace gemhop::platform {
namespace {

namespace fs = std::filesystem;

// Saves and restores the variables the resolution reads, and clears the override.
class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to an empty string, so
            // TearDown can restore exactly what was there.
            saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
        // mkdtemp replaces the six X characters in place, so it needs a writable string, which
        // afterwards holds the name of the new folder.
        std::string pattern = (fs::temp_directory_path() / "gemhop-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tmp = pattern;
        DataDirectory::setOverride({});
    }
    void TearDown() override {
        for (auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        DataDirectory::setOverride({});
        // With an error_code a folder that can't be removed does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }
    fs::path tmp;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DataDirectoryTest, ResolvesFromTheEnvironment) {
    struct Case {
        const char* name;
        // nullopt means the variable is unset, while "" means it is set but empty. Both must fall
        // back to HOME.
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME wins", "/xdg/data", "/home/ann", "/xdg/data/gemhop"},
        {"no XDG_DATA_HOME", std::nullopt, "/home/ann", "/home/ann/.local/share/gemhop"},
        {"empty XDG_DATA_HOME is ignored", "", "/home/ann", "/home/ann/.local/share/gemhop"},
        {"relative XDG_DATA_HOME is ignored", "rel/data", "/home/ann", "/home/ann/.local/share/gemhop"},
        {"trailing slash", "/xdg/data/", "/home/ann", "/xdg/data/gemhop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        if (c.home) setenv("HOME", c.home->c_str(), 1);
        else unsetenv("HOME");
        // Both sides are normalised as text alone, so a doubled slash makes no difference and the
        // example folders need not exist.
        EXPECT_EQ(DataDirectory::resolve().lexically_normal(), fs::path(c.expected).lexically_normal());
    }
}

TEST_F(DataDirectoryTest, WithoutAnyHomeStillResolvesToAnAbsoluteFolder) {
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // Console output is off for this call, so anything logged about the missing home stays out of
    // the test output.
    Log::setConsoleOutput(false);
    fs::path p = DataDirectory::resolve();
    Log::setConsoleOutput(true);
    EXPECT_TRUE(p.is_absolute());
    EXPECT_NE(p.string().find("gemhop"), std::string::npos);
}

TEST_F(DataDirectoryTest, TheOverrideWinsUntilCleared) {
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    // The override is taken as it stands: no gemhop folder is added below it, unlike the paths
    // built from the variables.
    DataDirectory::setOverride(tmp / "chosen");
    EXPECT_EQ(DataDirectory::resolve(), tmp / "chosen");
    DataDirectory::setOverride({});
    EXPECT_EQ(DataDirectory::resolve(), fs::path("/xdg/data/gemhop"));
}

TEST_F(DataDirectoryTest, PathCreatesTheFolderOnDemand) {
    // None of the three levels deep, er and gemhop exists yet, so path() has to create the parents
    // too.
    setenv("XDG_DATA_HOME", (tmp / "deep" / "er").c_str(), 1);
    const fs::path expected = tmp / "deep" / "er" / "gemhop";
    EXPECT_FALSE(fs::exists(expected));
    EXPECT_EQ(DataDirectory::path(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    // Removed while running: made again on the next call.
    fs::remove_all(expected);
    EXPECT_EQ(DataDirectory::path(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
}

TEST_F(DataDirectoryTest, AFolderThatCannotBeMadeIsLoggedNotFatal) {
    { std::ofstream(tmp / "file") << "in the way"; }
    // A regular file stands where the parent folder should be, so creating the folder has to fail.
    // path() still returns the chosen path and reports the failure as exactly one error.
    DataDirectory::setOverride(tmp / "file" / "gemhop");
    int errors = 0;
    Log::setConsoleOutput(false);
    // The comparison adds 1 for an error and 0 for any other type, so other messages do not
    // disturb the count.
    int id = Log::addListener([&](LogType t, std::string_view) { errors += t == LogType::Error; });
    EXPECT_EQ(DataDirectory::path(), tmp / "file" / "gemhop");
    Log::removeListener(id);
    Log::setConsoleOutput(true);
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace gemhop::platform
