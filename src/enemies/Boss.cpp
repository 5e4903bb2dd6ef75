/*
 * Runs a boss fight from hidden waiting to the win. Initialization finds the health bar, applies
 * the values of the boss's kind and freezes the boss; touching the activator sets appeared and
 * unfreezes it, after which update keeps it walking or hopping. Player contacts go through
 * touchedByPlayer, which decides between a stomp and a hit on the player. GotHit lowers currentHP,
 * redraws the bar and, on the last point, sets isDying and tells the level. appeared, isDying and
 * HarmlessTimeLeft gate most of this.
 */
#include "enemies/Boss.h"

#include "enemies/HazardTouch.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Log.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerController.h"

#include <algorithm>

namespace gemhop {

using namespace platform;

namespace {

// Numbered from 1 in the order of the rows in kindValues, which subtracts kBug to get its index.
enum Kind { kBug = 1, kBear, kStone, kKong, kStrongStone };
constexpr float kStrongStoneSpeedFactor = 1.2f;
}  // namespace

// The animator parameter names are hashed once here, and the setBool calls below use the hashes.
Boss::Boss()
    : isJumping_hash(Animator::stringToHash("isJumping")),
      isHurt_hash(Animator::stringToHash("isHurt")),
      isDying_hash(Animator::stringToHash("isDying")),
      isFadeIn_hash(Animator::stringToHash("isFadeIn")) {}

// An unknown number gives an empty string, never null, so the caller can test the first character.
const char* Boss::walkingStateFor(int bossNumber) {
    switch (bossNumber) {
        case kBug: return "boss_bug_walking";
        case kBear: return "boss_bear_walking";
        case kStone: case kStrongStone: return "boss_stone_walking";
        case kKong: return "boss_kong_walking";
        default: return "";
    }
}

Object* Boss::findTagged(std::string_view tag) const {
    // The panel may already be hidden (a second boss, a restarted scene): inactive ones count.
    Object* found = nullptr;
    // The walk does not stop at a match; the !found test makes the first tagged object win.
    object().scene().forEachObject([&](Object& o) {
        if (!found && o.compareTag(tag)) found = &o;
    });
    return found;
}

// Does not run Monster's: a boss has its own stomp lines and waits hidden.
void Boss::Initialization() {
    findParts("Boss");
    if (Object* parent = object().parent()) parentBoxCol = parent->getComponent<BoxCollider>();

    HPPanel = findTagged("BossHPPanel");
    HPPanelAnim = HPPanel ? HPPanel->getComponent<Animator>() : nullptr;
    HPBar = findTagged("BossHPBar");
    if (HPPanel) HPPanel->setActive(false);
    rt = HPBar ? HPBar->getComponent<UiRect>() : nullptr;
    if (levelManager && !rt) Log::warning("Boss on '{}': no health bar tagged \"BossHPBar\" in the level", object().path());

    isDying = false;
    canHarmPlayer = true;
    // Must come before the velocity and currentHP are set below, since it fills in MoveSpeed and
    // maxHP.
    applyKind();

    if (rb2D) rb2D->setVelocity({MoveSpeed, 0});
    Freeze();
    currentHP = maxHP;
    DisplayHealth();
    // It waits, hidden, for its activator; outside a level run (the gallery) it just stands.
    if (levelManager && object().parent()) body().setActive(false);
    isJump = false;
}

namespace {
// A row of the kinds table: where the kind's values are and what it is given.
struct KindValues {
    // These are pointers to members, so a row only says which fields to read. The numbers
    // themselves stay in the boss object and can differ from one boss to another.
    float Boss::*colOffsetX;
    float Boss::*colOffsetY;
    float Boss::*colSizeX;
    float Boss::*colSizeY;
    float Boss::*halfSize;
    float Boss::*moveSpeed;
    float speedFactor;
    float hitPoints;
    const char* stompLine;
    bool hops;  // false: the level decides
};

constexpr KindValues kBugValues{&Boss::bugColOffsetX, &Boss::bugColOffsetY, &Boss::bugColSizeX, &Boss::bugColSizeY,
                                &Boss::bugBossHalfSize, &Boss::bugMoveSpeed, 1, 15, "BugStompLevel", false};
constexpr KindValues kBearValues{&Boss::bearColOffsetX, &Boss::bearColOffsetY, &Boss::bearColSizeX, &Boss::bearColSizeY,
                                 &Boss::bearBossHalfSize, &Boss::bearMoveSpeed, 1, 25, "BearStompLevel", true};
// Shared by kinds 3, 4 and 5, which differ only in speed factor and hit points. Their stomp line
// is the child named "BearStompLevel", the same name the bear uses.
constexpr KindValues stoneValues(float speedFactor, float hitPoints) {
    return {&Boss::stoneColOffsetX, &Boss::stoneColOffsetY, &Boss::stoneColSizeX, &Boss::stoneColSizeY,
            &Boss::stoneBossHalfSize, &Boss::stoneMoveSpeed, speedFactor, hitPoints, "BearStompLevel", true};
}

// BossNumber 5 gives index 4, the row with speed factor 1.2 and 35 hit points; 0 or 6 gives null,
// which applyKind reports.
const KindValues* kindValues(int bossNumber) {
    static constexpr KindValues kKinds[] = {kBugValues, kBearValues, stoneValues(1, 30), stoneValues(1, 30),
                                            stoneValues(kStrongStoneSpeedFactor, 35)};
    return bossNumber >= kBug && bossNumber <= kStrongStone ? &kKinds[bossNumber - kBug] : nullptr;
}
}  // namespace

void Boss::applyKind() {
    const KindValues* k = kindValues(BossNumber);
    if (!k) {
        Log::error("Boss on '{}': BossNumber {} is not a kind (1 to 5); it keeps its template's values", object().path(),
                   BossNumber);
        return;
    }
    setColliders(this->*k->colOffsetX, this->*k->colOffsetY, this->*k->colSizeX, this->*k->colSizeY);
    bossHalfSize = this->*k->halfSize;
    // With stoneMoveSpeed at 2, kind 5 walks at 2 * 1.2 = 2.4. The source field is not changed, so
    // applying the kind again does not compound the factor.
    MoveSpeed = this->*k->moveSpeed * k->speedFactor;
    maxHP = k->hitPoints;
    stompLevel = object().findChild(k->stompLine);
    if (k->hops) isJumper = true;
    if (!stompLevel) Log::warning("Boss on '{}': no stomp line \"{}\"; its own height is the stomp line", object().path(),
                                  k->stompLine);
}

// The parent's box and the boss's own trigger get the same shape, so the two stay aligned; either
// may be absent.
void Boss::setColliders(float offsetX, float offsetY, float sizeX, float sizeY) {
    for (BoxCollider* c : {parentBoxCol.get(), boxCol.get()}) {
        if (!c) continue;
        c->setOffset({offsetX, offsetY});
        c->setSize({sizeX, sizeY});
    }
}

// The width is the remaining share of maxHPBarWidth: 20 of 25 hit points draws 80 percent of it. A
// negative currentHP draws an empty bar, and a maxHP of zero is refused before the division.
void Boss::DisplayHealth() {
    if (!rt || !(maxHP > 0)) return;
    Vec2 size = rt->size();
    rt->setSize({maxHPBarWidth * std::max(0.0f, currentHP) / maxHP, size.y});
}

void Boss::HPPanelActive() {
    if (HPPanel) HPPanel->setActive(true);
}

void Boss::update() {
    if (!inGame() || !appeared || isDying || frozen) return;
    // Counts down only while the boss is active, so a freeze also holds the harmless time. It
    // comes before the body check, so it runs even without a rigid body.
    if (HarmlessTimeLeft > 0) HarmlessTimeLeft -= Time::deltaTime();
    if (!rb2D) return;
    if (isJumper) hop();
    Vec2 v = rb2D->velocity();
    // Set again each frame, so a collision that slowed the boss does not stop its walk; the
    // vertical speed is kept for falling and hopping.
    if (v.x != MoveSpeed) rb2D->setVelocity({MoveSpeed, v.y});
    if (isSmart) applyPatrolBounds();
}

// One frame of hopping: on the ground it takes off at once; in the air it looks for the
// ground once minJumpDuration has passed, and the next frame takes off again.
void Boss::hop() {
    if (!isJump) {
        rb2D->setVelocity({0, rb2D->velocity().y});
        isJump = true;
        rb2D->setVelocity({MoveSpeed, std::min(kMaxJumpSpeed, jumpForce)});
        if (anim) anim->setBool(isJumping_hash, true);
        // Without this wait the ground test could still find the floor right after take-off and
        // end the hop at once. The take-off frame itself already counts against it.
        minJumpLeft = minJumpDuration;
    }
    rb2D->setVelocity({MoveSpeed, rb2D->velocity().y});
    if (minJumpLeft > 0) {
        minJumpLeft -= Time::deltaTime();
        return;
    }
    Vec2 at = groundCheck ? groundCheck->transform().position().xy() : transform().position().xy();
    // Its own trigger is left out of the test rather than switched off and on around it.
    isGrounded = Physics::overlapCircle(at, CollisionRadius, WhatIsGround, boxCol.get()) != nullptr;
    if (isGrounded) {
        isJump = false;
        if (anim) anim->setBool(isJumping_hash, false);
    }
}

// The activator works once, as later contacts find appeared set. Player contacts are ignored in
// both directions while HarmlessTimeLeft runs: the boss can be neither stomped nor hurt the player
// by touch.
void Boss::onTriggerEnter(const Contact& contact) {
    if (contact.compareTag(HazardTouch::kActivatorTag)) {
        if (appeared) return;
        appeared = true;
        Unfreeze();
        if (anim && walkingStateFor(BossNumber)[0] != '\0') anim->play(walkingStateFor(BossNumber));
    } else if (contact.compareTag(HazardTouch::kPlayerTag)) {
        if (HarmlessTimeLeft <= 0) touchedByPlayer(contact);
    }
    // Nothing else touches a boss: the shredders leave it alone.
}

// Compares the height of the touch with the stomp line, or with the boss's own position when there
// is none. With the line at 3.0, a touch at 3.2 counts as a stomp on a stompable boss, while one
// at 2.9 falls through to hurting the player.
void Boss::touchedByPlayer(const Contact& contact) {
    PlayerController* p = playerFor(contact);
    if (!p || !contact.object) return;
    float y = p->TouchHeight(*contact.object);
    float line = stompLevel ? stompLevel->transform().position().y : transform().position().y;
    if (stompable && y > line) {
        // Falling onto it stomps it even while blinking; rising into it then does nothing.
        if (p->HurtInvincibleTimeLeft <= 0 || p->playerVelocity.y < 0) {
            p->playerVelocity.y = PlayerBounceForce;
            GotHit();
        }
        // Returns even when no stomp was counted, so a touch above the line never hurts the
        // player.
        return;
    }
    // The star protects both sides: the character walks through.
    if (!p->isInvincible && p->HurtInvincibleTimeLeft <= 0 && canHarmPlayer) p->GotHit();
}

void Boss::GotHit() {
    // A fireball still in the air, or a second report of the fatal stomp, finds it dead:
    // the level is won once.
    if (isDying) return;
    // A boss with 15 hit points takes fourteen hits to reach 1, and the fifteenth goes on to the
    // dying steps below.
    if (currentHP > 1) {
        playSound("enemyKilled");
        currentHP -= 1;
        DisplayHealth();
        // Starts the time in which onTriggerEnter drops player contacts, so one landing cannot
        // take several points.
        HarmlessTimeLeft = HarmlessDuration;
        if (anim) anim->setBool(isHurt_hash, true);
        return;
    }
    invoke("PlayWinningSound", kWinningSoundDelay);
    currentHP -= 1;
    DisplayHealth();
    // Cleared because contacts can still arrive during the dying animation; touchedByPlayer reads
    // it before hurting the player.
    canHarmPlayer = false;
    isDying = true;
    if (anim) anim->setBool(isDying_hash, true);
    if (rb2D) {
        // A kinematic body ignores gravity, so with zero velocity the dying boss stays where it is
        // even though the parent's collider is switched off below.
        rb2D->setKinematic(true);
        rb2D->setVelocity({0, 0});
    }
    if (parentBoxCol) parentBoxCol->setEnabled(false);
    if (HPPanelAnim) HPPanelAnim->setBool(isFadeIn_hash, false);
    if (LevelManager* level = levelManager.get()) level->BossDead();
}

// Ends the hurt look that GotHit started. Switching the trigger off and on lets an overlap that is
// still going on count as a new contact, since onTriggerEnter dropped it during the harmless time.
void Boss::NotRed() {
    if (anim) anim->setBool(isHurt_hash, false);
    if (boxCol) {
        boxCol->setEnabled(false);
        boxCol->setEnabled(true);
    }
}

void Boss::EndJumping() {
    if (anim) anim->setBool(isJumping_hash, false);
}

void Boss::DyingCompleted() {}

void Boss::PlayWinningSound() { playSound("flagPulled"); }

// The strings are the names by which stored values are matched to fields, so renaming one cuts it
// off from data saved under the old name.
GEMHOP_COMPONENT(Boss, Monster) {
    t.field("BossNumber", &Boss::BossNumber);
    t.field("maxHPBarWidth", &Boss::maxHPBarWidth);
    t.field("bugMoveSpeed", &Boss::bugMoveSpeed);
    t.field("bearMoveSpeed", &Boss::bearMoveSpeed);
    t.field("stoneMoveSpeed", &Boss::stoneMoveSpeed);
    t.field("HarmlessDuration", &Boss::HarmlessDuration);
    t.field("bugBossHalfSize", &Boss::bugBossHalfSize);
    t.field("bearBossHalfSize", &Boss::bearBossHalfSize);
    t.field("stoneBossHalfSize", &Boss::stoneBossHalfSize);
    t.field("bugColOffsetX", &Boss::bugColOffsetX);
    t.field("bugColOffsetY", &Boss::bugColOffsetY);
    t.field("bugColSizeX", &Boss::bugColSizeX);
    t.field("bugColSizeY", &Boss::bugColSizeY);
    t.field("bearColOffsetX", &Boss::bearColOffsetX);
    t.field("bearColOffsetY", &Boss::bearColOffsetY);
    t.field("bearColSizeX", &Boss::bearColSizeX);
    t.field("bearColSizeY", &Boss::bearColSizeY);
    t.field("stoneColOffsetX", &Boss::stoneColOffsetX);
    t.field("stoneColOffsetY", &Boss::stoneColOffsetY);
    t.field("stoneColSizeX", &Boss::stoneColSizeX);
    t.field("stoneColSizeY", &Boss::stoneColSizeY);
    t.field("isJumper", &Boss::isJumper);
    t.field("jumpForce", &Boss::jumpForce);
    t.field("minJumpDuration", &Boss::minJumpDuration);
    t.field("groundCheck", &Boss::groundCheck);
    t.field("CollisionRadius", &Boss::CollisionRadius);
    t.field("WhatIsGround", &Boss::WhatIsGround);
    // Found at creation and runtime state, readable in dumps.
    t.field("HPPanel", &Boss::HPPanel);
    t.field("HPBar", &Boss::HPBar);
    t.field("HPPanelAnim", &Boss::HPPanelAnim);
    t.field("rt", &Boss::rt);
    t.field("parentBoxCol", &Boss::parentBoxCol);
    t.field("maxHP", &Boss::maxHP);
    t.field("currentHP", &Boss::currentHP);
    t.field("bossHalfSize", &Boss::bossHalfSize);
    t.field("HarmlessTimeLeft", &Boss::HarmlessTimeLeft);
    t.field("isJump", &Boss::isJump);
    t.field("minJumpLeft", &Boss::minJumpLeft);
    t.field("isGrounded", &Boss::isGrounded);
    t.field("currentHPBarWidth", &Boss::currentHPBarWidth);
    t.field("jumpGap", &Boss::jumpGap);
    t.field("jumpGapLeft", &Boss::jumpGapLeft);
    // These can be called by name; GotHit schedules "PlayWinningSound" by the same string, so the
    // two must stay equal.
    t.operation("HPPanelActive", &Boss::HPPanelActive);
    t.operation("NotRed", &Boss::NotRed);
    t.operation("EndJumping", &Boss::EndJumping);
    t.operation("DyingCompleted", &Boss::DyingCompleted);
    t.operation("PlayWinningSound", &Boss::PlayWinningSound);
}

}  // namespace gemhop
