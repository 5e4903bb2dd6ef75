// Progress: fresh-install values, the keys written and flushed, stars, gem limits.
#include "analytics/GameAnalytics.h"
#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "progress/GameManager.h"
#include "support/AnalyticsLog.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace gemhop;
using namespace gemhop::platform;
using gemhop::testing::Harness;

namespace {

// Builds a scene with one GameManager on top of a harness. The order is fixed: the harness comes
// first, then the seed writes to the store, then the component is created, because it reads its
// stored values at creation and would miss a later seed.
struct Fixture {
    Harness h;
    GameManager* gm = nullptr;
    explicit Fixture(std::function<void()> seed = {}) {
        if (seed) seed();
        h.buildScene("0A", [&](Scene& s) { gm = s.createObject("GameManager")->addComponent<GameManager>(); });
    }
    KeyValueStore& store() { return KeyValueStore::instance(); }
    // What a new app start would read: reopen the file, dropping memory.
    int storedAfterCrash(const std::string& key) {
        KeyValueStore fresh(h.userDataDir() / "store.db");
        // The odd fallback marks a key that is not on disk, which keeps it apart from a stored 0.
        return fresh.getInt(key, -12345);
    }
};

TEST(GameManager, FreshInstall) {
    Fixture f;
    EXPECT_EQ(GameManager::instance, f.gm);
    EXPECT_EQ(f.gm->levelsUnlocked, 1);
    EXPECT_EQ(f.gm->gemsOwned, 0);
    EXPECT_TRUE(f.gm->IsSoundEnabled);
    EXPECT_EQ(f.gm->skinSelected, 0);
    EXPECT_FALSE(f.gm->superPlayer);
    // Levels 1 to 100 are the whole valid range; 0 and 101 are refused in the stars test below.
    for (int level = 1; level <= 100; ++level) EXPECT_EQ(f.gm->GetStarsLevel(level), 0);
    EXPECT_EQ(f.gm->StartTotal(), 0);
    EXPECT_EQ(Engine::current().targetFrameRate(), 60);
}

TEST(GameManager, LoadsStoredValuesUncheckedAndKeepsOnlyTheFirstCopy) {
    Fixture f([] {
        auto& s = KeyValueStore::instance();
        s.setInt("levelsUnlocked", 17);
        s.setInt("gemsOwned", -5);  // out of range: used as it is
        // Any reading that accepted only 1 would fail here: 2 has to load as true.
        s.setInt("superPlayer", 2);
        s.setInt("IsSoundEnabled", 0);
        s.setInt("starsLevel_3", 9);
        s.setInt("skinSelected", 4);
    });
    EXPECT_EQ(f.gm->levelsUnlocked, 17);
    EXPECT_EQ(f.gm->gemsOwned, -5);
    EXPECT_TRUE(f.gm->superPlayer);
    EXPECT_FALSE(f.gm->IsSoundEnabled);
    EXPECT_EQ(f.gm->GetStarsLevel(3), 9);
    EXPECT_EQ(f.gm->skinSelected, 4);

    // a second copy (the first scene loaded again) destroys itself; the first survives loads
    Ref<Object> second(f.h.scene().createObject("GameManager"));
    second->addComponent<GameManager>();
    // Loading another scene shows both halves: the Ref turns false because the second object is
    // gone, while the instance is still the first component.
    f.h.buildScene("0B", [](Scene&) {});
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::instance, f.gm);
}

TEST(GameManager, StarsNeverGoDownAndOutOfRangeLevelsAreIgnored) {
    Fixture f;
    f.gm->SetStarsLevel(5, 3);
    f.gm->SetStarsLevel(5, 2);
    EXPECT_EQ(f.gm->GetStarsLevel(5), 3);
    f.gm->SetStarsLevel(96, 1);
    EXPECT_EQ(f.storedAfterCrash("starsLevel_96"), 1);  // written and flushed
    f.gm->SetStarsLevel(0, 3);
    f.gm->SetStarsLevel(101, 3);
    EXPECT_EQ(f.gm->GetStarsLevel(0), 0);
    EXPECT_EQ(f.gm->GetStarsLevel(101), 0);
    // Ignored means not stored either: a refused level must leave no key behind.
    EXPECT_FALSE(f.store().hasKey("starsLevel_0"));
    EXPECT_FALSE(f.store().hasKey("starsLevel_101"));
    // Level 5 keeps 3, since the later 2 is lower, and level 96 adds 1: 3 + 1 = 4.
    EXPECT_EQ(f.gm->StartTotal(), 4);
    // the total reads the store, not the fields
    f.store().setInt("starsLevel_50", 2);
    EXPECT_EQ(f.gm->StartTotal(), 6);
}

