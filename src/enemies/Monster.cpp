/*
 * Runs the shared life of the monsters as a set of flags that update and the contact handler read:
 * appeared, frozen, isDying, isStomped and isFading. Initialization freezes the monster, the
 * activator's contact wakes it through Unfreeze, and update then walks it and turns it at walls
 * and bounds. Death takes one of two paths: StompedByPlayer flattens it and leads through a wait
 * and a fade to Disable, while GotHit throws it up to fall. Movement is applied to the physics
 * body, whereas the animation and the trigger belong to this object.
 */
#include "enemies/Monster.h"

#include "audio/GameSoundManager.h"
#include "enemies/HazardTouch.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"
#include "player/PlayerController.h"

#include <algorithm>

namespace gemhop {

using namespace platform;

namespace {
constexpr float kThrowDownGravityScale = 2.5f;
constexpr float kThrowDownHop = 9.5f;
}  // namespace

Monster::Monster()
    : isKilled_hash(Animator::stringToHash("isKilled")), isStomped_hash(Animator::stringToHash("isStomped")) {}

void Monster::awake() { Initialization(); }

// The physics body is looked for on this object and above it, the animator, sprite and box on this
// object alone. A missing body or level manager is logged here and then tested for wherever it is
// used.
void Monster::findParts(const char* kind) {
    rb2D = object().getComponentInParent<Rigidbody2D>();
    anim = getComponent<Animator>();
    spriteRend = getComponent<SpriteRenderer>();
    boxCol = getComponent<BoxCollider>();
    trans = &transform();
    if (!rb2D) Log::error("{} on '{}': no Rigidbody2D on it or above it; it cannot move", kind, object().path());
    if (!boxCol) Log::error("{} on '{}': no BoxCollider on the monster object", kind, object().path());

    Scene& scene = object().scene();
    levelManager = scene.findOneOfType<LevelManager>(true);
    player = scene.findOneOfType<PlayerController>(true);
    gameSoundManager = GameSoundManager::instance;
    if (!levelManager) Log::warning("{} on '{}': the scene has no LevelManager; it will stay still", kind, object().path());
}

void Monster::Initialization() {
    findParts("Monster");
    isDying = false;
    canHarmPlayer = true;
    stompLevel = object().findChild("StompLevel");
    if (!stompLevel) Log::warning("Monster on '{}': no child \"StompLevel\"; its own height is the stomp line", object().path());
    if (isSmart && (!leftmost || !rightmost))
        Log::warning("Monster on '{}': it patrols but a bound is missing; that side is open", object().path());
    if (!(FadeRate > 0))
        Log::warning("Monster on '{}': FadeRate {} is not above 0; a flattened one is removed at once", object().path(),
                     FadeRate);

    // Has to come before Freeze, which saves the current velocity for Unfreeze to give back.
    if (rb2D) rb2D->setVelocity({MoveSpeed, 0});
    Freeze();
}

// Without a level manager the answer is false, which keeps a monster still and also makes Unfreeze
// do nothing.
bool Monster::inGame() const {
    LevelManager* level = levelManager.get();
    return level && level->gameState == LevelManager::GameStates::InGame;
}

Object& Monster::body() const {
    Object* parent = object().parent();
    return parent ? *parent : object();
}

void Monster::update() {
    if (!inGame()) return;
    if (appeared && !isDying && !frozen) {
        if (rb2D) {
            Vec2 v = rb2D->velocity();
            if (v.x != MoveSpeed) rb2D->setVelocity({MoveSpeed, v.y});
        }
        DetectSideCollide();
        if (isSmart) applyPatrolBounds();
    } else {
        runDeathCountdown();
    }
}

// A stomped monster passes through both branches, first the wait and then the fade. One knocked
// out by GotHit has neither flag set, nor has a dormant one, so nothing is counted for them.
void Monster::runDeathCountdown() {
    if (isStomped && !frozen) DetectFadeWait();
    else if (isFading && !frozen) Fading();
}

// Flips the sign and the picture but not the velocity, which the next update brings into line. A
// speed of -1.5 with scale x 1 becomes 1.5 with scale x -1; the size is kept.
void Monster::turnBack() {
    MoveSpeed = -MoveSpeed;
    Transform& t = body().transform();
    Vec3 s = t.localScale();
    t.setLocalScale({-s.x, s.y, s.z});
}

bool Monster::castSideLine(LayerMask mask) {
    if (!castStartPoint || !castEndPoint) return false;
    // The line never hits the monster's own collider (it is not switched off and on
    // for it: that would rebuild its contacts every frame).
    Vec2 start = castStartPoint->transform().position().xy();
    Vec2 end = castEndPoint->transform().position().xy();
    return static_cast<bool>(Physics::linecast(start, end, mask, boxCol.get()));
}

void Monster::DetectSideCollide() {
    isColliding = castSideLine(layermask);
    if (isColliding) turnBack();
}

void Monster::applyPatrolBounds() {
    float x = body().transform().position().x;
    // The direction is tested too, or a monster still outside its bound would turn again on each
    // frame. With the bound at 4, x at 3.9 and speed -1.5 it turns once; a frame later it is still
    // short of 4 but heading right.
    bool pastLeft = leftmost && x < leftmost->transform().position().x && MoveSpeed < 0;
    bool pastRight = rightmost && x > rightmost->transform().position().x && MoveSpeed > 0;
    if (pastLeft || pastRight) turnBack();
}

PlayerController* Monster::playerFor(const Contact& contact) {
    if (player) return player.get();
    if (contact.object)
        if (auto* p = contact.object->getComponentInParent<PlayerController>()) {
            // Kept because StompedByPlayer takes the character from this field to bounce it.
            player = p;
            return p;
        }
    return nullptr;
}

void Monster::onTriggerEnter(const Contact& contact) {
    if (contact.compareTag(HazardTouch::kActivatorTag)) {
        if (!appeared) {
            // Set before the call, since Unfreeze returns at once while it is false. It stays set
            // even if the level is not in play, so a later Unfreeze can wake the monster.
            appeared = true;
            Unfreeze();
        }
    } else if (contact.compareTag(HazardTouch::kPlayerTag)) {
        // Two reports of one step (the character's body and stomp box, or a fireball
        // and the character) could otherwise kill and score it twice: the layer change
        // that ends its contacts applies only from the next step.
        if (isDying) return;
        PlayerController* p = playerFor(contact);
        if (!p || !contact.object) return;
        // Judged from where the feet were when the step began as well as where they are
        // now: at full fall speed one step can take them from above the monster to below
        // its stomp line, and where in that step the contact begins is chance.
        float y = p->TouchHeight(*contact.object);
        float s = stompLevel ? stompLevel->transform().position().y : transform().position().y;
        // With the stomp line at 2, a touch height of 2.3 counts as above and 2 does not. A
        // monster that is not stompable goes on to the cases below from any height. This comes
        // before the star test, so a character with the star still stomps from above.
        if (stompable && y > s) {
            // Falling onto it stomps it even while blinking; rising into it then does nothing.
            if (p->HurtInvincibleTimeLeft <= 0 || p->playerVelocity.y < 0) StompedByPlayer(contact.collider);
        } else if (p->isInvincible) {
            GotHit();
        } else if (p->HurtInvincibleTimeLeft <= 0 && canHarmPlayer) {
            p->GotHit();
        }
    } else if (contact.compareTag(HazardTouch::kLeftShredderTag)) {
        // Scrolled out of the view on the left: gone, without score or sound.
        body().setActive(false);
    }
}

void Monster::setLayers(int monsterLayer, bool bodyToo) {
    object().setLayer(monsterLayer);
    if (bodyToo) body().setLayer(monsterLayer);
}

void Monster::playSound(const char* name) {
    // Looked up at each use: the sound player is kept across scenes, but it can still go.
    gameSoundManager = GameSoundManager::instance;
    if (gameSoundManager) gameSoundManager->Play(name);
}

void Monster::addScore() {
    if (LevelManager* level = levelManager.get()) level->IncreaseScore(KillScoreValue, transform().position());
}

void Monster::StompedByPlayer(Collider* /*col*/) {
    canHarmPlayer = false;
    if (anim) anim->setBool(isStomped_hash, true);
    playSound("enemyFlattened");
    isDying = true;
    isStomped = true;
    if (rb2D) {
        rb2D->setKinematic(true);
        rb2D->setVelocity({0, 0});
    }
    setLayers(kDeadLayer, true);
    // Replaces the fall speed instead of adding to it, so the bounce is the same from any height.
    if (PlayerController* p = player.get()) p->playerVelocity.y = PlayerBounceForce;
    addScore();
    WaitSecBeforeFadeLeft = WaitSecBeforeFade;
}

void Monster::GotHit() {
    canHarmPlayer = false;
    if (anim) anim->setBool(isKilled_hash, true);
    isDying = true;
    if (rb2D) {
        rb2D->setKinematic(true);
        rb2D->setVelocity({0, 0});
    }
    setLayers(kDeadLayer, true);
    addScore();
    ThrowDown();
    playSound("enemyKilled");
}

void Monster::ThrowDown() {
    if (!rb2D) return;
    // GotHit has just made the body kinematic; it has to be dynamic again for gravity to bring it
    // down after the hop.
    rb2D->setKinematic(false);
    rb2D->setVelocity({0, 0});
    rb2D->setGravityScale(kThrowDownGravityScale);
    rb2D->setVelocity({0, kThrowDownHop});
}

void Monster::DetectFadeWait() {
    WaitSecBeforeFadeLeft -= Time::deltaTime();
    if (WaitSecBeforeFadeLeft <= 0) {
        FadeLeft = 1;
        isStomped = false;
        isFading = true;
    }
}

void Monster::Fading() {
    // A fixed step per frame, whatever the frame's length: the fade lasts 1 / FadeRate frames.
    FadeLeft -= FadeRate;
    if (spriteRend) {
        color = spriteRend->color;
        color.a = FadeLeft;
        spriteRend->color = color;
    }
    // Stops when less than a full step is left, so a rate of up to 1 never gives a negative
    // opacity. A rate of 0.3 gives 0.7, 0.4 and 0.1 and ends there, on the third frame.
    if (FadeRate > FadeLeft) {
        Disable();
        isFading = false;
    }
}

void Monster::Disable() {
    object().setActive(false);
    body().setActive(false);
}

void Monster::Freeze() {
    if (frozen) return;  // the first saved velocity stands
    if (rb2D) {
        velocityBeforeFreeze = rb2D->velocity();
        rb2D->setKinematic(true);
        rb2D->setVelocity({0, 0});
    }
    // Frozen monsters share the layer of dead ones. The body keeps its own, which is why waking
    // has no need to restore it.
    setLayers(kDeadLayer, false);
    if (anim) anim->speed = 0;
    frozen = true;
}

void Monster::Unfreeze() { unfreezeOnLayer(kActiveLayer); }

void Monster::unfreezeOnLayer(int activeLayer) {
    if (!appeared || !inGame()) return;
    if (anim) anim->speed = 1;
    frozen = false;
    // A flattened monster stays kinematic where it lies, while one knocked out and frozen in
    // mid-fall gets its saved velocity back and falls on.
    if (!isStomped && !isFading && rb2D) {
        rb2D->setKinematic(false);
        rb2D->setVelocity(velocityBeforeFreeze);
    }
    if (!isDying) setLayers(activeLayer, false);
}

GEMHOP_COMPONENT(Monster, platform::Component) {
    t.field("MoveSpeed", &Monster::MoveSpeed);
    t.field("isSmart", &Monster::isSmart);
    t.field("leftmost", &Monster::leftmost);
    t.field("rightmost", &Monster::rightmost);
    t.field("castStartPoint", &Monster::castStartPoint);
    t.field("castEndPoint", &Monster::castEndPoint);
    t.field("layermask", &Monster::layermask);
    t.field("stompable", &Monster::stompable);
    t.field("PlayerBounceForce", &Monster::PlayerBounceForce);
    t.field("WaitSecBeforeFade", &Monster::WaitSecBeforeFade);
    t.field("FadeRate", &Monster::FadeRate);
    t.field("KillScoreValue", &Monster::KillScoreValue);
    // Runtime state, readable in dumps.
    t.field("appeared", &Monster::appeared);
    t.field("isDying", &Monster::isDying);
    t.field("frozen", &Monster::frozen);
    t.field("velocityBeforeFreeze", &Monster::velocityBeforeFreeze);
    t.field("canHarmPlayer", &Monster::canHarmPlayer);
    t.field("isColliding", &Monster::isColliding);
    t.field("isStomped", &Monster::isStomped);
    t.field("isFading", &Monster::isFading);
    t.field("WaitSecBeforeFadeLeft", &Monster::WaitSecBeforeFadeLeft);
    t.field("FadeLeft", &Monster::FadeLeft);
    t.operation("GotHit", &Monster::GotHit);
    t.operation("Freeze", &Monster::Freeze);
    t.operation("Unfreeze", &Monster::Unfreeze);
    t.operation("Disable", &Monster::Disable);
    t.operation("ThrowDown", &Monster::ThrowDown);
    t.operation("DetectFadeWait", &Monster::DetectFadeWait);
    t.operation("Fading", &Monster::Fading);
}

}  // namespace gemhop
