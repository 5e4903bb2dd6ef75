// The same seed and the same input give the same run, frame for frame.
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/services/Random.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace gemhop::platform;
using gemhop::testing::Harness;

namespace {

// Plays a fixed script of key and touch events into a new harness for 90 frames and compares the
// resulting engine snapshots. Mover turns input, frame time and random numbers into registered
// fields, which is how they reach the snapshot. Only the seed differs between calls to play.
class Mover : public Component {
public:
    float x = 0;
    int jumps = 0;
    float wobble = 0;
    void update() override {
        auto& in = object().scene().engine().input();
        if (in.getKey(Key::Right)) x += 3 * Time::deltaTime();
        if (in.getKeyDown(Key::Space)) ++jumps;
        for (auto& t : in.touches())
            if (t.began) x = t.position.x;
        // Draws once per frame, so the sum depends on the whole random sequence and not just its
        // first value.
        wobble += Random::value();
        transform().setPosition({x, wobble, 0});
    }
};

GEMHOP_COMPONENT(Mover, Component) {
    t.field("x", &Mover::x);
    t.field("jumps", &Mover::jumps);
    t.field("wobble", &Mover::wobble);
}

nlohmann::json play(std::uint64_t seed) {
    gemhop::testing::HarnessOptions options;
    options.seed = seed;
    Harness h(options);
    h.buildScene("t", [](Scene& s) { s.createObject("mover")->addComponent<Mover>(); });
    auto& e = h.engine();
    e.queueInput(3, InputEvent::keyDown(Key::Right));
    e.queueInput(30, InputEvent::keyUp(Key::Right));
    e.queueInput(31, InputEvent::keyDown(Key::Space));
    e.queueInput(33, InputEvent::keyUp(Key::Space));
    e.queueInput(50, InputEvent::touch(0, InputEvent::Phase::Down, {7, 8}));
    e.queueInput(52, InputEvent::touch(0, InputEvent::Phase::Up, {7, 8}));
    h.step(90);
    return e.snapshot();
}

TEST(Replay, SameSeedAndInputGiveTheSameSnapshot) {
    auto a = play(42);
    auto b = play(42);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a["objects"][0]["components"][0]["jumps"], 1);
    // Holding Right moves x from frame 3, but the touch at frame 50 overwrites it with 7, and the
    // key is up by then.
    EXPECT_EQ(a["objects"][0]["components"][0]["x"], 7.0);
    EXPECT_NE(play(43), a);  // the seed matters
}

}  // namespace
