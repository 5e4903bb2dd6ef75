#pragma once
// The wait for a network before a level starts: a countdown of whole seconds of real
// time that ends as soon as the device can reach a network (or an interstitial is
// already loaded), or when it runs out. Either way the level then starts: the popup only
// delays it.
//
// Made of: one component on the popup, its status and time labels. Every showing adds
// one to the counter of this app start ("INTERNET_CONNECT_SHOW_TIMES") and is logged.
// Life: shown by Show, which switches its object on; switched off again when the
// countdown ends, after running the action it was given.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <functional>

namespace gemhop::platform {
class Text;
}  // namespace gemhop::platform

namespace gemhop {

class InternetConnectPopup : public platform::Component {
public:
    static constexpr const char* kWaiting = "INTERNET CONNECTED WAITING!!";
    static constexpr const char* kFailed = "CANNOT CONNECT INTERNET!!";

    platform::Ref<platform::Text> connectStatusText;
    platform::Ref<platform::Text> timeText;
    std::function<void()> callbackAction;

    // Counts down `time` seconds; `callback` (may be empty) runs once when it closes.
    virtual void Show(int time, std::function<void()> callback);
    // A network can be reached, or an interstitial is loaded already.
    static bool CheckBool();

private:
    platform::Routine countdown(int time);
    void finish();
};

}  // namespace gemhop
