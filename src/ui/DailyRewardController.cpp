/*
 * Pays out gems when enough local calendar days have passed since the day number kept in the
 * KeyValueStore. start launches a routine that waits and then calls CheckDaily, which is the gate.
 * OnDailyGiftAction does the paying and looks at no date, so calling it directly pays again. The
 * dialog is optional: without it the gems are still added.
 */
#include "ui/DailyRewardController.h"

#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/services/Log.h"
#include "platform/store/KeyValueStore.h"
#include "progress/GameManager.h"
#include "ui/GemsUnlockedPanel.h"
#include "ui/PowerFreePopup.h"

#include <ctime>

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(DailyRewardController, Component) {
    t.field("dayInterval", &DailyRewardController::dayInterval);
    t.field("actionName", &DailyRewardController::actionName);
    t.field("gemsUnlockedPanel", &DailyRewardController::gemsUnlockedPanel);
    t.operation("CheckDaily", &DailyRewardController::CheckDaily);
    t.operation("OnDailyGiftAction", &DailyRewardController::OnDailyGiftAction);
    t.operation("CloseDailyGift", &DailyRewardController::CloseDailyGift);
}

void DailyRewardController::start() { startRoutine(CheckDailyGift()); }

Routine DailyRewardController::CheckDailyGift() {
    co_await WaitForSecondsRealtime{1};
    CheckDaily();
}

long long DailyRewardController::dayNumber(WallClock::TimePoint when) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    long long offset = 0;
    // The offset moves the day's turn to local midnight: two hours east of UTC, 22:30 UTC is
    // second 81000 of its day, and 81000 + 7200 = 88200 already passes 86400. If localtime_r
    // fails, days turn at UTC midnight.
    if (localtime_r(&t, &local)) offset = local.tm_gmtoff;
    return (static_cast<long long>(t) + offset) / 86400;
}

void DailyRewardController::CheckDaily() {
    KeyValueStore& store = KeyValueStore::instance();
    long long today = dayNumber(WallClock::now());
    long long last = store.getInt(dayKey(), -1);
    // With an interval of 1, a stored 20000 stops day 20000 and lets 20001 through. A missing key
    // reads as -1, far enough back for a first gift.
    if (today - last < dayInterval) return;
    // Stored before the gift, so a second check on the same day returns above.
    store.setInt(dayKey(), static_cast<int>(today));
    OnDailyGiftAction();
}

void DailyRewardController::OnDailyGiftAction() {
    GemsUnlockedPanel* panel = gemsUnlockedPanel.get();
    if (panel && panel->object().parent()) panel->object().parent()->setActive(true);
    if (panel) panel->object().setActive(true);
    if (GameManager::instance) GameManager::instance->AddGem(kRewardGems);
    if (panel) panel->Display(kRewardGems);
    KeyValueStore& store = KeyValueStore::instance();
    store.setInt(PowerFreePopup::kDontShowKey, 0);
    store.flush();
    Log::info("DailyRewardController: {} gems for today", kRewardGems);
}

void DailyRewardController::CloseDailyGift() {
    GemsUnlockedPanel* panel = gemsUnlockedPanel.get();
    if (!panel) return;
    // With an Animator the closing clip has to switch the dialog off; without one it goes off at
    // once.
    if (auto* anim = panel->getComponent<Animator>()) anim->play("DailyReward_Close");
    else panel->DeactivateObject();
}

}  // namespace gemhop