TEST(GameManager, GemsStopAtTheCapAndAtZeroAndAreFlushed) {
    Fixture f;
    gemhop::testing::openAnalyticsGate();
    // From 0 this gives 999999994; adding 10 would make 1000000004, so the cap holds it at
    // 999999999.
    f.gm->AddGem(GameManager::kMaxGems - 5);
    f.gm->AddGem(10);
    EXPECT_EQ(f.gm->gemsOwned, 999999999);
    // The plain sum, 2999999999, is beyond a 32-bit int, so the limit has to be applied without
    // first adding in that type.
    f.gm->AddGem(2000000000);  // no wrap-around past the cap
    EXPECT_EQ(f.gm->gemsOwned, 999999999);
    f.gm->ReduceGem(999999989);
    EXPECT_EQ(f.gm->gemsOwned, 10);
    // 10 - 15 would be -5; the count stops at 0 instead of refusing the reduction.
    f.gm->ReduceGem(15);
    EXPECT_EQ(f.gm->gemsOwned, 0);
    EXPECT_EQ(f.storedAfterCrash("gemsOwned"), 0);
    // every change sets the gem count's user property, as a single-precision number is written
    std::vector<std::string> sent = {"1E+09", "1E+09", "1E+09", "10", "0"};
    // Five calls give five entries, even the third, which left the count at the cap. 999999994 and
    // 999999999 both round to 1E+09 in single precision, so the first three look alike.
    EXPECT_EQ(gemhop::testing::userProperties(f.h)["current_gems"], sent);
}

TEST(GameManager, EachOperationWritesItsKeyAndFlushesOnlyTheImportantOnes) {
    struct Case {
        const char* name;
        std::function<void(GameManager&)> op;
        const char* key;
        int value;
        // False means the value is in the running store but not yet in the file, so a crash at
        // that point would lose it.
        bool flushed;
    };
    std::vector<Case> cases = {
        {"UnlockLevel", [](GameManager& g) { g.UnlockLevel(); }, "levelsUnlocked", 2, true},
        {"PlayerToSuper", [](GameManager& g) { g.PlayerToSuper(); }, "superPlayer", 1, false},
        {"PlayerToNormal", [](GameManager& g) { g.PlayerToNormal(); }, "superPlayer", 0, true},
        {"DisAbleAds", [](GameManager& g) { g.DisAbleAds(); }, "adsDisabled", 1, true},
        {"unlockPyjamas", [](GameManager& g) { g.unlockPyjamas(); }, "PyjamasUnlocked", 1, true},
        {"unlockPirate", [](GameManager& g) { g.unlockPirate(); }, "PirateUnlocked", 1, true},
        {"unlockBear", [](GameManager& g) { g.unlockBear(); }, "BearUnlocked", 1, true},
        {"unlockGentleman", [](GameManager& g) { g.unlockGentleman(); }, "GentlemanUnlocked", 1, true},
        {"unlockNinja", [](GameManager& g) { g.unlockNinja(); }, "NinjaUnlocked", 1, true},
        {"SelectSkin", [](GameManager& g) { g.SelectSkin(3); }, "skinSelected", 3, false},
        {"TurnSound", [](GameManager& g) { g.TurnSound(); }, "IsSoundEnabled", 0, false},
        {"PlayerRates", [](GameManager& g) { g.PlayerRates(); }, "playerRateValue", 1, false},
    };
    for (auto& c : cases) {
        // A new fixture for each case gives every operation the fresh-install values, such as
        // level 1 going to 2 and sound going from on to 0. It also keeps one case's flush from
        // affecting what another finds on disk.
        Fixture f;
        c.op(*f.gm);
        EXPECT_EQ(f.store().getInt(c.key, -1), c.value) << c.name;
        EXPECT_EQ(f.storedAfterCrash(c.key), c.flushed ? c.value : -12345) << c.name;
    }
}

TEST(GameManager, TurnSoundTwiceRestoresTheSettingAndCountersRunOnGameTime) {
    Fixture f;
    f.gm->TurnSound();
    f.gm->TurnSound();
    EXPECT_TRUE(f.gm->IsSoundEnabled);
    EXPECT_EQ(f.store().getInt("IsSoundEnabled", -1), 1);
    EXPECT_FALSE(f.store().hasKey("playerRated"));
    f.gm->PlayerRates();
    // PlayerRates writes playerRateValue, as the table above shows; playerRated is a different key
    // and stays absent.
    EXPECT_FALSE(f.store().hasKey("playerRated"));

    f.h.step(60);
    // Sixty frames at 60 per second make one second; the tolerance allows for rounding in the
    // summed frame times.
    EXPECT_NEAR(f.gm->secSinceLastInterstitial, 1.0, 1e-4);
    f.gm->AddGame();
    EXPECT_EQ(f.gm->gamesPlayedSession, 1);
}

}  // namespace
