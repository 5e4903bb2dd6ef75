// The level map as it is shipped (scene "0B"): the world it opens on, the level buttons'
// locks and stars from the stored progress, the star total, starting a level, the way back
// to the menu and the Back key.
#include "audio/GameMusicManager.h"
#include "level/FakeDialogs.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "progress/DataManager.h"
#include "progress/GameManager.h"
#include "support/AnalyticsLog.h"
#include "support/Harness.h"
#include "support/LevelsInBuild.h"
#include "platform/services/WallClock.h"
#include "ui/DailyRewardController.h"
#include "ui/LevelSelectionManager.h"
#include "ui/Level_Button.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace gemhop;
using namespace gemhop::platform;
using gemhop::testing::Harness;

namespace {

// Loads the map scene into a harness, taps its widgets by path, steps frames, and reads what the
// scene's components hold afterwards. Progress has to be in place before the scene loads: the Map
// fixture writes it to the key-value store first, and the first test sets it on the live
// GameManager and loads the scene again. GameManager and the music manager are reached through
// static instances, so each test builds its Map before using them. After a tap a test steps time
// on, because the camera slides and scene changes take a part of a second to finish.
std::string buttonPath(int level) {
    // Integer division puts twenty levels in each world: level 20 gives 19 / 20 + 1 = 1, level 21
    // gives 20 / 20 + 1 = 2, and level 100 gives 99 / 20 + 1 = 5.
    int world = (level - 1) / 20 + 1;
    return "LevelSelection/World" + std::to_string(world) + "/Buttons/Level" + std::to_string(level);
}

// The harness is a member, so it exists before the constructor body writes to the store, and the
// scene is loaded only after those writes.
struct Map {
    Harness h;
    LevelSelectionManager* map = nullptr;
    // `stored`: keys written before the game starts (the progress it loads).
    explicit Map(const std::map<std::string, int>& stored = {}) {
        // today's gift is taken: its popup would cover the map
        KeyValueStore::instance().setInt("day_action_daily_gift",
                                         static_cast<int>(DailyRewardController::dayNumber(WallClock::now())));
        for (auto& [key, value] : stored) KeyValueStore::instance().setInt(key, value);
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(h.loadScene("0B"));
        map = h.get<LevelSelectionManager>("LevelSelection");
        h.step();
    }
    Level_Button* button(int level) const { return h.get<Level_Button>(buttonPath(level)); }
    // A fatal failure here leaves only this helper: the missed tap is recorded, and the calling
    // test goes on to its next line.
    void tap(const std::string& path) { ASSERT_TRUE(h.tapWidget(path)) << path; }
    float cameraX() const { return h.get<Camera>("LevelSelection/Camera")->transform().position().x; }
};

// The cases are the first and last level of each world, so a boundary that is off by one lands in
// the neighbouring view.
TEST(LevelMap, OpensOnTheWorldOfTheHighestOpenLevel) {
    Map m;
    struct Case {
        int levelsUnlocked;
        const char* state;
        int world;
    };
    for (Case c : {Case{1, "LevelSelection_ViewGreenWorld", 1}, Case{20, "LevelSelection_ViewGreenWorld", 1},
                   Case{21, "LevelSelection_ViewIceWorld", 2}, Case{40, "LevelSelection_ViewIceWorld", 2},
                   Case{41, "LevelSelection_ViewDesert", 3}, Case{60, "LevelSelection_ViewDesert", 3},
                   Case{61, "LevelSelection_DesertToWorld4", 4}, Case{80, "LevelSelection_DesertToWorld4", 4},
                   Case{81, "LevelSelection_4to5", 5}, Case{100, "LevelSelection_4to5", 5}}) {
        // Set on the running GameManager and not in the store, so it must come before the reload
        // that picks the view.
        GameManager::instance->levelsUnlocked = c.levelsUnlocked;
        ASSERT_TRUE(m.h.loadScene("0B"));
        m.h.step(2);
        auto* anim = m.h.get<Animator>("LevelSelection");
        EXPECT_EQ(anim->currentStateName(), c.state) << c.levelsUnlocked;
        // The state is known after two steps, but the camera needs the view's animation to run
        // before it rests.
        m.h.stepSeconds(0.8);
        // Worlds lie 24 units apart and the first is centred on 12, so world 3 expects 12 + 24 * 2
        // = 60.
        EXPECT_NEAR(m.cameraX(), 12.0f + 24.0f * static_cast<float>(c.world - 1), 0.01f) << c.levelsUnlocked;
    }
}

// With 45 levels open, the cases sit on both sides of the lock. Level 45 has no stored stars and
// looks like level 44, whose zero is stored; level 90 has three stored stars but stays locked with
// its stars hidden. The total is 3 + 2 + 1 + 0 + 3 = 9, level 90 included.
TEST(LevelMap, ButtonsShowLocksAndTheStoredStarsAndTheTotal) {
    Map m({{"levelsUnlocked", 45}, {"starsLevel_1", 3}, {"starsLevel_2", 2}, {"starsLevel_21", 1},
           {"starsLevel_44", 0}, {"starsLevel_90", 3}});
    EXPECT_EQ(m.h.get<Text>("LevelSelection/HUD/Stars/Count")->text, "9/300");  // every stored star counts

    struct Case {
        int level;
        bool unlocked;
        const char* face;  // the button's picture
        const char* stars;  // the stars' picture, or nullptr when hidden
    };
    for (Case c : {Case{1, true, "map_btn_1", "map_stars_3"}, Case{2, true, "map_btn_1", "map_stars_2"},
                   Case{21, true, "map_btn_2", "map_stars_1"}, Case{44, true, "map_btn_3", "map_stars_0"},
                   Case{45, true, "map_btn_3", "map_stars_0"}, Case{46, false, "map_btn_locked", nullptr},
                   Case{60, false, "map_btn_locked", nullptr}, Case{90, false, "map_btn_locked", nullptr}}) {
        Level_Button* b = m.button(c.level);
        ASSERT_NE(b, nullptr) << c.level;
        EXPECT_EQ(b->unlocked, c.unlocked) << c.level;
        EXPECT_EQ(b->button_image->sprite.name, c.face) << c.level;
        EXPECT_EQ(b->star_object->activeSelf(), c.stars != nullptr) << c.level;
        EXPECT_EQ(b->textLevel->object().activeSelf(), c.unlocked) << c.level;
        // A locked button has no expected picture, and comparing a string with a null pointer
        // would be undefined.
        if (c.stars) {
            EXPECT_EQ(b->star_image->sprite.name, c.stars) << c.level;
        }
    }
    // levels that are in the build can be started, locked ones cannot
    EXPECT_TRUE(m.button(1)->myButton->interactable);
    // Open through levelsUnlocked alone: no stars are stored for this level.
    EXPECT_TRUE(m.button(41)->myButton->interactable);
    EXPECT_FALSE(m.button(46)->myButton->interactable);
}

// Being unlocked and being available are separate: this level has the first without the second,
// and its button must not react.
TEST(LevelMap, AnOpenLevelThatIsNotInTheBuildYetCannotBeStarted) {
    std::optional<int> missing = gemhop::testing::firstLevelMissingAfterOne();
    // The skip returns from the test, so the optional is not dereferenced below when it is empty.
    if (!missing) GTEST_SKIP() << "every level is in the build";
    // Makes the absent level the highest open one, so a lock cannot be the reason its button is
    // dead.
    Map m({{"levelsUnlocked", *missing}});
    Level_Button* before = m.button(*missing - 1);
    Level_Button* absent = m.button(*missing);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(absent, nullptr);
    EXPECT_TRUE(before->available);
    EXPECT_TRUE(before->myButton->interactable);
    EXPECT_TRUE(absent->unlocked);
    EXPECT_FALSE(absent->available);
    EXPECT_FALSE(absent->myButton->interactable);
}

TEST(LevelMap, TheIceWorldHasItsOwnLockAndAFreshStartOpensOnlyLevelOne) {
    Map m;
    EXPECT_EQ(m.h.get<Text>("LevelSelection/HUD/Stars/Count")->text, "0/300");
    for (int level = 1; level <= 100; ++level) {
        Level_Button* b = m.button(level);
        ASSERT_NE(b, nullptr) << level;
        EXPECT_EQ(b->unlocked, level == 1) << level;
        // Level 1 is open and has no lock picture; its face is left out and its stars are checked
        // after the loop.
        if (level == 1) continue;
        const char* lock = level >= 21 && level <= 40 ? "map_btn_locked_snow" : "map_btn_locked";
        EXPECT_EQ(b->button_image->sprite.name, lock) << level;
    }
    EXPECT_EQ(m.button(1)->star_image->sprite.name, "map_stars_0");
    // the arrows work whatever is open: a new player may look at world five
    for (const char* arrow : {"World1/Buttons/ArrowRight", "World2/Buttons/ArrowRight", "World3/Buttons/ArrowRight",
                              "World4/Buttons/ArrowRight"}) {
        m.tap(std::string("LevelSelection/") + arrow);
        // The next arrow belongs to the world being moved to, so the slide gets time to end before
        // the next tap.
        m.h.stepSeconds(0.7);
    }
    EXPECT_NEAR(m.cameraX(), 12.0f + 24.0f * 4, 0.01f);
    m.tap("LevelSelection/World5/Buttons/ArrowLeft");
    m.h.stepSeconds(0.7);
    EXPECT_NEAR(m.cameraX(), 12.0f + 24.0f * 3, 0.01f);
}

// The stored 101 is one past the last button, and the map must still open on world five. The test
// then walks left from there to world one, checking each view's layout on the way.
TEST(LevelMap, EachWorldViewShowsItsTwentyLevelsAndAFinishedGameHasThemAllOpen) {
    std::map<std::string, int> stored{{"levelsUnlocked", 101}};  // the last level won
    for (int level = 1; level <= 100; ++level) stored["starsLevel_" + std::to_string(level)] = 3;
    Map m(stored);
    EXPECT_EQ(m.h.get<Text>("LevelSelection/HUD/Stars/Count")->text, "300/300");
    EXPECT_EQ(m.h.get<Animator>("LevelSelection")->currentStateName(), "LevelSelection_4to5");
    m.h.stepSeconds(0.8);
    Rect screen;
    // The HUD's rectangle serves as the screen's bounds, measured once and used for all five
    // views.
    ASSERT_TRUE(Ui::screenRectOf(*m.h.find("LevelSelection/HUD"), screen));
    for (int world = 5; world >= 1; --world) {
        SCOPED_TRACE(world);
        EXPECT_NEAR(m.cameraX(), 12.0f + 24.0f * static_cast<float>(world - 1), 0.01f);
        Object* buttons = m.h.find("LevelSelection/World" + std::to_string(world) + "/Buttons");
        ASSERT_NE(buttons, nullptr);
        std::vector<Rect> placed;
        // The first level of this world, 81 for world five. Counting up from it checks the order
        // of the buttons as well as their numbers.
        int next = 20 * (world - 1) + 1;
        for (auto& child : buttons->children()) {
            auto* b = child->getComponent<Level_Button>();
            // The arrows are children of the same object and carry no Level_Button.
            if (!b) continue;
            EXPECT_EQ(b->level_no, next++);
            // on screen, clear of the others, open with its stars and caption
            Rect r;
            ASSERT_TRUE(Ui::screenRectOf(*child, r)) << b->level_no;
            EXPECT_TRUE(r.x >= screen.x && r.y >= screen.y && r.right() <= screen.right() &&
                        r.bottom() <= screen.bottom())
                << b->level_no;
            // Two rectangles overlap only if they do so on both axes. The comparisons are strict,
            // so buttons may touch edge to edge.
            for (const Rect& other : placed)
                EXPECT_FALSE(r.x < other.right() && other.x < r.right() && r.y < other.bottom() &&
                             other.y < r.bottom())
                    << b->level_no;
            placed.push_back(r);
            EXPECT_TRUE(b->unlocked) << b->level_no;
            EXPECT_TRUE(b->star_object->activeSelf()) << b->level_no;
            EXPECT_EQ(b->star_image->sprite.name, "map_stars_3") << b->level_no;
            EXPECT_TRUE(b->textLevel->object().activeSelf()) << b->level_no;
            // a level in the build can be started
            EXPECT_EQ(b->myButton->interactable, m.h.engine().scenes().exists(std::to_string(b->level_no)))
                << b->level_no;
        }
        // Catches missing buttons: world five must end on 101, and a view with 19 buttons would
        // stop at 100.
        EXPECT_EQ(next, 20 * world + 1);
        if (world > 1) {
            m.tap("LevelSelection/World" + std::to_string(world) + "/Buttons/ArrowLeft");
            m.h.stepSeconds(0.7);
        }
    }
}

TEST(LevelMap, ALevelButtonIsLoggedFadesTheMusicAndLoadsThatLevelByName) {
    // Declared before the Map, so the log is emptied before the scene loads and again after the
    // Map is destroyed.
    struct FreshAnalytics {
        FreshAnalytics() { gemhop::testing::resetAnalytics(); }
        ~FreshAnalytics() { gemhop::testing::resetAnalytics(); }
    } fresh;
    Map m({{"levelsUnlocked", 41}});
    // Starts at 1 so that the 0 read after the load shows that starting a level clears it.
    DataManager::SetRewardBoxHiddenShow(1);
    m.h.stepSeconds(0.8);
    m.tap(buttonPath(1));
    m.tap(buttonPath(41));  // the last one pressed before the scene changes wins
    EXPECT_EQ(m.map->levelToLoad, "41");
    // The music reacts to the tap itself, while the map is still the active scene.
    EXPECT_EQ(GameMusicManager::instance->state, 2);
    EXPECT_EQ(m.h.engine().scenes().activeName(), "0B");
    m.h.stepSeconds(0.7);
    EXPECT_EQ(m.h.engine().scenes().activeName(), "41");
    EXPECT_EQ(DataManager::RewardBoxHiddenShow(), 0);
    auto events = gemhop::testing::sentEvents(m.h);
    using gemhop::testing::SentEvent;
    // At least two, since the loaded level may send events of its own; fatal, because the next
    // lines index into the list.
    ASSERT_GE(events.size(), 2u);
    // Both taps are logged in order, although only the second decides which level loads.
    EXPECT_EQ(events[0], (SentEvent{"button_press", {{"btnid", "btn_level_1"}}}));
    EXPECT_EQ(events[1], (SentEvent{"button_press", {{"btnid", "btn_level_41"}}}));
}

TEST(LevelMap, HomeGoesBackToTheMenuAndBackAloneStaysOnTheMap) {
    Map m;
    m.h.tapKey(Key::Escape);
    // Longer than the 0.7 seconds Home needs below, so a scene change started by Back would have
    // shown by now.
    m.h.stepSeconds(1);
    EXPECT_EQ(m.h.engine().scenes().activeName(), "0B");
    m.tap("LevelSelection/HUD/HomeButton");
    m.h.stepSeconds(0.7);
    EXPECT_EQ(m.h.engine().scenes().activeName(), "0A");
}

TEST(LevelMap, TheSkinsButtonOpensItsDialogAndBackClosesOnlyTheFirstThatHasFinishedAppearing) {
    Map m;
    auto* d = m.h.scene().createObject("OtherDialogsManager")->addComponent<gemhop::testing::FakeDialogs>();
    m.map->otherDialogsManager = d;  // as if the scene had it from the start
    m.tap("LevelSelection/HUD/SkinsButton");
    EXPECT_EQ(d->skinsFadeIns, 1);
    // The dialog flags are set by hand here and in each case, so the fake can be put into any mix
    // of open and finished dialogs.
    d->isSkinsPanelActive = true;

    struct Case {
        bool gemsActive, gemsCompleted, skinsCompleted;
        int skinsClosed, gemsClosed;  // counted since the start
    };
    // The gems dialog goes before the skins dialog. In the third case skins has finished appearing
    // but gems has not, so Back closes neither; in the fourth gems has finished and closes, while
    // the skins count stays at 1 from the second case.
    for (Case c : {Case{false, false, false, 0, 0}, Case{false, false, true, 1, 0}, Case{true, false, true, 1, 0},
                   Case{true, true, true, 1, 1}}) {
        d->isGemsPanelActive = c.gemsActive;
        d->isGemsPanelCompleted = c.gemsCompleted;
        d->isSkinsPanelCompleted = c.skinsCompleted;
        m.h.tapKey(Key::Escape);
        m.h.step(2);
        EXPECT_EQ(d->skinsFadeOuts, c.skinsClosed);
        EXPECT_EQ(d->gemsFadeOuts, c.gemsClosed);
    }
    EXPECT_EQ(m.h.engine().scenes().activeName(), "0B");
}

}  // namespace
