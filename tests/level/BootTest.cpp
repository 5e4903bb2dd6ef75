// Start-up and the objects that live for the whole run of the app: the one-time work of
// InitGame, and one copy of each kept object whichever scenes follow.
#include "audio/GameMusicManager.h"
#include "audio/GameSoundManager.h"
#include "level/Context.h"
#include "level/InitGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "progress/DataManager.h"
#include "progress/GameManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace gemhop;
using namespace gemhop::platform;
using gemhop::testing::Harness;

namespace {

// Counts across the running scene, so a duplicate awaiting the end of its frame may need a step
// before the count settles.
template <class T>
size_t countOf(Harness& h) {
    return h.scene().findObjectsOfType<T>(true).size();
}

// The counters start at 4, 5 and 6 so that zeros afterwards can come only from the first InitGame.
// They are then set to 2 and 3, which a second reset would wipe out.
TEST(Boot, TheFirstInitGameResetsThePerStartCountersAndALaterOneChangesNothing) {
    Harness h;
    DataManager::SetShowStartCount(4);
    DataManager::SetCheckShowStartCount(5);
    DataManager::SetInternetConnectShowTimes(6);
    ASSERT_TRUE(h.loadScene("0A"));
    InitGame* first = InitGame::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Context::isInit);
    EXPECT_EQ(DataManager::ShowStartCount(), 0);
    EXPECT_EQ(DataManager::CheckShowStartCount(), 0);
    EXPECT_EQ(DataManager::InternetConnectShowTimes(), 0);

    DataManager::SetShowStartCount(2);
    DataManager::SetInternetConnectShowTimes(3);
    ASSERT_TRUE(h.loadScene("0B"));
    // Lets the frame end, when the duplicate component is freed, before the copies are counted.
    h.step();
    EXPECT_EQ(InitGame::instance, first);
    EXPECT_EQ(DataManager::ShowStartCount(), 2);
    EXPECT_EQ(DataManager::InternetConnectShowTimes(), 3);
    // the map's own copy went; the object it sat on stays
    EXPECT_EQ(countOf<InitGame>(h), 1u);
    EXPECT_NE(h.find("InitGame"), nullptr);
}

// Returning to scenes already visited gives each of them further chances to bring in a copy of its
// own. The scene name is streamed into each check to show which load failed.
TEST(Boot, KeptObjectsAreNotDuplicatedByTenSceneChanges) {
    Harness h;
    ASSERT_TRUE(h.loadScene("0A"));
    GameManager* gm = GameManager::instance;
    GameMusicManager* music = GameMusicManager::instance;
    for (const char* scene : {"0B", "1", "0B", "0A", "0B", "41", "1", "0A", "0B", "1"}) {
        ASSERT_TRUE(h.loadScene(scene)) << scene;
        h.step(2);
        EXPECT_EQ(countOf<GameManager>(h), 1u) << scene;
        EXPECT_EQ(countOf<GameMusicManager>(h), 1u) << scene;
        EXPECT_EQ(countOf<GameSoundManager>(h), 1u) << scene;
        EXPECT_EQ(countOf<InitGame>(h), 1u) << scene;
    }
    // A count of one would also hold if each load replaced the object, so the pointers from the
    // first scene are compared as well.
    EXPECT_EQ(GameManager::instance, gm);
    EXPECT_EQ(GameMusicManager::instance, music);
}

// Play may begin without "0A", so whichever scene loads first must supply the kept objects.
TEST(Boot, StartingInALevelKeepsTheSameOnesWhenTheMapFollows) {
    Harness h;
    ASSERT_TRUE(h.loadScene("1"));
    InitGame* first = InitGame::instance;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(h.loadScene("0B"));
    h.step();
    EXPECT_EQ(InitGame::instance, first);
    EXPECT_EQ(countOf<GameManager>(h), 1u);
}

}  // namespace
