#pragma once
// An animated HUD icon (the clock, the coin) that stands still with the world.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class Animator;
}

namespace gemhop {

class GameUIIcons : public platform::Component {
public:
    platform::Ref<platform::Animator> anim;
    void awake() override;
    void Freeze();
    void Unfreeze();
};

}  // namespace gemhop
