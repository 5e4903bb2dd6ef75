#pragma once
// Hands its object back to the object pool whenever the object is switched off; an
// object that no pool made is destroyed there. Disable and Destroy are for animations.
//
// A copy switched off through its own flag (by Disable, an animation or anything but the
// pool) reaches Despawn already inactive and is not put back on its pool's stack, so it
// is not reused; one switched off with its parent, or by Despawn itself, is.
#include "platform/core/Component.h"

namespace gemhop {

class BaseObject : public platform::Component {
public:
    void onDisable() override;

    void Disable();
    void Destroy();
};

}  // namespace gemhop
