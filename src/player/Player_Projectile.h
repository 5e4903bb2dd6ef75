#pragma once
// The character's fireball. One object: this component, a trigger CircleCollider, an
// Animator (a flight state per skin and the burst) and a SpriteRenderer. The character
// makes ten of them when it is created and keeps them switched off until thrown.
//
// Life: pooled (off) → thrown (SetSpeed): it drops from the hand, then bounces along
// the ground in low arcs (up at 6, down under a gravity of 20), moving sideways at 10
// → on touching a monster it may kill, a pipe plant or a wall it bursts where it is
// (still, collider off) and the burst animation switches it off; on meeting the
// camera's activator or the left shredder (it left the view) it is switched off at
// once. Over a pit it keeps dropping, ever faster, until it touches something. Play
// stopping freezes it where it is; it goes on as it was when play resumes.
//
// Layer 15: it meets the ground (14, where it bounces), live monsters (12, 20),
// hazards (18), the camera's triggers (11) and the shredders (13), nothing on the
// default layer (the level's trigger areas) and not the character.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "world/MovableWorldObject.h"

namespace gemhop::platform {
class Animator;
class CircleCollider;
}  // namespace gemhop::platform

namespace gemhop {

class GameManager;
class GameSoundManager;
class LevelManager;

class Player_Projectile : public MovableWorldObject {
public:
    static constexpr int kGroundLayer = 14;
    static constexpr float kSpeed = 10;

    Player_Projectile();

    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::CircleCollider> circleCol;
    GameManager* gameManager = nullptr;
    platform::Ref<LevelManager> levelManager;
    GameSoundManager* gameSoundManager = nullptr;

    bool Frozen = false;
    bool exploding = false;  // bursting; stays set until the next throw
    bool canCollide = false;
    int isExploding_hash = 0;
    int player_fireball_bear = 0, player_fireball_gentleman = 0, player_fireball_ninja = 0,
        player_fireball_defaultskin = 0;

    bool first = true;  // still dropping from the hand: no bounce yet
    float vx = 0;       // ±10
    float vy = 6;       // the speed of the first drop and of each bounce
    float eslape_time = 0;  // seconds since the throw or the last bounce
    float gravity = 20;
    float raydistance = 0;  // the collider's radius: the length of the probes
    bool stop = false;      // holds still while bursting
    platform::LayerMask layerplatform{};  // what the probes hit
    int hitEventCount = 0;  // frames of probing left after touching the ground
    int stopCount = 0;

    void awake() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;

    void SetSpeed(bool faceRight);
    void Initialize();
    void hitEvent();
    void DestroyIt();
    void Freeze() override;
    void Unfreeze() override;

    // The flight state of a skin.
    int flightStateFor(int skin) const;

private:
    void burst();
};

}  // namespace gemhop
