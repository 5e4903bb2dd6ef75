// A save that cannot be written right now (full disk, read-only file or folder, too many open
// files, a lock) is not a damaged one: it stays where it is, byte for byte, the session runs
// from its values when they can be read, and the player is told nothing will be saved.
#include "FaultyDisk.h"
#include "StoreTestFiles.h"
#include "platform/services/SystemNotice.h"
#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

namespace gemhop::platform {
namespace {

using namespace storetest;

constexpr uid_t kNobody = 65534;

// Runs `check` in a child process and returns what it reported (empty: all well). With
// `unprivileged`, a root test run drops to an ordinary user first: root may write any file,
// and a missing right is what the check is about.
std::string inChild(bool unprivileged, const std::function<std::string()>& check) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    pid_t pid = fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        close(fds[0]);
        std::string problem;
        if (unprivileged && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            problem = "could not drop root's rights";
        if (problem.empty()) problem = check();
        if (!problem.empty() && write(fds[1], problem.data(), problem.size()) < 0) _exit(2);
        _exit(0);
    }
    close(fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the check ended with status " + std::to_string(status) + ")";
    return report;
}

// Something that stands in the store's way while it lives.
using Trouble = std::shared_ptr<void>;

// No file descriptor left: the lowest free one becomes the limit.
[[maybe_unused]] Trouble noFileHandles() {
    rlimit old{};
    getrlimit(RLIMIT_NOFILE, &old);
    int lowest = dup(0);
    close(lowest);
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(lowest);
    setrlimit(RLIMIT_NOFILE, &tight);
    return {nullptr, [old](void*) { setrlimit(RLIMIT_NOFILE, &old); }};
}

// Another program holds the file with an exclusive lock.
Trouble lockedBy(const fs::path& file) {
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE kv SET value = value WHERE 0;",
                 nullptr, nullptr, nullptr);
    return {other, [](void* db) { sqlite3_close_v2(static_cast<sqlite3*>(db)); }};
}

void toRollbackJournal(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
}

struct UnavailableCase {
    const char* name;
    bool unprivileged;
    std::function<void(const fs::path& dir, const fs::path& file)> prepare;  // as the test's user
    std::function<Trouble(const fs::path& file)> trouble;                  // in the child, around the open
    bool valuesReadable;
};

const std::vector<UnavailableCase>& unavailableCases() {
    using P = fs::perms;
    static const std::vector<UnavailableCase> cases = {
        {"read-only file", true,
         [](const fs::path& dir, const fs::path& file) {
             fs::permissions(dir, P::all);
             fs::permissions(file, P::owner_read | P::group_read | P::others_read);
         },
         nullptr, true},
        {"read-only file in rollback-journal mode", true,
         [](const fs::path& dir, const fs::path& file) {
             toRollbackJournal(file);
             fs::permissions(dir, P::all);
             fs::permissions(file, P::owner_read | P::group_read | P::others_read);
         },
         nullptr, true},
        {"read-only folder", true,
         [](const fs::path& dir, const fs::path& file) {
             fs::permissions(file, P::owner_read | P::owner_write | P::group_read | P::group_write | P::others_read |
                                       P::others_write);
             fs::permissions(dir, P::owner_read | P::owner_exec | P::group_read | P::group_exec | P::others_read |
                                      P::others_exec);
         },
         nullptr, true},
        {"full disk", false, nullptr, [](const fs::path&) { return Trouble(std::make_shared<faultydisk::Full>()); }, true},
#ifndef __SANITIZE_ADDRESS__
        // Only in the plain build: the sanitizers test memory through a pipe of their own, and
        // with no file handle left they report objects they cannot read as broken.
        {"too many open files", false, nullptr, [](const fs::path&) { return noFileHandles(); }, false},
#endif
        {"locked by another program", false, nullptr, lockedBy, false},
    };
    return cases;
}

TEST(KeyValueStoreUnavailable, TheSaveIsKeptAsItIsAndTheSessionRunsFromItsValues) {
    faultydisk::install();
    for (const auto& c : unavailableCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::path file = dir / "store.db";
        {
            KeyValueStore s(file);
            s.setInt("gemsOwned", 77);
            s.setString("skin", "ninja");
        }
        if (c.prepare) c.prepare(dir.path(), file);
        const std::string before = readFile(file);

        std::string problem = inChild(c.unprivileged, [&]() -> std::string {
            Log::setConsoleOutput(false);
            Trouble trouble = c.trouble ? c.trouble(file) : nullptr;
            KeyValueStore::open(file);
            KeyValueStore& s = KeyValueStore::instance();
            trouble.reset();
            std::string out;
            auto expect = [&](bool ok, const std::string& what) {
                if (!ok) out += what + "; ";
            };
            expect(!s.persistent(), "the store says it writes to the file");
            expect(!s.notSavedReason().empty(), "no reason given for not saving");
            expect(s.movedAsidePath().empty(), "the file was moved aside");
            expect(SystemNotice::line("store") == "Progress cannot be saved this session", "no notice for the player");
            int gems = s.getInt("gemsOwned", 0);
            expect(gems == (c.valuesReadable ? 77 : 0), "gemsOwned read as " + std::to_string(gems));
            // What happens this session stays in memory.
            s.setInt("gemsOwned", 5);
            expect(s.getInt("gemsOwned") == 5, "a write did not reach memory");
            expect(s.flush(), "flush reported a failure");
            KeyValueStore::close();
            expect(SystemNotice::line("store").empty(), "the notice outlived the store");
            return out;
        });
        EXPECT_EQ(problem, "");

        EXPECT_EQ(readFile(file), before) << "the save was written";
        EXPECT_TRUE(asideFiles(dir.path()).empty());
        // With the trouble gone, the next start has every value.
        fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
        LogCapture quiet;
        KeyValueStore next(file);
        EXPECT_TRUE(next.persistent());
        EXPECT_EQ(next.getInt("gemsOwned"), 77);
        EXPECT_EQ(next.getString("skin"), "ninja");
    }
}

TEST(KeyValueStoreUnavailable, ADiskThatFillsDuringTheSessionShowsANoticeUntilAFlushSucceeds) {
    faultydisk::install();
    LogCapture log;
    TempDir dir;
    KeyValueStore::open(dir / "store.db");
    KeyValueStore& s = KeyValueStore::instance();
    s.setInt("gemsOwned", 1);
    ASSERT_TRUE(s.flush());
    {
        faultydisk::Full full;
        s.setInt("gemsOwned", 2);
        EXPECT_FALSE(s.flush());
        EXPECT_EQ(SystemNotice::line("store"), "Progress cannot be saved right now");
        EXPECT_EQ(log.count(LogType::Error), 1) << "the log says the save failed";
    }
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(SystemNotice::line("store"), "");
    KeyValueStore::close();
    EXPECT_EQ(KeyValueStore(dir / "store.db").getInt("gemsOwned"), 2);
}

}  // namespace
}  // namespace gemhop::platform
