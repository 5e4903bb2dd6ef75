// Tuning values: defaults, the odd boolean readings, the promotion flush, the hidden-box event.
#include "framework/EventDispatcher.h"
#include "framework/EventKey.h"
#include "platform/store/KeyValueStore.h"
#include "progress/DataManager.h"
#include "progress/GameEnums.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <memory>

using namespace gemhop;
using platform::KeyValueStore;

namespace {

// Nothing is written before these reads, so each value is what a getter falls back to when its key
// is absent. Not every fallback is zero or empty: first-time play is true, the start maximum is 1
// and the popup time is -1.
TEST(DataManager, DefaultsOfAFreshInstall) {
    gemhop::testing::Harness h;
    EXPECT_EQ(DataManager::AppPromotionData(), "");
    EXPECT_EQ(DataManager::PercentShowStart(), 0);
    EXPECT_EQ(DataManager::PercentShowCross(), 0);
    EXPECT_EQ(DataManager::ShowCross(), 0);
    EXPECT_TRUE(DataManager::IsFirstTimePlay());
    EXPECT_EQ(DataManager::ShowStartCount(), 0);
    EXPECT_EQ(DataManager::CheckShowStartCount(), 0);
    EXPECT_EQ(DataManager::ShowStartMax(), 1);
    EXPECT_EQ(DataManager::RewardBoxHiddenShow(), 0);
    EXPECT_EQ(DataManager::BannerStatus(), 0);
    EXPECT_EQ(DataManager::InternetConnectPopupTime(), -1);
    EXPECT_EQ(DataManager::InternetConnectShowTimes(), 0);
    EXPECT_FALSE(DataManager::InterShowTypeChange());
    EXPECT_EQ(DataManager::DeltaSecondShowInter(), 0);
    EXPECT_EQ(DataManager::IOSRateID(), DataManager::kDefaultIOSRateID);
}

// The two flags read their integers by different rules: a stored 2 is false for IsFirstTimePlay
// but true for InterShowTypeChange.
TEST(DataManager, FirstTimePlayIsTrueOnlyForOneAndTheOtherFlagForAnyNonZero) {
    gemhop::testing::Harness h;
    auto& s = KeyValueStore::instance();
    // The 0 case matters because an absent key reads as true: a stored 0 must not be taken for a
    // missing one.
    for (auto [stored, firstTime] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}) {
        s.setInt(GameEnums::FIRST_TIME_PLAY, stored);
        EXPECT_EQ(DataManager::IsFirstTimePlay(), firstTime) << stored;
    }
    // The loop left 2 behind, so the flag is false here and turns true only if this literal is the
    // very key the getter reads.
    s.setInt("C_FIRST_TIME_PLAY", 1);  // the key text differs from the constant's name
    EXPECT_TRUE(DataManager::IsFirstTimePlay());
    s.setInt(GameEnums::INTER_SHOW_TYPE_CHANGE, 2);
    EXPECT_TRUE(DataManager::InterShowTypeChange());
}

TEST(DataManager, OnlyThePromotionListIsFlushed) {
    gemhop::testing::Harness h;
    DataManager::SetAppPromotionData("[{\"id\":\"x\"}]");
    DataManager::SetShowCross(1);
    // A second store opened on the same file sees only what has reached the disk, not the values
    // the first still holds in memory.
    KeyValueStore fromDisk(h.userDataDir() / "store.db");
    EXPECT_EQ(fromDisk.getString(GameEnums::APP_PROMOTION, ""), "[{\"id\":\"x\"}]");
    EXPECT_FALSE(fromDisk.hasKey(GameEnums::SHOW_CROSS));
}

TEST(DataManager, HiddenBoxAddOnDispatchesItsEventBeforeWritingOnlyForOne) {
    gemhop::testing::Harness h;
    std::vector<int> seenValues;
    struct Box {
        std::vector<int>* seen;
        // Records the value visible during the dispatch, so the list proves the order as well as
        // the number of calls.
        void onShow() { seen->push_back(DataManager::RewardBoxHiddenShow()); }
    };
    auto box = std::make_shared<Box>(Box{&seenValues});
    EventDispatcher::Instance().AddListener(EventKey::OnRewardboxFakeHiddenShow, EventAction(box, &Box::onShow));
    DataManager::SetRewardBoxHiddenShow(1);
    EXPECT_EQ(seenValues, std::vector<int>{0});  // the event came before the write
    EXPECT_EQ(DataManager::RewardBoxHiddenShow(), 1);
    DataManager::SetRewardBoxHiddenShow(0);
    // Still one entry: an event for 0 would have added a second.
    EXPECT_EQ(seenValues.size(), 1u);
    // The dispatcher is reached through a global instance, while the box and its list are locals,
    // so the listener is taken out before they go.
    EventDispatcher::Instance().RemoveListener(EventKey::OnRewardboxFakeHiddenShow);
}

}  // namespace
