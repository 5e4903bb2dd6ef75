// Replay files: the header the replay test reads, the events, and held controls turned into
// key events and back.
#include "ReplayFile.h"

#include <gtest/gtest.h>

using namespace gemhop::levels;
using gemhop::platform::InputEvent;
using gemhop::platform::Key;

namespace {

using namespace control;

// Every header field gets a value of its own, so one that is lost or mixed up on the way through
// text and parse shows in the comparisons.
TEST(ReplayFile, HeaderAndEventsReadBackAsWritten) {
    ReplayFile r;
    // The empty second note checks that a blank note line survives the round trip.
    r.notes = {"Wins level 3.", ""};
    r.scene = "3";
    r.frames = 900;
    r.seed = 7;
    r.expectations = {"LevelRig/LevelManager LevelManager.gameState 6"};
    // Right is pressed and never released: a file may end with a key held, and parsing must not
    // add a release.
    r.events = {{12, InputEvent::keyDown(Key::Right)}, {40, InputEvent::keyDown(Key::Space)}, {44, InputEvent::keyUp(Key::Space)}};
    std::string error;
    auto back = ReplayFile::parse(r.text(), "r.input", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->notes, r.notes);
    EXPECT_EQ(back->scene, "3");
    EXPECT_EQ(back->frames, 900);
    EXPECT_EQ(back->seed, 7u);
    EXPECT_EQ(back->expectations, r.expectations);
    EXPECT_EQ(back->events, r.events);
    // Writing the parsed file again must give the same text.
    EXPECT_EQ(back->text(), r.text());
}

TEST(ReplayFile, FaultsNameTheLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (const Case& c : {Case{"# frames many\n", "r.input:1: '# frames'"}, Case{"# scene\n", "r.input:1: '# scene'"},
                          Case{"# frames 9\n12 key Nowhere down\n", "r.input:2: unknown key"},
                          Case{"# seed -1\n", "r.input:1: '# seed'"}, Case{"12 jump\n", "r.input:1:"}}) {
        std::string error;
        EXPECT_FALSE(ReplayFile::parse(c.text, "r.input", error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(ReplayFile, HeldControlsBecomeOnePressAndOneReleaseEach) {
    // Right held for frames 10-15 with a jump on 12-13; everything let go after the track.
    std::vector<Controls> track{Right, Right, Right | Jump, Right | Jump, Right, Right};
    // Entry i of the track is frame 10 + i. Jump is held in entries 2 and 3, so Space goes down on
    // 12 and up on 14, the first frame without it. The six entries end at 15, which puts the
    // release of Right on 16.
    auto events = ReplayFile::eventsFor(10, track);
    std::vector<ReplayFile::Event> expected{{10, InputEvent::keyDown(Key::Right)},
                                            {12, InputEvent::keyDown(Key::Space)},
                                            {14, InputEvent::keyUp(Key::Space)},
                                            {16, InputEvent::keyUp(Key::Right)}};
    EXPECT_EQ(events, expected);
}

TEST(ReplayFile, EventsGiveBackTheHeldControls) {
    const std::vector<std::vector<Controls>> tracks{
        {},
        {Right, Right, None, Left | Jump, Left, Fire, Fire | Right | Jump},
        {Jump, None, Jump, None, Left, Right},
    };
    for (const auto& track : tracks) {
        ReplayFile r;
        r.events = ReplayFile::eventsFor(100, track);
        // Reads two frames past the track, where the releases must have left nothing held. The
        // empty track therefore gives just two None entries.
        std::vector<Controls> back = r.controlsFrom(100, static_cast<int>(track.size()) + 2);
        std::vector<Controls> expected = track;
        expected.insert(expected.end(), {None, None});
        EXPECT_EQ(back, expected);
        // A turn lets go of one direction before pressing the other.
        for (size_t i = 1; i < r.events.size(); ++i) {
            // Within one frame, a press may be followed only by another press, so the releases
            // come first. In the third track Left becomes Right on frame 105: Left goes up, then
            // Right goes down.
            if (r.events[i].first == r.events[i - 1].first && r.events[i - 1].second.phase == InputEvent::Phase::Down) {
                EXPECT_EQ(r.events[i].second.phase, InputEvent::Phase::Down);
            }
        }
    }
}

}  // namespace
