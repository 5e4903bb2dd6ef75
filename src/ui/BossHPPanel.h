#pragma once
// The boss's health panel in the level rig (tag "BossHPPanel"): it holds the panel's
// Animator, which fades the panel in and out ("isFadeIn") and hides it while the game is
// paused ("isHidden"). The bar inside (tag "BossHPBar") is sized by the Boss.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class Animator;
}

namespace gemhop {

class BossHPPanel : public platform::Component {
public:
    platform::Ref<platform::Animator> anim;
    void awake() override;
};

}  // namespace gemhop
