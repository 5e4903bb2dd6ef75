#pragma once
// The pipe plant: a biting plant that rises out of its pipe and sinks back, over and
// over. A group of three levels: the outer object (what the left shredder switches off)
// holds the pipe, with its picture and a solid collider on the ground layer, and the
// holder "Stem", whose child "Plant" carries this component, the SpriteRenderer, the
// Animator (the rise, the bite and the sinking are its one looping state) and a trigger
// BoxCollider on the hazard layer (18), tagged "MovingObstacle_Killed_By_Ball_Swipe" so
// that fireballs kill it. The pipe is drawn in front of the plant, which hides in it.
//
// Life: alive (animated), hurting a character that touches it unless the character is
// blinking after a hit → killed by a fireball or by the touch of a character with the
// star (score ScoreValue, "bulletExplodes"): it stops where it is, its collider goes off
// and it fades by FadeRate a frame → gone (switched off). Play stopping freezes the
// animation and the fade.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "world/MovableWorldObject.h"

namespace gemhop::platform {
class Animator;
class BoxCollider;
class SpriteRenderer;
}  // namespace gemhop::platform

namespace gemhop {

class GameSoundManager;
class LevelManager;
class PlayerController;

class TubeTrap : public MovableWorldObject {
public:
    platform::Ref<platform::BoxCollider> boxCol;
    platform::Ref<platform::SpriteRenderer> spriteRend;
    platform::Ref<platform::Animator> anim;
    platform::Ref<LevelManager> levelManager;
    GameSoundManager* gameSoundManager = nullptr;
    bool isFading = false;
    float FadeRate = 0;  // opacity lost per frame while fading
    float FadeLeft = 0;
    int ScoreValue = 0;
    bool frozen = false;
    platform::Ref<PlayerController> player;

    void awake() override;
    void onEnable() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;

    void GotHit() override;
    void Freeze() override;
    void Unfreeze() override;

private:
    platform::Color color{};  // scratch copy of the sprite's colour while fading
};

}  // namespace gemhop
