// The controllers under data/anim, played as the game plays them.
#include "platform/anim/Animator.h"

#include "AnimTestKit.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace gemhop::platform {
namespace {

using animtest::EventProbe;
using animtest::LogCapture;

// The sprites of the art come from the render system; naming it here also links it in.
bool hasArt(gemhop::testing::Harness& h) { return h.engine().system<RenderSystem>() != nullptr; }

TEST(ShippedControllers, EveryFileLoads) {
    LogCapture log;
    gemhop::testing::Harness h;
    ASSERT_TRUE(hasArt(h));
    int count = 0;
    // Controllers are looked up by bare file stem, so the subfolder a file sits in plays no part
    // in its name.
    for (auto& entry : std::filesystem::recursive_directory_iterator(std::string(GEMHOP_DATA_DIR) + "/anim")) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        // Stays null if the lookup throws, so both checks below then fail; neither is fatal, and
        // the loop goes on to the remaining files.
        AnimatorController* c = nullptr;
        EXPECT_NO_THROW(c = h.engine().assets().find<AnimatorController>(name));
        EXPECT_NE(c, nullptr);
        ++count;
    }
    // Without a lower bound, an empty folder would pass with nothing checked.
    EXPECT_GE(count, 2);
}

// Plays the "demo_panel" controller on a bare object whose probe records the alpha and the events.
// The log capture is declared before the harness, so it is built first and outlives the engine.
class DemoPanel : public ::testing::Test {
protected:
    void SetUp() override {
        h.buildScene("s", [&](Scene& s) {
            Object* panel = s.createObject("Panel");
            probe = panel->addComponent<EventProbe>();
            anim = panel->addComponent<Animator>();
            anim->setController(h.engine().assets().find<AnimatorController>("demo_panel"));
        });
        // A fatal failure here makes gtest skip the test body, which would otherwise drive an
        // animator with no controller.
        ASSERT_NE(anim->controller.get(), nullptr);
    }
    LogCapture log;
    gemhop::testing::Harness h;
    EventProbe* probe = nullptr;
    Animator* anim = nullptr;
};

TEST_F(DemoPanel, FadesInOverHalfASecondThenCallsFadeInCompletedOnce) {
    h.step();
    EXPECT_FLOAT_EQ(probe->alpha(), 0);
    anim->setBool("isFadeIn", true);
    h.step();  // starts fading
    // Taken after the step that starts the fade, so the fade's length counts from here: 15 steps
    // of 1/60 s are 0.25 s, half of the way, and 30 are the full 0.5 s.
    int start = h.engine().frameCount();
    h.step(15);
    EXPECT_NEAR(probe->alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(probe->count("FadeInCompleted"), 0);
    h.step(15);
    EXPECT_FLOAT_EQ(probe->alpha(), 1);
    EXPECT_EQ(probe->framesOf("FadeInCompleted"), std::vector<int>{start + 30});
    // Holding the finished state for another half second shows that the event does not repeat.
    h.step(30);
    EXPECT_EQ(probe->count("FadeInCompleted"), 1);

    anim->setBool("isFadeIn", false);
    h.step();
    h.step(30);
    EXPECT_FLOAT_EQ(probe->alpha(), 0);
    EXPECT_EQ(probe->count("FadeOutCompleted"), 1);
    EXPECT_EQ(log.count(LogType::Warning), 0);
}

TEST_F(DemoPanel, FadesWhileTheGameTimeStands) {
    Time::setTimeScale(0);
    anim->setBool("isFadeIn", true);
    // One step to start the fade and 30 to run it, as above, though scaled time does not advance.
    h.step(31);
    EXPECT_FLOAT_EQ(probe->alpha(), 1);
    EXPECT_EQ(probe->count("FadeInCompleted"), 1);
}

TEST(CoinSpin, ShowsTheFourCoinFramesInTurn) {
    gemhop::testing::Harness h;
    ASSERT_TRUE(hasArt(h));
    SpriteRenderer* renderer = nullptr;
    h.buildScene("s", [&](Scene& s) {
        Object* coin = s.createObject("Coin");
        renderer = coin->addComponent<SpriteRenderer>();
        coin->addComponent<Animator>()->setController(h.engine().assets().find<AnimatorController>("coin_spin"));
    });
    // 0.125 s a frame: the picture changes on the frame that reaches 0.125, 0.25, 0.375, 0.5 s.
    struct Case {
        // Counted from the start of the scene, not from the previous case, so the cases must stay
        // in ascending order.
        int frame;
        // At 60 frames a second 0.125 s is 7.5 frames, hence the change at frame 8, not 7. Frame
        // 30 reaches 0.5 s and wraps to the first picture; frame 38 is 0.133 s into the second
        // round, so coin_1 again.
        const char* sprite;
    } cases[] = {{1, "coin_0"}, {7, "coin_0"}, {8, "coin_1"}, {15, "coin_2"}, {22, "coin_2"},
                 {23, "coin_3"}, {29, "coin_3"}, {30, "coin_0"}, {38, "coin_1"}};
    int done = 0;
    for (auto& k : cases) {
        // Steps only the difference: going from case 8 to case 15 runs 7 frames.
        h.step(k.frame - done);
        done = k.frame;
        SCOPED_TRACE(k.frame);
        ASSERT_NE(renderer->sprite.get(), nullptr);
        EXPECT_EQ(renderer->sprite->name, k.sprite);
        // The reference carries a name of its own beside the sprite's, and the two must agree.
        EXPECT_EQ(renderer->sprite.name, k.sprite);
    }
}

}  // namespace
}  // namespace gemhop::platform
