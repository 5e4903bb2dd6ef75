/*
 * Shows a notice that holds back an action until one of its two buttons closes it.
 */
#include "ui/PowerFreePopup.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/store/KeyValueStore.h"
#include "ui/ButtonClick.h"

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(PowerFreePopup, Component) {
    t.field("dontShowButton", &PowerFreePopup::dontShowButton);
    t.operation("OnclickClose", &PowerFreePopup::OnclickClose);
    t.operation("OnclickDontShowAgain", &PowerFreePopup::OnclickDontShowAgain);
}

void PowerFreePopup::Show(std::function<void()> callback) {
    if (dontShowButton) dontShowButton->setActive(false);
    if (callback) callBackAction = std::move(callback);
    object().setActive(true);
    // Ends the wait of an earlier Show, which would otherwise reveal the button before the full
    // delay had passed.
    stopAllRoutines();
    startRoutine(revealDontShow());
}

// Waits in real time, so a slowed or stopped game clock does not hold the button back.
Routine PowerFreePopup::revealDontShow() {
    co_await WaitForSecondsRealtime{kDontShowDelay};
    if (dontShowButton) dontShowButton->setActive(true);
}

void PowerFreePopup::OnclickClose() {
    ButtonClick::Play();
    // The action is kept after it runs, so a later Show with an empty callback repeats it.
    if (callBackAction) callBackAction();
    object().setActive(false);
}

void PowerFreePopup::OnclickDontShowAgain() {
    KeyValueStore::instance().setInt(kDontShowKey, 1);
    OnclickClose();
}

}  // namespace gemhop
