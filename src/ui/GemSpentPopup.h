#pragma once
// The "-1 gem" pop-up spawned when a fireball costs a gem; it removes itself when
// its animation ends (Destroyit).
#include "platform/core/Component.h"

namespace gemhop {

class GemSpentPopup : public platform::Component {
public:
    void Destroyit();
};

}  // namespace gemhop
