// The video decoder and player on real files: the sample feed's videos, a broken file, a file
// that is not a video, and the player's error event and playing state.
#include "platform/video/VideoDecoder.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/net/Url.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace gemhop::platform {
namespace {

// Runs the video decoder on its own first, then the player inside a scene, both against one sample
// file. The decoder tests go through runUntil, which pushes a clock forward, takes frames and
// polls a condition, so they check timing, looping and failures without a scene. The player tests
// build a PlayerScene, call Play and step the harness, then read the playing state, the picture
// and the collected errors.
const std::filesystem::path kVideo = std::filesystem::path(GEMHOP_DATA_DIR) / "promotion" / "videos" / "tidy_tides.mp4";

// Moves the clock on in steps of 1/60 s until `done` or two seconds of waiting have passed.
template <class Done>
bool runUntil(VideoDecoder& decoder, double& clock, double until, Done done) {
    // This limit runs on real time, apart from the video clock, so a decoder that never meets the
    // condition gives false instead of hanging the test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::vector<std::uint8_t> shown;
    while (std::chrono::steady_clock::now() < deadline) {
        // The size is known only once the decoder has opened, so the buffer waits for that. It
        // holds four bytes a pixel: 256 x 144 x 4 = 147456 for the sample.
        if (decoder.opened() && shown.empty()) shown.assign(static_cast<size_t>(decoder.width()) * decoder.height() * 4, 0);
        // The caller's clock carries over from one call to the next. With `until` at 0 it stands
        // still, which suits waiting for the file to open or fail.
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
    // The clock now stands still, so a decoder that ran ahead of it would show up here as too many
    // frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GE(decoder.framesDecoded(), 6);
    // Frames 0 to 6 are due by 0.5 s, which makes 7; the bound leaves room for one more.
    EXPECT_LE(decoder.framesDecoded(), 8);
    ASSERT_TRUE(runUntil(decoder, clock, 10, [&] { return decoder.ended(); }));
    EXPECT_EQ(decoder.framesDecoded(), 24);
    EXPECT_FALSE(decoder.failed()) << decoder.error();
}
TEST(VideoDecoder, LoopsWhenAsked) {
    VideoDecoder decoder;
    decoder.start(kVideo, true);
    double clock = 0;
    // One pass has 24 frames, so a count above 30 is reached only by starting again, and the count
    // carries on across passes.
    ASSERT_TRUE(runUntil(decoder, clock, 5, [&] { return decoder.framesDecoded() > 30; }));
    EXPECT_FALSE(decoder.ended());
    EXPECT_FALSE(decoder.failed()) << decoder.error();
}

// Files the decoder must refuse, each with its reason, without crashing.
TEST(VideoDecoder, RefusesWhatIsNoVideo) {
    // The process id keeps test runs going on at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("gemhop-video-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ifstream in(kVideo, std::ios::binary);
    std::string video((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty.mp4", "", "cannot be opened as a video"},
        {"text.mp4", "this is a text, not a video", "cannot be opened as a video"},
        {"cut.mp4", video.substr(0, video.size() / 3), ""},
        {"picture.mp4", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, '\0'), "cannot be opened as a video"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the decoder opens the file.
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        VideoDecoder decoder;
        decoder.start(dir / c.name, false);
        double clock = 0;
        ASSERT_TRUE(runUntil(decoder, clock, 10, [&] { return decoder.failed() || decoder.ended(); })) << c.name;
        // A cut file may end early or fail; either way it stops and names itself.
        if (std::string(c.error).empty()) continue;
        EXPECT_TRUE(decoder.failed()) << c.name;
        EXPECT_NE(decoder.error().find(c.error), std::string::npos) << c.name << ": " << decoder.error();
    }
    VideoDecoder missing;
    missing.start(dir / "missing.mp4", false);
    double clock = 0;
    ASSERT_TRUE(runUntil(missing, clock, 0, [&] { return missing.failed(); }));
    EXPECT_NE(missing.error().find("is not a video file that can be read"), std::string::npos) << missing.error();
    std::filesystem::remove_all(dir);
}

// The error listener keeps a pointer to this struct, so it must stay where it was built while the
// player can still report.
struct PlayerScene {
    testing::Harness h;
    VideoPlayer* player = nullptr;
    RawImage* screen = nullptr;
    std::vector<std::string> errors;

    explicit PlayerScene(const std::string& url) {
        h.buildScene("video", [&](Scene& scene) {
            Object* canvas = scene.createObject("Canvas");
            canvas->addComponent<Canvas>();
            Object* o = scene.createObject("Screen", canvas);
            screen = o->addComponent<RawImage>();
            player = o->addComponent<VideoPlayer>();
        });
        player->url = url;
        // Added before the tests call Play, so an error raised during that call is caught too.
        player->addErrorListener([this](VideoPlayer&, const std::string& m) { errors.push_back(m); });
    }
};

TEST(VideoPlayer, PlaysTheSampleVideoIntoItsPicture) {
    PlayerScene s(Url::fromPath(kVideo));
    s.player->Play();
    s.h.step(60);
    EXPECT_TRUE(s.player->isPlaying());
    EXPECT_TRUE(s.errors.empty());
    // A second at 12 frames a second, whatever the machine's speed (headless frames wait).
    EXPECT_GE(s.player->framesShown(), 12);
    // Frames 0 to 11 fall inside the second and frame 12 is due exactly at 1.0 s, so rounding
    // decides between 12 and 13.
    EXPECT_LE(s.player->framesShown(), 13);
    ASSERT_NE(s.screen->currentTexture(), nullptr);
    EXPECT_EQ(s.screen->currentTexture()->width(), 256);
    // The top byte of the pixel is its alpha.
    EXPECT_NE(s.screen->currentTexture()->pixel(128, 10) >> 24, 0u) << "the sea is drawn, not left clear";
    s.player->Stop();
    EXPECT_FALSE(s.player->isPlaying());
}

TEST(VideoPlayer, ReportsEachFaultOnceAndStops) {
    struct Case {
        std::string url;
        const char* error;
    } cases[] = {
        {"https://example.com/v.mp4", "only file URLs can be played"},
        {"", "no video URL"},
        {"file:///no/such/video.mp4", "is not a video file that can be read"},
        {Url::fromPath(std::filesystem::path(GEMHOP_DATA_DIR) / "promotion" / "feed.json"), "cannot be opened as a video"},
    };
    for (const auto& c : cases) {
        // A new scene for each case starts the error list empty, so the count below belongs to
        // this URL alone.
        PlayerScene s(c.url);
        s.player->Play();
        s.h.step(30);
        EXPECT_FALSE(s.player->isPlaying()) << c.url;
        // The steps go on well after the fault, so a repeated report would make the count 2. It
        // must also hold before errors[0] is read.
        ASSERT_EQ(s.errors.size(), 1u) << c.url;
        EXPECT_NE(s.errors[0].find(c.error), std::string::npos) << s.errors[0];
        EXPECT_EQ(s.player->lastError(), s.errors[0]);
    }
}

}  // namespace
}  // namespace gemhop::platform
