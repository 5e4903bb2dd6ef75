// The event log: whole lines in order, rotation at its size limit, a refused non-regular file,
// the half line a power loss leaves, a kill in the middle of writing, and the writer's queue.
#include "platform/sdk/BoundedQueue.h"
#include "platform/sdk/EventLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace gemhop::platform;
namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("gemhop-eventlog-" + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> lines(const fs::path& p) {
    std::vector<std::string> out;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Lines of one length for any n below 1000.
std::string record(int n) {
    return nlohmann::json{{"n", n}, {"pad", std::string(40 - std::to_string(n).size(), 'x')}}.dump();
}

TEST(EventLog, WritesWholeLinesInOrderAndKeepsWhatWasThere) {
    TempDir dir;
    auto file = dir.path / "analytics.jsonl";
    std::ofstream(file) << "{\"earlier\":true}\n";
    {
        EventLog log({file});
        EXPECT_TRUE(log.writing());
        for (int i = 0; i < 500; ++i) log.append(record(i));
        log.flush();
        EXPECT_EQ(log.written(), 500u);
        log.append(record(500));
    }  // the last line is written out on the way down
    auto all = lines(file);
    ASSERT_EQ(all.size(), 502u);
    EXPECT_EQ(all[0], "{\"earlier\":true}");
    for (int i = 0; i <= 500; ++i) EXPECT_EQ(nlohmann::json::parse(all[static_cast<size_t>(i) + 1])["n"], i);
}

TEST(EventLog, RotatesAtItsLimitKeepingTwoOldFiles) {
    TempDir dir;
    auto file = dir.path / "analytics.jsonl";
    size_t lineBytes = record(0).size() + 1;
    EventLog::Options options{file, lineBytes * 10, 2};
    {
        EventLog log(options);
        for (int i = 0; i < 45; ++i) log.append(record(i));
    }
    // 45 lines, ten to a file: the newest five in the log, then 30..39 and 20..29; older ones are gone
    auto current = lines(file), first = lines(EventLog::rotatedPath(file, 1)), second = lines(EventLog::rotatedPath(file, 2));
    ASSERT_EQ(current.size(), 5u);
    ASSERT_EQ(first.size(), 10u);
    ASSERT_EQ(second.size(), 10u);
    EXPECT_EQ(nlohmann::json::parse(current.front())["n"], 40);
    EXPECT_EQ(nlohmann::json::parse(first.front())["n"], 30);
    EXPECT_EQ(nlohmann::json::parse(second.front())["n"], 20);
    EXPECT_FALSE(fs::exists(EventLog::rotatedPath(file, 3)));
}

TEST(EventLog, RefusesWhatIsNotARegularFileWithoutWaiting) {
    TempDir dir;
    auto fifo = dir.path / "analytics.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EventLog fromFifo({fifo});  // returns at once: nothing reads the FIFO
    EXPECT_FALSE(fromFifo.writing());
    fromFifo.append(record(1));
    fromFifo.flush();

    auto folder = dir.path / "folder.jsonl";
    fs::create_directory(folder);
    EventLog fromFolder({folder});
    EXPECT_FALSE(fromFolder.writing());
}

TEST(EventLog, AHalfWrittenLastLineIsCutOffWhenOpened) {
    TempDir dir;
    auto file = dir.path / "analytics.jsonl";
    std::ofstream(file, std::ios::binary) << record(1) << "\n" << record(2) << "\n{\"n\":3,\"pa";
    {
        EventLog log({file});
        log.append(record(4));
    }
    auto all = lines(file);
    ASSERT_EQ(all.size(), 3u);
    for (auto& line : all) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    EXPECT_EQ(nlohmann::json::parse(all[2])["n"], 4);

    std::ofstream(file, std::ios::binary | std::ios::trunc) << "no newline at all";
    { EventLog log({file}); }
    EXPECT_EQ(readFile(file), "");
}

// A child process writes as fast as it can and is killed mid-way.
TEST(EventLog, AKilledWriterLeavesOnlyWholeLines) {
    TempDir dir;
    auto file = dir.path / "analytics.jsonl";
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EventLog log({file, 1u << 30, 2, 64});
        for (int i = 0;; ++i) log.append(nlohmann::json{{"n", i}, {"pad", std::string(static_cast<size_t>(i % 3000), 'y')}}.dump());
    }
    for (int i = 0; i < 2000 && (!fs::exists(file) || fs::file_size(file) < 200000); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // every newline-ended line is a whole record; what a kill may leave after the last newline
    // is not a line, and the next open cuts it off
    std::string text = readFile(file);
    size_t end = text.rfind('\n');
    ASSERT_NE(end, std::string::npos);
    std::istringstream whole(text.substr(0, end + 1));
    size_t count = 0;
    for (std::string line; std::getline(whole, line); ++count) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    EXPECT_GT(count, 10u);
    { EventLog reopened({file}); }
    EXPECT_EQ(readFile(file).size(), end + 1);
}

TEST(BoundedQueue, AFullQueueDropsItsOldestAndCountsIt) {
    BoundedQueue<int> queue(3);
    EXPECT_TRUE(queue.push(1));
    EXPECT_TRUE(queue.push(2));
    EXPECT_TRUE(queue.push(3));
    EXPECT_FALSE(queue.push(4));
    EXPECT_FALSE(queue.push(5));
    std::deque<int> taken;
    EXPECT_EQ(queue.takeAll(taken), 3u);
    EXPECT_EQ(taken, (std::deque<int>{3, 4, 5}));
    EXPECT_EQ(queue.dropped(), 2u);
    EXPECT_EQ(queue.size(), 0u);
}

}  // namespace
