#pragma once
// The coin that jumps out of a reward box: only a picture, since the box has already
// counted it. The box keeps three in a pool, switched off; a knock switches one on at the
// box and calls SetDestroyTimeLeft, which plays its jump ("coin_rewarded_jump", on the
// Animator of a child) and gives it destroyTime seconds of play before it switches itself
// off again, back into the pool. It stands still while play stops.
#include "world/AnimatedWorldObject.h"

#include "platform/core/Ref.h"

namespace gemhop {

class LevelManager;
class PlayerController;

class FlyingCoin : public AnimatedWorldObject {
public:
    float destroyTime = 0.6f;
    float destroyTimeLeft = 0;

    platform::Ref<PlayerController> player;
    platform::Ref<LevelManager> levelMan;

    void awake() override;
    void update() override;

    void SetDestroyTimeLeft();
};

}  // namespace gemhop
