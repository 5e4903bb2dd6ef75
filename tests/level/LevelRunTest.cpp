// One run of a level: the clock and its labels, the hurry-up warning, pause and Back,
// the app pause, score pop-ups, and the tables by level number.
#include "audio/GameMusicManager.h"
#include "level/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "progress/GameManager.h"
#include "FakeDialogs.h"
#include "support/Harness.h"
#include "world/ScoreEarnedText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace gemhop;
using namespace gemhop::platform;
using gemhop::testing::FakeDialogs;
using gemhop::testing::Harness;
using GS = LevelManager::GameStates;

namespace {

// A level in code: the camera with its trigger children, the level object with its
// labels and panels, a score pop-up template.
struct Level {
    Harness h;
    LevelManager* lm = nullptr;
    Text *clock = nullptr, *score = nullptr, *coins = nullptr, *caption = nullptr, *gems = nullptr;
    Object *ready = nullptr, *ui = nullptr, *paused = nullptr, *hurry = nullptr;

    // `more` adds objects of the test's own to the scene before it is created.
    using More = std::function<void(Scene&, LevelManager&, std::vector<std::unique_ptr<Object>>&)>;
    explicit Level(const std::string& scene = "25", More more = {}) {
        auto popup = std::make_unique<Template>();
        popup->name = "ScorePopup";
        popup->description = {{"name", "ScorePopup"},
                              {"components", {{{"type", "ScoreEarnedText"}}}},
                              {"children", {{{"name", "Label"}, {"components", {{{"type", "Text"}}}}}}}};
        h.engine().assets().add<Template>("ScorePopup", std::move(popup));
        h.buildScene(scene, [&](Scene& s) {
            s.createObject("GameManager")->addComponent<GameManager>();
            std::vector<std::unique_ptr<Object>> roots;
            auto cam = s.makeDetached("Camera");
            cam->addComponent<Camera>();
            for (const char* child : {"Activator", "LeftShredder", "SweepingShredder"}) {
                auto c = s.makeDetached(child);
                auto* box = c->addComponent<BoxCollider>();
                box->setIsTrigger(true);
                s.attachChild(*cam, std::move(c));
            }
            auto level = s.makeDetached("LevelManager");
            lm = level->addComponent<LevelManager>();
            auto label = [&](const char* name) {
                auto o = s.makeDetached(name);
                Text* t = o->addComponent<Text>();
                roots.push_back(std::move(o));
                return t;
            };
            clock = label("Clock");
            score = label("Score");
            coins = label("CoinsAvailable");
            caption = label("Caption");
            gems = label("Gems");
            auto panel = [&](const char* name) {
                auto o = s.makeDetached(name);
                Object* raw = o.get();
                roots.push_back(std::move(o));
                return raw;
            };
            ready = panel("Ready");
            ui = panel("GameUI");
            paused = panel("Paused");
            hurry = panel("HurryUp");
            lm->GameSecLeftText = clock;
            lm->scoreText = score;
            lm->coinsAvailableText = coins;
            lm->levelNoText = caption;
            lm->currentGem = gems;
            lm->readyCanvas = ready;
            lm->gameUICanvas = ui;
            lm->pausedPanel = paused;
            lm->HurryUpObject = hurry;
            lm->readyStayDuration = 1;
            lm->readyFadeDuration = 0.5f;
            lm->scoreEarnedCanvas.asset = h.engine().assets().find<Template>("ScorePopup");
            if (more) more(s, *lm, roots);
            roots.insert(roots.begin(), std::move(level));
            roots.insert(roots.begin(), std::move(cam));
            s.adopt(std::move(roots));
        });
    }

