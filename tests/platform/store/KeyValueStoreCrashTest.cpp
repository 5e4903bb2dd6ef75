// Durability: a writer process is killed with SIGKILL at random moments; every value whose
// flush had returned must be in the file afterwards, and the file must never be corrupt.
#include "platform/store/KeyValueStore.h"

#include "platform/services/Log.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace gemhop::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kKeysPerFlush = 20;

std::string key(int i) { return "starsLevel_" + std::to_string(i); }

// The child: continues the counter found in the store, and for each step writes it under every
// key (as int, float and text), flushes, then tells the parent which step is on disk. Never
// returns; SIGKILL ends it.
[[noreturn]] void writer(const fs::path& file, int reportFd) {
    Log::setConsoleOutput(false);
    KeyValueStore s(file);
    std::int32_t counter = s.getInt("counter", 0);
    for (int step = 0; step < 1000000; ++step) {
        ++counter;
        s.setInt("counter", counter);
        for (int i = 0; i < kKeysPerFlush; ++i) s.setInt(key(i), counter);
        s.setFloat("float", static_cast<float>(counter) * 0.5f);
        s.setString("text", std::string(static_cast<std::size_t>(counter % 3000), 'g') + std::to_string(counter));
        if (!s.flush()) _exit(3);
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(4);
    }
    _exit(0);
}

TEST(KeyValueStoreCrash, EveryFlushThatReturnedSurvivesSigkill) {
    std::string pattern = (fs::temp_directory_path() / "gemhop-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path file = dir / "store.db";

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // Kill moments from "still opening the file" to "many flushes in".
    std::uniform_int_distribution<int> delayMicros(0, 40000);

    constexpr int kKills = 60;
    std::int32_t confirmed = 0;  // the highest step a writer reported as flushed
    int killedMidRun = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writer(file, fds[1]);
        }
        close(fds[1]);
        // Most kills come after the writer's first flush, however slow the disk is today;
        // every fourth comes at any moment, down to "still opening the file".
        std::int32_t reported = 0;
        int reports = 0;
        bool afterFirstFlush = round % 4 != 0;
        if (afterFirstFlush) {
            ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
            confirmed = reported;
            ++reports;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;

        ssize_t n;
        while ((n = read(fds[0], &reported, sizeof reported)) == sizeof reported) {
            confirmed = reported;
            ++reports;
        }
        close(fds[0]);
        killedMidRun += reports > 0;

        // A kill in the first moments can come before the writer has made the file at all.
        if (confirmed == 0 && !fs::exists(file)) continue;
        ASSERT_EQ(KeyValueStore::integrityCheck(file), "ok");
        KeyValueStore s(file);
        ASSERT_TRUE(s.movedAsidePath().empty()) << "the store was found corrupt";
        const std::int32_t onDisk = s.getInt("counter", 0);
        // The step in flight when the kill came may or may not have committed; nothing older may be missing.
        ASSERT_GE(onDisk, confirmed);
        ASSERT_LE(onDisk, confirmed + 1);
        if (onDisk == 0) continue;
        // One flush is one transaction: every key holds the same step.
        for (int i = 0; i < kKeysPerFlush; ++i) ASSERT_EQ(s.getInt(key(i), -1), onDisk) << key(i);
        ASSERT_EQ(s.getFloat("float", -1), static_cast<float>(onDisk) * 0.5f);
        ASSERT_EQ(s.getString("text"), std::string(static_cast<std::size_t>(onDisk % 3000), 'g') + std::to_string(onDisk));
        confirmed = onDisk;
    }
    // The kills really landed among the flushes, not only before the first one.
    EXPECT_GE(killedMidRun, kKills * 3 / 4);
    EXPECT_GE(confirmed, kKills * 3 / 4);

    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace gemhop::platform
