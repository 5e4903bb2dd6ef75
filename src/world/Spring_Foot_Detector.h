#pragma once
// The trigger on a spring's plate that notices the character's feet ("Player_Foot"):
// they start the spring's compression, unless it was started less than half a second of
// play ago; leaving it tells the spring the character has stepped off. At the camera's
// left shredder it switches the whole spring off.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class Animator;
}

namespace gemhop {

class PlayerController;
class SpringJumper;

class Spring_Foot_Detector : public platform::Component {
public:
    static constexpr float kDeafTime = 0.5f;

    float inactiveTime = 0;
    platform::Ref<platform::Animator> parentAnimator;
    platform::Ref<SpringJumper> parent;
    platform::Ref<PlayerController> player;

    void awake() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;
    void onTriggerExit(const platform::Contact& contact) override;
};

}  // namespace gemhop
