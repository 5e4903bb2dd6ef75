#pragma once
// The star: makes the character invincible for ten seconds. A copy is its group object
// and a child with this component, the SpriteRenderer, the Animator (its glow) and the
// trigger BoxCollider (off while rising) that the character meets. It rises out of the
// box and then stays where it is until taken (it always scores 500) or left behind.
#include "world/PowerUp.h"

namespace gemhop {

class InvincibleFood : public PowerUp {
public:
    static constexpr int kScore = 500;

    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;
};

}  // namespace gemhop
