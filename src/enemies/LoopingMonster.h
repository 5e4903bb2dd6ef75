#pragma once
// A monster that flies or swims back and forth between two markers. The body (a
// kinematic physics body) stands still; the monster object, with this component, its
// Animator, SpriteRenderer and trigger collider, moves straight between Position1 and
// Position2 at MoveSpeed, turning back on the frame it reaches one of them. The
// markers are children of the body in the templates and may be any objects of the
// level.
//
// Life: dormant and frozen until the activator reaches it, then shuttling; a stomp
// knocks it out (it hops up and falls out of the level) instead of flattening it, as
// do fireballs, knock areas and an invincible character. Frozen, it hangs where it is.
//
// Layers: the monster object is on 20 while it flies, 16 frozen or dead (the body too
// when dead). Birdy and BombBird also face the marker they head for.
#include "enemies/Monster.h"

namespace gemhop {

class LoopingMonster : public Monster {
public:
    platform::Ref<platform::Object> Position1, Position2;
    platform::Ref<platform::Object> targetPosition;

    void start() override;
    void update() override;
    void Unfreeze() override;
    void StompedByPlayer(platform::Collider* col) override;

protected:
    // The kinds that look where they fly: mirrored while heading for Position2.
    bool facesTarget = false;
};

}  // namespace gemhop
