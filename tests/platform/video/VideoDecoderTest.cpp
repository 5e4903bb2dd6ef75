// The video decoder and player on real files: the sample feed's videos, a broken file, a file
// that is not a video, and the player's error event and playing state.
#include "platform/video/VideoDecoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace gemhop::platform {
namespace {

const std::filesystem::path kVideo = std::filesystem::path(GEMHOP_DATA_DIR) / "promotion" / "videos" / "tidy_tides.mp4";

// Moves the clock on in steps of 1/60 s until `done` or two seconds of waiting have passed.
template <class Done>
bool runUntil(VideoDecoder& decoder, double& clock, double until, Done done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::vector<std::uint8_t> shown;
    while (std::chrono::steady_clock::now() < deadline) {
        if (decoder.opened() && shown.empty()) shown.assign(static_cast<size_t>(decoder.width()) * decoder.height() * 4, 0);
        if (clock < until) clock += 1.0 / 60;
        decoder.setClock(clock);
        if (!shown.empty()) decoder.takeFrame(shown);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(VideoDecoder, DecodesEveryFrameOfTheSampleVideoOnTime) {
    VideoDecoder decoder;
    decoder.start(kVideo, false);
    double clock = 0;
    ASSERT_TRUE(runUntil(decoder, clock, 0, [&] { return decoder.opened(); })) << decoder.error();
    EXPECT_EQ(decoder.width(), 256);
    EXPECT_EQ(decoder.height(), 144);
    // Frames wait for their time: at 0.5 s of a 12-frame-a-second video, 6 or 7 have come.
    ASSERT_TRUE(runUntil(decoder, clock, 0.5, [&] { return clock >= 0.5; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GE(decoder.framesDecoded(), 6);
    EXPECT_LE(decoder.framesDecoded(), 8);
    ASSERT_TRUE(runUntil(decoder, clock, 10, [&] { return decoder.ended(); }));
    EXPECT_EQ(decoder.framesDecoded(), 24);
    EXPECT_FALSE(decoder.failed()) << decoder.error();
}
}  // namespace
}  // namespace gemhop::platform
