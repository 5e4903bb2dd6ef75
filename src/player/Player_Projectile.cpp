/*
 * Flies a pooled fireball by hand: SetSpeed resets it and gives it a direction, and update moves
 * it from a closed speed formula instead of a physics body. Contacts arrive in onTriggerEnter,
 * which passes hits on to monsters and obstacles, then either bursts the ball or, for ground, asks
 * update to probe with rays through hitEvent. Three flags gate all this: stop holds a bursting
 * ball still, Frozen suspends flight, and canCollide decides whether contacts count. The object
 * must be active before SetSpeed, or the animator's burst flag is not reset.
 */
#include "player/Player_Projectile.h"

#include "audio/GameSoundManager.h"
#include "enemies/HazardTouch.h"
#include "enemies/Monster.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/services/Log.h"
#include "progress/GameManager.h"

namespace gemhop {

using namespace platform;

namespace {
const std::string kObstacleTag = "MovingObstacle_Killed_By_Ball_Swipe";

// The skins with fireballs of their own (by GameManager.skinSelected); the rest throw the default one.
constexpr int kBearSkin = 3;
constexpr int kGentlemanSkin = 4;
constexpr int kNinjaSkin = 5;
}  // namespace

// The names are hashed once here, so throws and bursts hand the animator plain ints.
Player_Projectile::Player_Projectile()
    : isExploding_hash(Animator::stringToHash("isExploding")),
      player_fireball_bear(Animator::stringToHash("player_fireball_bear")),
      player_fireball_gentleman(Animator::stringToHash("player_fireball_gentleman")),
      player_fireball_ninja(Animator::stringToHash("player_fireball_ninja")),
      player_fireball_defaultskin(Animator::stringToHash("player_fireball_defaultskin")) {}

void Player_Projectile::awake() {
    anim = getComponent<Animator>();
    circleCol = getComponent<CircleCollider>();
    if (!circleCol) Log::error("Player_Projectile on '{}': no CircleCollider; it touches nothing", object().path());
    gameManager = GameManager::instance;
    levelManager = object().scene().findOneOfType<LevelManager>(true);
    gameSoundManager = GameSoundManager::instance;
}

int Player_Projectile::flightStateFor(int skin) const {
    switch (skin) {
        case kBearSkin: return player_fireball_bear;
        case kGentlemanSkin: return player_fireball_gentleman;
        case kNinjaSkin: return player_fireball_ninja;
        default: return player_fireball_defaultskin;
    }
}

// Order matters: Initialize clears what the last burst left behind, and contacts are accepted only
// once the ball is reset and has its direction.
void Player_Projectile::SetSpeed(bool faceRight) {
    exploding = false;
    Initialize();
    vx = faceRight ? kSpeed : -kSpeed;
    canCollide = true;
}

// Sets up the flight but neither vx nor canCollide, which SetSpeed adds. The skin is read on each
// call, so a changed selection shows on the next throw.
void Player_Projectile::Initialize() {
    if (circleCol) circleCol->setEnabled(true);
    Frozen = false;
    if (anim && anim->object().activeInHierarchy()) anim->setBool(isExploding_hash, false);
    gameManager = GameManager::instance;
    if (anim) anim->play(flightStateFor(gameManager ? gameManager->skinSelected : 0), 0);
    eslape_time = 0;
    stop = false;
    first = true;
    // Probes start at the centre, so a length of one radius reaches just to the circle's edge.
    raydistance = circleCol ? circleCol->radius() : 0;
}

void Player_Projectile::update() {
    if (stop) {
        if (stopCount > 0) --stopCount;
        return;
    }
    if (Frozen) return;
    // Probing comes before the move, so a bounce found now already shapes this frame's speed.
    if (hitEventCount > 0) {
        --hitEventCount;
        hitEvent();
    }
    float dt = Time::deltaTime();
    // While dropping from the hand it starts down at vy; each bounce starts up at vy.
    float speedY = first ? -vy - eslape_time * gravity : vy - eslape_time * gravity;
    // With the default vy 6 and gravity 20, a bounce rises until 6 / 20 = 0.3 s, about 0.9 units
    // high, and is back at its starting height after 0.6 s, having gone 6 units sideways at speed
    // 10. A first drop after 0.1 s moves at -6 - 2 = -8.
    transform().translate({vx * dt, speedY * dt, 0});
    eslape_time += dt;
}

void Player_Projectile::onTriggerEnter(const Contact& contact) {
    if (!canCollide || !contact.object) return;
    if (contact.compareTag(HazardTouch::kBallKnockTag)) {
        if (auto* monster = contact.object->getComponent<Monster>()) monster->GotHit();
    } else if (contact.compareTag(kObstacleTag)) {
        if (auto* obstacle = contact.object->getComponent<MovableWorldObject>()) obstacle->GotHit();
    } else if (contact.compareTag(HazardTouch::kActivatorTag) || contact.compareTag(HazardTouch::kLeftShredderTag)) {
        // This does not end the method: unless the contact is on the ground layer, burst still
        // follows, and its activeInHierarchy check leaves the animator of a switched-off object
        // alone.
        DestroyIt();  // it has left the view
    } else {
        gameSoundManager = GameSoundManager::instance;
        if (gameSoundManager) gameSoundManager->Play("bulletExplodes");
    }
    // The ground makes it bounce (the probes decide where it was touched); anything else bursts it.
    if (contact.layer == kGroundLayer) hitEventCount = 2;
    else burst();
}

// exploding outlasts the burst itself, so an Unfreeze in the meantime does not switch the collider
// back on.
void Player_Projectile::burst() {
    stopCount = 1;
    stop = true;
    if (anim && anim->object().activeInHierarchy()) anim->setBool(isExploding_hash, true);
    if (circleCol) circleCol->setEnabled(false);
    exploding = true;
}

// Called in up to two updates after a ground contact, which gives the short rays a second chance
// if the first finds nothing.
void Player_Projectile::hitEvent() {
    Vec2 at = transform().position().xy();
    // Something ahead is a wall; something below is the floor to bounce on.
    if (Physics::raycast(at, {vx > 0 ? 1.0f : -1.0f, 0}, raydistance, layerplatform)) burst();
    if (Physics::raycast(at, {0, -1}, raydistance, layerplatform)) {
        // From now until the next throw speedY starts at +vy instead of -vy, and the zeroed time
        // begins a new arc.
        first = false;
        eslape_time = 0;
    }
}

// Being inactive is what puts the ball back in the pool: FireProjectile takes the first inactive
// one.
void Player_Projectile::DestroyIt() {
    object().setActive(false);
    canCollide = false;
}

// canCollide is dropped even on a repeated call; the rest is done once per freeze.
void Player_Projectile::Freeze() {
    canCollide = false;
    if (Frozen) return;
    if (circleCol) circleCol->setEnabled(false);
    if (anim) anim->speed = 0;
    Frozen = true;
}

// A ball frozen in mid-burst gets its animation speed back, so the burst can finish, but stays
// untouchable.
void Player_Projectile::Unfreeze() {
    if (!exploding) {
        if (circleCol) circleCol->setEnabled(true);
        canCollide = true;
    }
    if (anim) anim->speed = 1;
    Frozen = false;
}

// The manager pointers and the animator hashes are not registered; awake and the constructor fill
// them.
GEMHOP_COMPONENT(Player_Projectile, MovableWorldObject) {
    t.field("anim", &Player_Projectile::anim);
    t.field("circleCol", &Player_Projectile::circleCol);
    t.field("levelManager", &Player_Projectile::levelManager);
    t.field("Frozen", &Player_Projectile::Frozen);
    t.field("exploding", &Player_Projectile::exploding);
    t.field("canCollide", &Player_Projectile::canCollide);
    t.field("first", &Player_Projectile::first);
    t.field("vx", &Player_Projectile::vx);
    t.field("vy", &Player_Projectile::vy);
    t.field("eslape_time", &Player_Projectile::eslape_time);
    t.field("gravity", &Player_Projectile::gravity);
    t.field("raydistance", &Player_Projectile::raydistance);
    t.field("stop", &Player_Projectile::stop);
    t.field("layerplatform", &Player_Projectile::layerplatform);
    t.field("hitEventCount", &Player_Projectile::hitEventCount);
    t.field("stopCount", &Player_Projectile::stopCount);
    t.operation("SetSpeed", &Player_Projectile::SetSpeed);
    t.operation("Initialize", &Player_Projectile::Initialize);
    t.operation("hitEvent", &Player_Projectile::hitEvent);
    t.operation("DestroyIt", &Player_Projectile::DestroyIt);
    t.operation("Freeze", &Player_Projectile::Freeze);
    t.operation("Unfreeze", &Player_Projectile::Unfreeze);
}

}  // namespace gemhop
