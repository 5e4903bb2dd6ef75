#pragma once
// The free-power notice shown before play; the popup of the scene derives from it.
#include "platform/core/Component.h"

#include <functional>

namespace gemhop {

class PowerFreePopup : public platform::Component {
public:
    // Shows the popup; `callback` runs once when it closes.
    virtual void Show(std::function<void()> callback) = 0;
};

}  // namespace gemhop
