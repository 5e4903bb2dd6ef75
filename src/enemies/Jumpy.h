#pragma once
// A hopper: it stands for idleDuration, then hops forward (MoveSpeed sideways, up at
// jumpForce but never faster than 4), and lands to stand again. Made like every walking
// monster (Monster.h); "isJump" is set while it is in the air, and it turns at walls
// while hopping (its side line).
//
// Life: dormant until the activator reaches it; it keeps hopping whatever the level
// run's state, but not while frozen. Stomped it is flattened and fades like a walker;
// fireballs, knock areas and the star knock it out. Layers as Monster's.
#include "enemies/Monster.h"

namespace gemhop {

class Jumpy : public Monster {
public:
    static constexpr float kMaxJumpSpeed = 4;

    float idleDuration = 0, idleLeft = 0;
    float jumpForce = 0;
    float minJumpDuration = 0, minJumpLeft = 0;  // seconds in the air before it looks for ground
    bool isJump = false;

    platform::Ref<platform::Object> groundCheck;
    float CollisionRadius = 0;
    platform::LayerMask WhatIsGround{};
    bool isGrounded = false;

    int isJump_hash = 0;

    Jumpy();
    void Initialization() override;
    void update() override;
};

}  // namespace gemhop
