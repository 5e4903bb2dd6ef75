#pragma once
// The wait-for-internet countdown shown before play; the popup of the scene derives from it.
#include "platform/core/Component.h"

#include <functional>

namespace gemhop {

class InternetConnectPopup : public platform::Component {
public:
    // Counts down `time` seconds; `callback` (may be empty) runs once when it closes.
    virtual void Show(int time, std::function<void()> callback) = 0;
};

}  // namespace gemhop
