// Files far over any sane size are refused by their size, with a message that names them,
// before anything reads them whole. The files are sparse: 4 GiB that take no disk, but a run
// that tried to read one in would run out of memory or time.
#include "GameRun.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;

namespace {

using apptest::GameRun;
using apptest::runGame;

constexpr std::uintmax_t kHuge = std::uintmax_t{4} << 30;

class ResourceLimits : public apptest::RunFolder {
protected:
    std::string hugeFile(const std::string& name) {
        std::ofstream(path(name)).flush();
        fs::resize_file(path(name), kHuge);
        return path(name);
    }
};

TEST_F(ResourceLimits, AReplayAnAdsFileAndAFeedFarOverAnySaneSizeAreRefusedByTheirSize) {
    struct Case {
        const char* option;
        const char* file;
        int exitCode;  // a replay and the ads file are needed to start; the feed is not
        const char* words;
    };
    for (const Case& c : {Case{"--input", "huge.input", 2, "is larger than 16 MiB"},
                          Case{"--ads", "huge-ads.json", 2, "is larger than 65536 bytes"},
                          Case{"--promotion", "huge-feed.json", 0, "larger than 1 MiB"}}) {
        SCOPED_TRACE(c.option);
        std::string file = hugeFile(c.file);
        GameRun run = runGame("--headless --frames 30 " + std::string(c.option) + " " + file + dataDir());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.words), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.file), std::string::npos) << "the message names the file:\n" << run.output;
        fs::remove(file);
    }
}

}  // namespace
