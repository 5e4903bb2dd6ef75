/*
 * Holds back an action until a connection check succeeds or a countdown runs out. Show stores the
 * action and starts the routine, the routine checks once a second, and both of its exits lead to
 * finish, which runs the action and hides the popup.
 */
#include "ui/InternetConnectPopup.h"

#include "ads/AdManager.h"
#include "ads/AdsManager.h"
#include "analytics/GameAnalytics.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"
#include "progress/DataManager.h"

#include <string>

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(InternetConnectPopup, Component) {
    t.field("connectStatusText", &InternetConnectPopup::connectStatusText);
    t.field("timeText", &InternetConnectPopup::timeText);
}

bool InternetConnectPopup::CheckBool() {
    if (AdManager::CheckInternet()) return true;
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->CheckInterstitial();
}

void InternetConnectPopup::Show(int time, std::function<void()> callback) {
    object().setActive(true);
    callbackAction = std::move(callback);
    if (connectStatusText) connectStatusText->setText(kWaiting);
    if (timeText) timeText->setText(std::to_string(time));
    int shown = DataManager::InternetConnectShowTimes() + 1;
    DataManager::SetInternetConnectShowTimes(shown);
    GameAnalytics::Instance().LogInternetConnectShow(shown);
    stopAllRoutines();  // a second Show starts the count again
    startRoutine(countdown(time));
}

Routine InternetConnectPopup::countdown(int time) {
    int left = time;
    for (;;) {
        // The check is made before the wait and acted on after it, so a device already online
        // still shows the popup for one second. With time 3 and no connection the label goes 3, 2,
        // 1, 0, and the failure text stays one second more, four seconds in all.
        bool connected = CheckBool();
        co_await WaitForSecondsRealtime{1};
        if (connected) break;
        --left;
        if (timeText) timeText->setText(std::to_string(left));
        if (left <= 0) {
            if (connectStatusText) connectStatusText->setText(kFailed);
            co_await WaitForSecondsRealtime{1};
            break;
        }
    }
    finish();
}

void InternetConnectPopup::finish() {
    // The member is emptied before the call, so one stored action cannot run twice; a moved-from
    // std::function has an unspecified state, hence the explicit reset.
    std::function<void()> action = std::move(callbackAction);
    callbackAction = {};
    if (action) action();
    object().setActive(false);
}

}  // namespace gemhop
