#pragma once
// Switches its object off (or destroys it, with isAutoDestroy) timeOut seconds of game
// time after the object became active; the count starts again at each activation.
#include "platform/core/Component.h"

namespace gemhop {

class AutoVisible : public platform::Component {
public:
    float timeOut = 0;
    float to = 0;  // seconds left
    bool isAutoDestroy = false;

    void awake() override;
    void onEnable() override;
    void update() override;

    void Disable();
};

}  // namespace gemhop
