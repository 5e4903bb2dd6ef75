#pragma once
// A purely animated obstacle (the stone totem): its picture and Animator, and a solid
// BoxCollider on the ground layer that the character stands on and bumps into. Nothing
// in the game calls its score and freeze operations, and the level run's freezing does
// not reach it (it is no MovableWorldObject), so it keeps animating while play stands.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class Animator;
}

namespace gemhop {

class LevelManager;

class Obstacle : public platform::Component {
public:
    platform::Ref<platform::Animator> anim;
    platform::Ref<LevelManager> levelManager;
    bool Killable = false;  // read by nothing
    bool frozen = false;    // read by nothing
    int ScoreValue = 0;

    void start() override;

    // Scores ScoreValue at the obstacle and switches it off.
    virtual void GotHit();
    virtual void Freeze();
    virtual void Unfreeze();
};

}  // namespace gemhop
