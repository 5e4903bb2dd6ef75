#pragma once
// The daily reward: 10 gems once per calendar day, announced by a gems dialog.
//
// Made of: one component in the scene that hands it out (the level map), pointing at the
// announcing dialog (`gemsUnlockedPanel`), whose parent is the popup switched on to show
// it. Life: one second of real time after the scene starts it compares today's day
// number (whole days since 1970-01-01 in local time) with the one stored under
// "day_action_" + `actionName`; once `dayInterval` days have passed it stores today and
// gives the reward, which also lets the free-power notice show again. A clock set back
// gives nothing until the day number passes the stored one again.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/services/WallClock.h"

#include <string>

namespace gemhop {

class GemsUnlockedPanel;

class DailyRewardController : public platform::Component {
public:
    static constexpr int kRewardGems = 10;

    int dayInterval = 1;
    std::string actionName = "daily_gift";
    platform::Ref<GemsUnlockedPanel> gemsUnlockedPanel;

    void start() override;

    platform::Routine CheckDailyGift();
    void CheckDaily();
    void OnDailyGiftAction();
    // The popup's close button: its closing fade, which switches the dialog off at its end.
    void CloseDailyGift();

    std::string dayKey() const { return "day_action_" + actionName; }
    // Whole days from 1970-01-01 00:00 to `when` in local time, truncated toward zero.
    static long long dayNumber(platform::WallClock::TimePoint when);
};

}  // namespace gemhop
