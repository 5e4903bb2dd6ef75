/*
 * Flies a bullet along its own axes until a character stomps it or touches it while invincible; it
 * then drops, and a left or bottom shredder switches it off. onEnable resets the flags and the
 * layer, so a shell reused from the pool flies afresh. isFalling both selects the axis of movement
 * in update and shuts out further contacts with the character, while isFrozen stops only the
 * movement.
 */
#include "enemies/Shell.h"

#include "audio/GameSoundManager.h"
#include "enemies/HazardTouch.h"
#include "level/LevelManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerController.h"

#include <cmath>
#include <numbers>

namespace gemhop {

using namespace platform;

void Shell::awake() {
    BoxCol = getComponent<BoxCollider>();
    Scene& scene = object().scene();
    player = scene.findOneOfType<PlayerController>(true);
    levelManager = scene.findOneOfType<LevelManager>(true);
    gameSoundManager = GameSoundManager::instance;
    // A marker already assigned is kept; the child is looked up by name only when there is none.
    if (!stompPos) stompPos = object().findChild("StompPos");
    isFalling = false;
}

void Shell::onEnable() {
    isFrozen = false;
    isFalling = false;
    // The last use may have ended on the falling layer, so it has to be put back at each
    // activation.
    object().setLayer(kFlyingLayer);
}

void Shell::update() {
    if (isFrozen) return;
    float dt = Time::deltaTime();
    // Along its own axes: a turned bullet flies (and drops) the way it is turned.
    float radians = transform().rotation() * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    // Falling replaces the flight instead of adding to it: a stomped shell drops with no forward
    // movement.
    float dx = isFalling ? 0 : moveSpeed * dt;
    float dy = isFalling ? fallSpeed * dt : 0;
    // Rotates the step into world axes: for a shell turned 90 degrees, dx 0.1 and dy 0 become 0
    // across and 0.1 up.
    transform().translate({dx * c - dy * s, dx * s + dy * c, 0});
}

void Shell::onTriggerEnter(const Contact& contact) {
    if (PlayerController* p = HazardTouch::player(contact)) {
        if (isFalling) return;  // a second report of the step that stomped it
        float y = p->TouchHeight(*contact.object);
        // Without a marker the shell's own position serves as the stomp line.
        float line = stompPos ? stompPos->transform().position().y : transform().position().y;
        // The height must be strictly above the line; a touch exactly on it hurts. An invincible
        // character brings the shell down from any side and bounces as well.
        if (y > line || p->isInvincible) {
            isFalling = true;
            object().setLayer(kFallingLayer);
            p->playerVelocity.y = PlayerBounceForce;
            HazardTouch::play("enemyKilled");
        } else {
            HazardTouch::hurt(*p, HazardTouch::Grace::Respected);
        }
    } else if (contact.compareTag(HazardTouch::kLeftShredderTag) || contact.compareTag(HazardTouch::kBottomShredderTag)) {
        object().setActive(false);  // back in the cannon's pool
    }
}

void Shell::Freeze() { isFrozen = true; }
void Shell::Unfreeze() { isFrozen = false; }

GEMHOP_COMPONENT(Shell, MovableWorldObject) {
    t.field("player", &Shell::player);
    t.field("levelManager", &Shell::levelManager);
    t.field("stompPos", &Shell::stompPos);
    t.field("BoxCol", &Shell::BoxCol);
    t.field("isFrozen", &Shell::isFrozen);
    t.field("isFalling", &Shell::isFalling);
    t.field("moveSpeed", &Shell::moveSpeed);
    t.field("fallSpeed", &Shell::fallSpeed);
    t.field("PlayerBounceForce", &Shell::PlayerBounceForce);
    t.operation("Freeze", &Shell::Freeze);
    t.operation("Unfreeze", &Shell::Unfreeze);
}

}  // namespace gemhop
