/*
 * Runs a five-state enemy: update moves it and counts its timers down, while contacts and GotHit
 * change its state between those steps. A character's contact goes to touchedByPlayer, which
 * compares the touch height with the stomp line and picks stomp, kill or hurt; a knock tag's goes
 * to knockWithShell. They share snailState, which picks the branch in update, the side line's mask
 * and the touches that count. Leftward holds the direction apart from the velocity, so a turn sets
 * it and calls face, and the next moving step gives the speed its sign.
 */
#include "enemies/Snail.h"

#include "enemies/HazardTouch.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/PlayerController.h"

#include <algorithm>

namespace gemhop {

using namespace platform;

namespace {
// Switches off only a spinning shell; a snail in any other state passes through it.
const std::string kSweepingShredderTag = "Sweeping_Shredder";
const std::string kKnockOnlyTag = "MonsterKnockOnly";

constexpr float kShellMass = 9999;
}  // namespace

Snail::Snail()
    : isPurple_hash(Animator::stringToHash("isPurple")),
      isShelled_hash(Animator::stringToHash("isShelled")),
      isBacking_hash(Animator::stringToHash("isBacking")),
      isDying_hash(Animator::stringToHash("isDying")) {}

// Sets the direction to left whatever value Leftward held before.
void Snail::Initialization() {
    Monster::Initialization();
    showPurple();
    Leftward = true;
}

void Snail::onEnable() {
    // Switching the object off resets its Animator: the look comes back with it.
    showPurple();
}

// Does nothing without an Animator, so onEnable may call it before one is set. The state check
// keeps a snail that is not in its green walk from being thrown back into walking.
void Snail::showPurple() {
    if (!isPurple || !anim) return;
    anim->setBool(isPurple_hash, true);
    // A snail waits frozen (its Animator stopped, taking no transition) until the camera
    // reaches it, and may wait in view during the ready banner: it shows its purple walk
    // from the start rather than when play begins.
    if (anim->isInState(kWalkState)) anim->play(kPurpleWalkState, 0);
}

// Writes the x scale outright instead of negating it, so facing the same way twice changes
// nothing. It leaves Leftward alone: the caller sets that too, or picture and movement disagree.
void Snail::face(bool leftward) {
    Transform& t = body().transform();
    t.setLocalScale({leftward ? 1.0f : -1.0f, transform().localScale().y, t.localScale().z});
}

void Snail::update() {
    // Nothing below runs while frozen or out of play, so the shell, backing and protection times
    // wait as well.
    if (!inGame() || frozen) return;
    float dt = Time::deltaTime();
    if (rb2D && (snailState == SnailStates::walking || snailState == SnailStates::swapping)) {
        Vec2 v = rb2D->velocity();
        if (v.y > 0) rb2D->setVelocity({v.x, 0});  // a walking or spinning snail never rises
    }
    // Stops counting once below zero. Touches read anything above 0 as protected, so 0 itself
    // already counts as over.
    if (invincibleTimeLeft >= 0) invincibleTimeLeft -= dt;

    // Replaces only the x speed and leaves the fall speed as it is, so a snail walking off an edge
    // still drops.
    auto keepSpeed = [this](float wanted) {
        if (!rb2D) return;
        Vec2 v = rb2D->velocity();
        if (v.x != wanted) rb2D->setVelocity({wanted, v.y});
    };
    // Holds a shell in place when something pushes it sideways, and still lets it fall.
    auto standStill = [this] {
        if (!rb2D) return;
        Vec2 v = rb2D->velocity();
        if (v.x != 0) rb2D->setVelocity({0, v.y});
    };

    switch (snailState) {
        case SnailStates::walking: {
            if (!appeared) break;
            // The speed is set before the turning checks, so a turn shows in the velocity one
            // update later: with MoveSpeed 2 a leftward snail gets -2 now and +2 in the next
            // update.
            keepSpeed(signedSpeed(MoveSpeed));
            DetectSideCollide();
            // A smart snail patrols between two markers. It turns only if it is past a marker and
            // still heading outwards; without the direction test it would flip in each update
            // until it was back inside.
            if (isSmart) {
                float x = body().transform().position().x;
                if (leftmost && x < leftmost->transform().position().x && Leftward) {
                    Leftward = false;
                    face(false);
                } else if (rightmost && x > rightmost->transform().position().x && !Leftward) {
                    Leftward = true;
                    face(true);
                }
            }
            break;
        }
        case SnailStates::shelled:
            standStill();
            // With ShellDuration 1 and steps of 0.4 the time runs 0.6, 0.2, -0.2, so the third
            // step starts the backing state, whose own countdown begins with the next update.
            ShellTimeLeft -= dt;
            if (ShellTimeLeft <= 0) {
                snailState = SnailStates::backing;
                if (anim) anim->setBool(isBacking_hash, true);
                BackingTimeLeft = BackingDuration;
            }
            break;
        case SnailStates::backing:
            standStill();
            BackingTimeLeft -= dt;
            if (BackingTimeLeft <= 0) {
                snailState = SnailStates::walking;
                if (anim) {
                    anim->setBool(isBacking_hash, false);
                    anim->setBool(isShelled_hash, false);
                }
                // Starts it moving in this same update, in the direction Leftward kept all through
                // the shell.
                if (rb2D) rb2D->setVelocity({signedSpeed(MoveSpeed), 0});
            }
            break;
        case SnailStates::swapping:
            // Worked out anew in each step, so a change of MoveSpeed or swapModifier takes effect
            // while it spins: 2 × 4 gives 8, or -8 leftwards.
            swapSpeed = MoveSpeed * swapModifier;
            keepSpeed(signedSpeed(swapSpeed));
            DetectSideCollide();
            break;
        case SnailStates::dying:
            break;  // it falls as GotHit threw it
    }
}

// The mask follows the state, so a spinning shell may turn at other things than a walking snail.
// In other states isColliding would keep its last value; update calls this in these two only.
void Snail::DetectSideCollide() {
    if (snailState == SnailStates::walking) isColliding = castSideLine(layermask);
    else if (snailState == SnailStates::swapping) isColliding = castSideLine(layermaskswap);
    if (isColliding) {
        Leftward = !Leftward;
        face(Leftward);
    }
}

void Snail::onTriggerEnter(const Contact& contact) {
    if (contact.compareTag(HazardTouch::kActivatorTag)) {
        // Only the first activator contact wakes it; a later one must not put a shelled or dying
        // snail back to walking.
        if (!appeared) {
            appeared = true;
            Unfreeze();
            snailState = SnailStates::walking;
        }
    } else if (contact.compareTag(HazardTouch::kLeftShredderTag) ||
               (contact.compareTag(kSweepingShredderTag) && snailState == SnailStates::swapping)) {
        // The body goes, and the monster object under it with it.
        body().setActive(false);
    }
    if (contact.compareTag(HazardTouch::kPlayerTag)) touchedByPlayer(contact);
    else if (contact.compareTag(HazardTouch::kBallKnockTag) || contact.compareTag(kKnockOnlyTag)) knockWithShell(contact);
}

void Snail::touchedByPlayer(const Contact& contact) {
    // The character's body and another of its reports in the same step must not kill it twice.
    if (snailState == SnailStates::dying) return;
    PlayerController* p = playerFor(contact);
    if (!p || !contact.object) return;
    // The height of the touch decides between stomp and side hit. With the line at 3.0 a touch at
    // 3.2 is from above, while one at exactly 3.0 counts as from the side.
    float y = p->TouchHeight(*contact.object);
    float s = stompLevel ? stompLevel->transform().position().y : transform().position().y;
    bool above = y - s > 0;

    // The killing touch: a snail coming out, or a shell whose protection is over.
    if (snailState == SnailStates::backing || (snailState == SnailStates::shelled && invincibleTimeLeft <= 0)) {
        if (anim) anim->setBool(isBacking_hash, false);
        // GotHit leaves the state at dying, so the test after this block ends the call and one
        // touch cannot both kill the snail and hurt the character.
        GotHit();
        if (above) p->playerVelocity.y = PlayerBounceForce;
    }
    // Turns away what is left: a shell still protected, the snail just killed, and a moving snail
    // within its protection time.
    if ((snailState != SnailStates::walking && snailState != SnailStates::swapping) || invincibleTimeLeft > 0) return;
    if (!killPlayer && above) {
        // Falling onto it stomps it even while blinking; rising into it then does nothing.
        if (p->HurtInvincibleTimeLeft <= 0 || p->playerVelocity.y < 0) PlayerStompsWalkorswap(contact.collider);
    } else if (p->HurtInvincibleTimeLeft <= 0) {
        // The star wins over harm: the snail dies and the character is not hit.
        if (p->isInvincible) GotHit();
        else if (canHarmPlayer) p->GotHit();
    }
}

// Turns a moving snail into a still shell and starts both of its timers.
void Snail::PlayerStompsWalkorswap(Collider* /*col*/) {
    if (rb2D) {
        rb2D->setMass(kShellMass);  // never set back
        rb2D->setVelocity({0, 0});
    }
    if (anim) anim->setBool(isShelled_hash, true);
    snailState = SnailStates::shelled;
    playSound("enemyKilled");
    if (LevelManager* level = levelManager.get()) level->IncreaseScore(ScoreValueStomp, transform().position());
    ScoreValueStomp = 0;  // only the first stomp of this snail scores
    ShellTimeLeft = ShellDuration;
    if (PlayerController* p = player.get()) p->playerVelocity.y = PlayerBounceForce;
    // Without this time the next report of the same touch would find an unprotected shell and kill
    // it.
    invincibleTimeLeft = invincibleDuration;
}

// Scores and kills once: the first call sets dying, which the test below turns away, so a fireball
// and a touch in one step do not score twice.
void Snail::GotHit() {
    if (snailState != SnailStates::walking && snailState != SnailStates::shelled &&
        snailState != SnailStates::swapping && snailState != SnailStates::backing)
        return;
    if (LevelManager* level = levelManager.get()) level->IncreaseScore(ScoreValueShot, transform().position());
    canHarmPlayer = false;
    if (rb2D) {
        rb2D->setKinematic(true);
        // Clears the walking or spinning speed before ThrowDown starts the death fall.
        rb2D->setVelocity({0, 0});
    }
    setLayers(kDeadLayer, true);
    if (anim) anim->setBool(isDying_hash, true);
    playSound("enemyKilled");
    snailState = SnailStates::dying;
    isDying = true;
    ThrowDown();
}

// Only a spinning shell passes the first test, so a knock area's contact does nothing here in
// other states. The search can find this snail itself, hence the comparison with this.
void Snail::knockWithShell(const Contact& contact) {
    if (snailState != SnailStates::swapping || !contact.object) return;
    // Our monsters meet each other through their trigger objects (their bodies stand on
    // layers of their own), so the spinning shell's hit on a monster comes here.
    if (Monster* m = contact.object->getComponentInChildren<Monster>(true); m && m != this) {
        monster = m;
        m->GotHit();
    }
}

// Starts the spin and sets the direction from where the kicker stands: a kicker at x 10 sends a
// shell at x 8 leftwards. Without a collider both x values are the same, so it goes right and
// nobody bounces.
void Snail::TurnSwap(Collider* col) {
    if (LevelManager* level = levelManager.get()) level->IncreaseScore(ScoreValueSwap, transform().position());
    snailState = SnailStates::swapping;
    swapSpeed = MoveSpeed * swapModifier;
    Object* kicker = col ? &col->object() : nullptr;
    float kickerX = kicker ? kicker->transform().position().x : body().transform().position().x;
    // Away from the kicker: leftwards when it stands to the right.
    Leftward = kickerX > body().transform().position().x;
    face(Leftward);
    if (rb2D) rb2D->setVelocity({swapSpeed, 0});  // the next step gives it its sign
    // The kicker is still touching the shell, and this keeps that contact from counting as a stomp
    // or a hit.
    invincibleTimeLeft = invincibleDuration;
    float s = stompLevel ? stompLevel->transform().position().y : transform().position().y;
    if (kicker && kicker->transform().position().y > s)
        if (PlayerController* p = player.get()) p->playerVelocity.y = PlayerBounceForce;
    ScoreValueSwap = 0;
}

GEMHOP_COMPONENT(Snail, Monster) {
    // These pairs repeat the enum's numbers by name, so a state added to the enum needs one here.
    EnumNames<Snail::SnailStates>::names = {
        {"walking", 1}, {"shelled", 2}, {"swapping", 3}, {"backing", 4}, {"dying", 5}};
    t.field("isPurple", &Snail::isPurple);
    t.field("Leftward", &Snail::Leftward);
    t.field("swapModifier", &Snail::swapModifier);
    t.field("invincibleDuration", &Snail::invincibleDuration);
    t.field("invincibleTimeLeft", &Snail::invincibleTimeLeft);
    t.field("snailState", &Snail::snailState);
    t.field("killPlayer", &Snail::killPlayer);
    t.field("layermaskswap", &Snail::layermaskswap);
    t.field("ShellDuration", &Snail::ShellDuration);
    t.field("ShellTimeLeft", &Snail::ShellTimeLeft);
    t.field("BackingDuration", &Snail::BackingDuration);
    t.field("BackingTimeLeft", &Snail::BackingTimeLeft);
    t.field("ScoreValueStomp", &Snail::ScoreValueStomp);
    t.field("ScoreValueSwap", &Snail::ScoreValueSwap);
    t.field("ScoreValueShot", &Snail::ScoreValueShot);
    t.field("monster", &Snail::monster);
    t.field("swapSpeed", &Snail::swapSpeed);
}

}  // namespace gemhop
