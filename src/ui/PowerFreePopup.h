#pragma once
// The free-power notice before a level: where to get the add-ons for free, with a
// close button and, after two seconds, a button that stops the notice until the next
// daily reward ("dont_show_power_free" = 1; the daily reward sets it back to 0).
//
// Made of: one component on the popup and its don't-show-again button. Life: shown by
// Show, which switches its object on; it stays until one of its buttons closes it, and
// the level it precedes starts when the action it keeps runs.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <functional>

namespace gemhop::platform {
class Object;
}  // namespace gemhop::platform

namespace gemhop {

class PowerFreePopup : public platform::Component {
public:
    static constexpr float kDontShowDelay = 2;
    static constexpr const char* kDontShowKey = "dont_show_power_free";  // 1: suppressed

    std::function<void()> callBackAction;
    platform::Ref<platform::Object> dontShowButton;

    // Shows the popup; `callback` runs when it closes (an empty one keeps the one kept before).
    virtual void Show(std::function<void()> callback);
    void OnclickClose();
    void OnclickDontShowAgain();

private:
    platform::Routine revealDontShow();
};

}  // namespace gemhop
