// Key and touch edges of a frame, and the text form of recorded input.
#include "platform/input/Input.h"

#include <gtest/gtest.h>

using namespace gemhop::platform;

namespace {

// Feeds events into Input by hand and checks the state it reports, then checks the text lines that
// stand for such events. beginFrame() opens a frame and drops the edges of the one before, while
// held keys and live touches carry over; apply() then adds events to the open frame.
// formatInputEvent and parseInputEvent turn a frame number and an event into a line and back.
// parseInputEvents reads a whole text the same way and puts the line number in front of an error.
TEST(Input, KeyEdgesLastOneFrameAndRepeatsAreNotNewPresses) {
    Input in;
    in.beginFrame();
    in.apply(InputEvent::keyDown(Key::Space));
    EXPECT_TRUE(in.getKey(Key::Space));
    EXPECT_TRUE(in.getKeyDown(Key::Space));
    EXPECT_FALSE(in.getKeyUp(Key::Space));

    in.beginFrame();
    in.apply(InputEvent::keyDown(Key::Space));  // key repeat
    EXPECT_TRUE(in.getKey(Key::Space));
    EXPECT_FALSE(in.getKeyDown(Key::Space));

    in.beginFrame();
    in.apply(InputEvent::keyUp(Key::Space));
    EXPECT_FALSE(in.getKey(Key::Space));
    EXPECT_TRUE(in.getKeyUp(Key::Space));

    in.beginFrame();
    // No event arrives in this frame; beginFrame() alone has dropped the release edge.
    EXPECT_FALSE(in.getKeyUp(Key::Space));

    // pressed and released within one frame: both edges are seen
    in.apply(InputEvent::keyDown(Key::Escape));
    // The release ends the held state but leaves the press edge standing, so a tap shorter than a
    // frame is not lost: down and up both read true while getKey reads false.
    in.apply(InputEvent::keyUp(Key::Escape));
    EXPECT_TRUE(in.getKeyDown(BackKey));
    EXPECT_TRUE(in.getKeyUp(BackKey));
    EXPECT_FALSE(in.getKey(BackKey));
    EXPECT_TRUE(in.backPressed());

    // a gamepad's Back and Start are the Back key too
    for (Key k : {Key::PadBack, Key::PadStart}) {
        in.beginFrame();
        // Checked before the press, so an edge left from Escape or from the previous pad key
        // cannot make the next check pass.
        EXPECT_FALSE(in.backPressed());
        in.apply(InputEvent::keyDown(k));
        EXPECT_TRUE(in.backPressed());
        in.apply(InputEvent::keyUp(k));
    }
}

TEST(Input, TouchesAreTrackedPerFingerAndEndedOnesLeaveNextFrame) {
    Input in;
    in.beginFrame();
    in.apply(InputEvent::touch(0, InputEvent::Phase::Down, {10, 10}));
    in.apply(InputEvent::touch(1, InputEvent::Phase::Down, {50, 10}));
    EXPECT_EQ(in.touches().size(), 2u);
    EXPECT_TRUE(in.pointerPressed());

    in.beginFrame();
    EXPECT_FALSE(in.pointerPressed());
    in.apply(InputEvent::touch(1, InputEvent::Phase::Move, {60, 12}));
    // A lifted finger stays listed with ended set until the next beginFrame(), so touch(0) can
    // still be read below. After that only finger 1 remains.
    in.apply(InputEvent::touch(0, InputEvent::Phase::Up, {11, 10}));
    EXPECT_TRUE(in.pointerReleased());
    EXPECT_TRUE(in.touch(0)->ended);
    EXPECT_EQ(in.touch(1)->position, (Vec2{60, 12}));

    in.beginFrame();
    EXPECT_EQ(in.touches().size(), 1u);
    // The place in the list is not the finger's id: with finger 0 gone, id 1 sits at index 0.
    EXPECT_EQ(in.touches()[0].id, 1);

    // The touch is ended within the current frame, not removed, so code that watches for the end
    // of a touch still gets to see it.
    in.releaseAll();  // focus lost
    EXPECT_TRUE(in.touch(1)->ended);
}

TEST(InputText, FormatAndParseRoundTrip) {
    std::string error;
    for (auto [frame, event] : std::vector<std::pair<int, InputEvent>>{
             {12, InputEvent::keyDown(Key::Space)},
             {13, InputEvent::keyUp(Key::PadA)},
             {40, InputEvent::touch(0, InputEvent::Phase::Down, {120, 96.5f})},
             {41, InputEvent::touch(3, InputEvent::Phase::Move, {124, 96})},
             {44, InputEvent::touch(3, InputEvent::Phase::Up, {124, 96})}}) {
        // Both halves must survive the trip through text, the frame number as well as the event;
        // the 96.5 in the list shows that fractions of a coordinate are kept.
        auto parsed = parseInputEvent(formatInputEvent(frame, event), error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->first, frame);
        EXPECT_EQ(parsed->second, event);
    }
}

TEST(InputText, MalformedLinesSayWhy) {
    // words is only a fragment that the error has to contain, so the rest of a message can be
    // reworded without touching the table.
    struct Case {
        const char* line;
        const char* words;
    };
    // The frame -1 is refused with the same words as the non-number x. The line "3 touch 0 1 down"
    // is one coordinate short.
    for (auto c : std::vector<Case>{{"x key Space down", "frame number"},
                                    {"3 key Spcae down", "unknown key 'Spcae'"},
                                    {"3 key Space move", "'down' or 'up'"},
                                    {"3 touch 0 1 down", "expected"},
                                    {"3 touch a 1 2 down", "touch ID X Y"},
                                    {"3 touch 0 1 2 sideways", "unknown touch phase"},
                                    {"-1 key A down", "frame number"}}) {
        std::string error;
        EXPECT_FALSE(parseInputEvent(c.line, error)) << c.line;
        EXPECT_NE(error.find(c.words), std::string::npos) << c.line << " -> " << error;
    }
    // Blank and comment lines also give no event but leave the error empty, which is how a caller
    // tells a line to skip from a bad one. The string is a new one, so no text from the cases
    // above can linger in it.
    std::string error;
    EXPECT_FALSE(parseInputEvent("   ", error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(parseInputEvent("# a comment", error));
    EXPECT_TRUE(error.empty());
}

TEST(InputText, AFileOfEventsWithCommentsAfterThemAndOnTheirOwnLines) {
    std::vector<std::pair<int, InputEvent>> events;
    std::string error;
    // A # starts a comment even straight after a word, as in down#jump, and a carriage return or
    // an empty line does no harm. Four lines of text therefore give two events, at frames 12 and
    // 40.
    ASSERT_TRUE(parseInputEvents("# jump at the wall\n12 key Right down # run\r\n\n40 key Space down#jump\n", events, error))
        << error;
    EXPECT_EQ(events, (std::vector<std::pair<int, InputEvent>>{{12, InputEvent::keyDown(Key::Right)},
                                                               {40, InputEvent::keyDown(Key::Space)}}));
    EXPECT_FALSE(parseInputEvents("1 key A down\n2 key A up\n3 key Nope down # why\n", events, error));
    // Lines count from 1 and include the good ones before the fault; the trailing comment is not
    // taken into the quoted key name.
    EXPECT_EQ(error, "line 3: unknown key 'Nope'");
}

}  // namespace
