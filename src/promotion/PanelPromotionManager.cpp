/*
 * Makes one delayed decision per scene about opening the start popup, using counters held by
 * DataManager. The routine waits, handles the first play separately, otherwise tests limits and
 * chance, and then counts the consideration in every case.
 */
#include "promotion/PanelPromotionManager.h"

#include "framework/Logs.h"
#include "level/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/services/Random.h"
#include "progress/DataManager.h"

namespace gemhop {

using namespace gemhop::platform;

GEMHOP_COMPONENT(PanelPromotionManager, platform::Component) {
    t.field("panelPromotion", &PanelPromotionManager::panelPromotion);
}

void PanelPromotionManager::awake() {
    if (!Context::hasShowCrossPromotion) startRoutine(IEShowPromotion());
}

Routine PanelPromotionManager::IEShowPromotion() {
    co_await WaitForSecondsRealtime{kDelaySeconds};
    if (DataManager::IsFirstTimePlay()) {
        Logs::Log("First Time Play");
        DataManager::SetIsFirstTimePlay(false);
        // A count of 10 fails the "fewer than the maximum" test as long as that maximum is 10 or
        // less.
        DataManager::SetShowStartCount(10);
    } else if (DataManager::ShowStartCount() < DataManager::ShowStartMax() && DataManager::CheckShowStartCount() != 0) {
        // Two separate draws have to succeed: chances of 0.5 and 0.4 together open the popup about
        // one time in five.
        if (Random::value() < DataManager::PercentShowStart() && Random::value() <= DataManager::PercentShowCross()) {
            if (Object* popup = panelPromotion.get()) popup->setActive(true);
            DataManager::SetShowStartCount(DataManager::ShowStartCount() + 1);
        }
    }
    // Raised after the test, so the first consideration still sees 0 and the second can pass.
    DataManager::SetCheckShowStartCount(DataManager::CheckShowStartCount() + 1);
}

}  // namespace gemhop
