#pragma once
// The shuttle: a platform that goes back and forth between two marker objects
// (Position1, Position2) at moveSpeed, first towards Position1. It carries the character
// up and down with it (see CarryingPlatform); a sideways move slides under the
// character without taking it along. It moves while isMoving: play resuming sets it,
// play stopping clears it, and a level may start it moving.
#include "world/CarryingPlatform.h"

namespace gemhop {

class MovingPlatform : public CarryingPlatform {
public:
    platform::Ref<platform::Object> Position1, Position2;
    platform::Ref<platform::Object> targetPosition;
    platform::Vec3 oldPos{}, newPos{};
    float moveSpeed = 2;  // units a second
    bool isMoving = false;

    void start() override;
    void lateUpdate() override;

    void Freeze() override;
    void Unfreeze() override;
};

}  // namespace gemhop
