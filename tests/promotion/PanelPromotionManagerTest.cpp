// When the start popup opens, and how its counters move.
#include "PromotionScene.h"

#include "promotion/PanelPromotionManager.h"

#include <gtest/gtest.h>

namespace gemhop {
namespace {

using namespace gemhop::testing;

// One row of the rule table: the stored state before the manager runs, whether the popup opens,
// and both counters afterwards. Chances are given only as 0 or 1, so a random draw cannot change a
// row's outcome.
struct RuleCase {
    const char* name;
    int firstTimePlay, showStartCount, showStartMax, checkCount;
    float percentStart, percentCross;
    bool opens;
    int countAfter, checkAfter;
};

TEST(PanelPromotionManager, OpensThePopupByItsRules) {
    // The check counter rises by one in every row, opened or not; the show counter rises only on
    // an opening, except that a first play sets it to 10. With maximum 3, count 1 and check 3,
    // both sure chances open the popup and leave 2 and 4.
    const RuleCase cases[] = {
        {"very first time: noted, blocked for the run", 1, 0, 1, 5, 1, 1, false, 10, 6},
        {"first consideration of a run", 0, 0, 1, 0, 1, 1, false, 0, 1},
        {"later consideration, sure chances", 0, 0, 1, 1, 1, 1, true, 1, 2},
        {"defaults: no chance at all", 0, 0, 1, 1, 0, 0, false, 0, 2},
        {"first chance fails", 0, 0, 1, 1, 0, 1, false, 0, 2},
        {"second chance fails", 0, 0, 1, 1, 1, 0, false, 0, 2},
        {"as many as allowed have opened", 0, 1, 1, 3, 1, 1, false, 1, 4},
        {"a higher maximum lets another open", 0, 1, 3, 3, 1, 1, true, 2, 4},
        {"blocked by the first time even with a high maximum", 0, 10, 10, 2, 1, 1, false, 10, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row also clears Context::hasShowCrossPromotion. The stored values
        // must follow it and precede the steps below, in which the manager reads them.
        PromotionScene s(nlohmann::json::array({appJson("a", 1, {})}));
        DataManager::SetIsFirstTimePlay(c.firstTimePlay == 1);
        DataManager::SetShowStartCount(c.showStartCount);
        DataManager::SetShowStartMax(c.showStartMax);
        DataManager::SetCheckShowStartCount(c.checkCount);
        DataManager::SetPercentShowStart(c.percentStart);
        DataManager::SetPercentShowCross(c.percentCross);
        platform::Object* managerObject = s.h.scene().createObject("Manager");
        auto* manager = managerObject->addComponent<PanelPromotionManager>();
        manager->panelPromotion.reset(&s.popup->object());
        // Steps of 0.4 s and then 0.2 s end at 0.6 s, on either side of the manager's half second.
        s.h.stepSeconds(0.4);
        EXPECT_FALSE(s.popup->object().activeSelf()) << "not before half a second";
        EXPECT_EQ(DataManager::CheckShowStartCount(), c.checkCount);
        s.h.stepSeconds(0.2);
        EXPECT_EQ(s.popup->object().activeSelf(), c.opens);
        EXPECT_EQ(DataManager::ShowStartCount(), c.countAfter);
        EXPECT_EQ(DataManager::CheckShowStartCount(), c.checkAfter);
        EXPECT_FALSE(DataManager::IsFirstTimePlay());
    }
}

TEST(PanelPromotionManager, ConsidersNothingOnceAPopupHasShownItsPicture) {
    PromotionScene s(nlohmann::json::array({appJson("a", 1, {})}));
    DataManager::SetIsFirstTimePlay(false);
    DataManager::SetCheckShowStartCount(1);
    DataManager::SetPercentShowStart(1);
    DataManager::SetPercentShowCross(1);
    // Set after the scene is built, because its constructor resets this flag to false.
    Context::hasShowCrossPromotion = true;
    auto* manager = s.h.scene().createObject("Manager")->addComponent<PanelPromotionManager>();
    manager->panelPromotion.reset(&s.popup->object());
    s.h.stepSeconds(1);
    EXPECT_FALSE(s.popup->object().activeSelf());
    // A consideration would have raised this to 2 even without opening the popup, so 1 shows that
    // none took place.
    EXPECT_EQ(DataManager::CheckShowStartCount(), 1);
}

}  // namespace
}  // namespace gemhop