    void startPlay() {
        h.step(2);
        h.stepSeconds(1.6);  // the ready banner stays, then fades
        lm->GameResumes();   // the interface's fade-in ends here
    }
};

TEST(LevelRun, ReadyBannerThenPlayAndTheFirstLabels) {
    Level l("25");
    l.h.step();
    EXPECT_EQ(l.lm->gameState, GS::GettingReady);
    EXPECT_EQ(l.clock->text, "175");
    EXPECT_EQ(l.score->text, "000000");
    EXPECT_EQ(l.coins->text, "000");
    EXPECT_EQ(l.caption->text, "Level 25");
    EXPECT_TRUE(l.ready->activeSelf());
    EXPECT_FALSE(l.ui->activeSelf());
    l.h.stepSeconds(1.6);
    EXPECT_FALSE(l.ready->activeSelf());
    EXPECT_TRUE(l.ui->activeSelf());
    EXPECT_EQ(l.lm->gameState, GS::GettingReady);  // play waits for the interface's fade-in
    l.lm->GameResumes();
    EXPECT_EQ(l.lm->gameState, GS::InGame);
    EXPECT_TRUE(l.lm->GameSecLeftRunning);
}

TEST(LevelRun, ClockLabelSequenceAndDeathOnlyAtMinusOne) {
    Level l("25");
    l.startPlay();
    EXPECT_EQ(l.clock->text, "175");
    l.h.step(59);
    EXPECT_EQ(l.clock->text, "175");
    l.h.step(2);
    EXPECT_EQ(l.clock->text, "174");  // fewer than 174 seconds remain
    l.lm->GameSecLeft = 1.01f;
    l.h.step();
    EXPECT_EQ(l.clock->text, "001");  // with half a second left it shows "001"
    EXPECT_GT(l.lm->GameSecLeft, 0.5f);
    l.lm->GameSecLeft = 0.01f;
    l.h.step();
    EXPECT_EQ(l.clock->text, "001");  // kept from 1 second left until -1
    l.lm->GameSecLeft = -0.99f;
    l.h.step();
    EXPECT_EQ(l.clock->text, "000");
    EXPECT_LT(l.lm->GameSecLeft, -1);
    EXPECT_EQ(l.lm->gameState, GS::InGame);  // the death call comes on the next frame, never earlier
}

TEST(LevelRun, HurryUpFiresOnceBelowFiftyWholeSeconds) {
    Level l("25");
    l.startPlay();
    l.lm->GameSecLeft = 50.05f;
    l.h.step(2);
    EXPECT_FALSE(l.lm->HurryUpAlready);
    l.h.step(2);
    EXPECT_TRUE(l.lm->HurryUpAlready);
    EXPECT_TRUE(l.hurry->activeSelf());
    l.hurry->setActive(false);
    l.lm->GameSecLeft = 30;
    l.h.step(5);
    EXPECT_FALSE(l.hurry->activeSelf());  // once per run
}

TEST(LevelRun, ClockStandsStillWhilePausedOrFrozen) {
    Level l("25");
    l.startPlay();
    float before = l.lm->GameSecLeft;
    l.lm->isTimeFrozen = true;
    l.h.step(30);
    EXPECT_EQ(l.lm->GameSecLeft, before);
    l.lm->isTimeFrozen = false;
    l.lm->PauseGame();
    EXPECT_EQ(l.lm->gameState, GS::PausedScreen);
    l.h.step(30);
    EXPECT_EQ(l.lm->GameSecLeft, before);
    EXPECT_TRUE(l.paused->activeSelf());
}

TEST(LevelRun, BackKeyByState) {
    Level l("25");
    l.h.step();
    l.h.tapKey(Key::Escape);  // during the ready banner: nothing
    l.h.step(2);
    EXPECT_EQ(l.lm->gameState, GS::GettingReady);

    l.startPlay();
    l.h.tapKey(Key::Escape);  // in play: pause
    l.h.step(2);
    EXPECT_EQ(l.lm->gameState, GS::PausedScreen);

    l.h.tapKey(Key::Escape);  // the pause panel has not finished appearing
    l.h.step(2);
    EXPECT_EQ(l.lm->gameState, GS::PausedScreen);
    EXPECT_FALSE(l.lm->pauseCompleted);

    l.lm->pauseCompleted = true;
    l.h.tapKey(Key::Escape);  // no dialog open: the resume starts (play comes back with the fade-in)
    l.h.step(2);
    EXPECT_EQ(l.lm->gameState, GS::PausedScreen);
    l.lm->GameResumes();
    EXPECT_EQ(l.lm->gameState, GS::InGame);
}

TEST(LevelRun, AppPausePausesOnlyPlay) {
    Level l("25");
    l.h.step();
    l.h.engine().applicationPause(true);
    EXPECT_EQ(l.lm->gameState, GS::GettingReady);
    l.startPlay();
    l.h.engine().applicationPause(true);
    EXPECT_EQ(l.lm->gameState, GS::PausedScreen);
    l.h.engine().applicationPause(false);
    EXPECT_EQ(l.lm->gameState, GS::PausedScreen);

    // play that started while the app was away pauses when it comes back
    l.lm->GameResumes();
    l.h.engine().applicationPause(false);
    EXPECT_EQ(l.lm->gameState, GS::PausedScreen);
}

TEST(LevelRun, NinthSimultaneousScoreHasNoPopup) {
    Level l("25");
    l.startPlay();
    for (int i = 0; i < 9; ++i) l.lm->IncreaseScore(100, {static_cast<float>(i), 2, 0});
    EXPECT_EQ(l.lm->scoreObtainedInLevel, 900);
    EXPECT_EQ(l.score->text, "000900");
    int showing = 0;
    for (auto& p : l.lm->scoreEarnedCanvases) showing += p && p->activeSelf();
    EXPECT_EQ(showing, 8);
    // the pop-ups show their score and travel with the camera
    auto* first = l.lm->scoreEarnedCanvases[0]->getComponent<ScoreEarnedText>();
    EXPECT_EQ(first->scoretext->text, "100");
    EXPECT_EQ(first->object().parent(), &l.lm->mainCam->object());

    l.lm->IncreaseScore(0, {0, 0, 0});  // rewrites the text, no pop-up
    EXPECT_EQ(l.score->text, "000900");
    l.lm->IncreaseCoin(3);
    EXPECT_EQ(l.lm->coinsObtainedThisLevel, 3);
}

TEST(LevelRun, TablesByLevelNumber) {
    struct Case {
        int level, seconds, music;
    };
    for (auto c : std::vector<Case>{{10, 250, 3}, {11, 200, 1}, {20, 200, 3}, {21, 175, 2}, {30, 175, 3},
                                    {31, 175, 2}, {40, 175, 3}, {60, 175, 3}, {65, 175, 5}, {85, 175, 1},
                                    {45, 175, 4}, {1, 250, 1}}) {
        EXPECT_EQ(LevelManager::GameSecAllowedFor(c.level), c.seconds) << c.level;
        EXPECT_EQ(LevelManager::musicToPlayFor(c.level), c.music) << c.level;
    }
}

TEST(LevelRun, TriggerAreasArePlacedAroundTheView) {
    Level l("25");
    Camera* cam = l.lm->mainCam.get();
    ASSERT_NE(cam, nullptr);
    Vec3 right = cam->viewportToWorld({1, 0, 0});
    Vec3 left = cam->viewportToWorld({0, 0, 0});
    EXPECT_FLOAT_EQ(l.lm->activator->transform().position().x, right.x + 0.7f);
    EXPECT_FLOAT_EQ(l.lm->sweepingShredder->transform().position().x, right.x + 3.5f);
    EXPECT_FLOAT_EQ(l.lm->leftShredder->transform().position().x, left.x - 2.5f);
    // the activator is off while the ready banner holds the world, on in play
    l.h.step();
    EXPECT_FALSE(l.lm->activatorBoxCol->enabled());
    l.startPlay();
    EXPECT_TRUE(l.lm->activatorBoxCol->enabled());
}

// A dialog layer that is inactive when the level is created is the one every path
// uses: Back in the pause, the add-on button, the revive offer.
TEST(LevelRun, OneDialogLayerForEveryPathAlsoWhenInactive) {
    FakeDialogs* dialogs = nullptr;
    Level l("25", [&](Scene& s, LevelManager& lm, std::vector<std::unique_ptr<Object>>& roots) {
        auto layer = s.makeDetached("Dialogs");
        dialogs = layer->addComponent<FakeDialogs>();
        layer->setActive(false);
        auto button = s.makeDetached("AddOnButton");
        lm.addOnButton = button.get();
        roots.push_back(std::move(layer));
        roots.push_back(std::move(button));
    });
    l.startPlay();
    ASSERT_EQ(l.lm->otherDialogsManager.get(), dialogs);

    l.lm->AddOnWithPause();
    EXPECT_EQ(dialogs->addOnFadeIns, 1);
    EXPECT_EQ(l.lm->gameState, GS::PausedScreen);
    l.lm->pauseCompleted = true;
    dialogs->isSkinsPanelActive = dialogs->isSkinsPanelCompleted = true;
    l.h.tapKey(Key::Escape);
    l.h.step(2);
    EXPECT_EQ(dialogs->skinsFadeOuts, 1);  // the dialog closes, the pause stays
    EXPECT_EQ(l.lm->gameState, GS::PausedScreen);

    l.lm->CheckRevive();
    EXPECT_EQ(dialogs->gemIndicatorFadeIns, 1);
}

TEST(LevelRun, TheAddOnButtonIsShownOnlyWithADialogLayerToOpen) {
    struct Case {
        bool withDialogs;
    };
    for (Case c : {Case{false}, Case{true}}) {
        Object* addOn = nullptr;
        Level l("25", [&](Scene& s, LevelManager& lm, std::vector<std::unique_ptr<Object>>& roots) {
            if (c.withDialogs) {
                auto layer = s.makeDetached("Dialogs");
                layer->addComponent<FakeDialogs>();
                roots.push_back(std::move(layer));
            }
            auto button = s.makeDetached("AddOnButton");
            addOn = button.get();
            lm.addOnButton = addOn;  // as the rig sets it
            roots.push_back(std::move(button));
        });
        EXPECT_EQ(addOn->activeSelf(), c.withDialogs) << "with dialogs: " << c.withDialogs;
    }
}

}  // namespace
