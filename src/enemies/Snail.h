#pragma once
// The shelled enemy. Made like every monster (Monster.h): the body with the physics body
// and the solid collider it stands on, the monster object with this component, the
// Animator ("isPurple", "isShelled", "isBacking", "isDying"), the SpriteRenderer and the
// trigger collider, its "StompLevel", the side line's ends under the body.
//
// Life, a machine of five states: dormant like any monster until the activator reaches
// it, then walking (MoveSpeed without a sign; the direction is Leftward). A stomp shells
// it: it stops, the character bounces, and for invincibleDuration touches do nothing.
// After ShellDuration it starts to come out (backing) and after BackingDuration walks
// on the way it was going. Touching the shell once the protection is over, or a snail
// that is coming out, kills it (hops up and falls out of the level), as do fireballs and
// knock areas at any time. The spinning shell (swapping: slides at MoveSpeed ×
// swapModifier, turns at walls, knocks out the monsters it meets) is reached only
// through TurnSwap, which no contact of the game calls.
//
// Facing: the art faces left; the body's scale is +1 while it goes left, -1 while it
// goes right. Layers as Monster's: 12 while live, 16 frozen (the monster object) and
// dead (both objects).
#include "enemies/Monster.h"

#include <cstdint>

namespace gemhop {

class Snail : public Monster {
public:
    // The walking states of its controller's two looks.
    static constexpr const char* kWalkState = "snail_walk";
    static constexpr const char* kPurpleWalkState = "snail_purple_walk";

    enum class SnailStates : std::uint8_t {
        walking = 1,
        shelled = 2,
        swapping = 3,
        backing = 4,
        dying = 5,
    };

    Snail();

    // Level data ---------------------------------------------------------------------
    bool isPurple = false;
    bool Leftward = true;
    float swapModifier = 0;
    float invincibleDuration = 0;
    SnailStates snailState = SnailStates::walking;  // the start state
    bool killPlayer = false;  // cannot be stomped: a touch from above counts as from the side
    platform::LayerMask layermaskswap{};  // the side line's mask while spinning
    float ShellDuration = 0;
    float BackingDuration = 0;
    int ScoreValueStomp = 0;  // given once, then 0
    int ScoreValueSwap = 0;   // given once, then 0
    int ScoreValueShot = 0;

    // Runtime ------------------------------------------------------------------------
    float invincibleTimeLeft = 0;
    float ShellTimeLeft = 0;
    float BackingTimeLeft = 0;
    platform::Ref<Monster> monster;  // the last monster the spinning shell knocked out
    float swapSpeed = 0;  // the spinning speed now

    int isPurple_hash = 0, isShelled_hash = 0, isBacking_hash = 0, isDying_hash = 0;

    void Initialization() override;
    void onEnable() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;
    void DetectSideCollide() override;
    void GotHit() override;

    // Kicks the shell into spinning, away from the kicker (`col`'s object).
    void TurnSwap(platform::Collider* col);

private:
    void PlayerStompsWalkorswap(platform::Collider* col);
    void touchedByPlayer(const platform::Contact& contact);
    // A spinning shell knocks out the monster whose trigger it meets.
    void knockWithShell(const platform::Contact& contact);
    void face(bool leftward);
    // Sets "isPurple" and, on a snail still in its green walk, shows the purple one at once.
    void showPurple();
    float signedSpeed(float speed) const { return Leftward ? -speed : speed; }
};

}  // namespace gemhop
