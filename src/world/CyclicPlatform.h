#pragma once
// The elevator: a platform that moves up or down through the view for ever at moveSpeed
// and wraps round, from below bottomPos to topPos going down (from above topPos to
// bottomPos going up). It carries the character (see CarryingPlatform) but not through
// the wrap: a character still on it is left behind there. It moves while play runs and
// starts moving whenever it is switched on.
#include "world/CarryingPlatform.h"

namespace gemhop {

class CyclicPlatform : public CarryingPlatform {
public:
    float topPos = 16;      // world y
    float bottomPos = -4;   // world y
    float moveSpeed = -2;   // units a second; negative goes down
    bool isMoving = false;
    platform::Vec2 oldPos{};

    void onEnable() override;
    void lateUpdate() override;

    void Freeze() override;
    void Unfreeze() override;
};

}  // namespace gemhop
