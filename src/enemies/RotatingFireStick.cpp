/*
 * Turns a bar about its pivot at each physics step and hurts a character that touches it. awake
 * fits the sprite and the collider to the chosen look, onEnable clears any freeze and starts the
 * matching glow, and fixedUpdate turns the bar unless isFrozen is set. isLong and isSea are read
 * for the sprite and collider in awake only, so a later change reaches just the glow, at the next
 * activation.
 */
#include "enemies/RotatingFireStick.h"

#include "enemies/HazardTouch.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"

namespace gemhop {

using namespace platform;

// The result is passed to the Animator as a state name, so these strings must match its states
// exactly.
const char* RotatingFireStick::lookName() const {
    if (isLong) return isSea ? "long_sea" : "long_ground";
    return isSea ? "short_sea" : "short_ground";
}

void RotatingFireStick::awake() {
    levelManager = object().scene().findOneOfType<LevelManager>(true);
    spriteRend = getComponent<SpriteRenderer>();
    boxCol = getComponent<BoxCollider>();
    anim = getComponent<Animator>();

    // Must choose by the same two flags as lookName, or the sprite and the glow would show
    // different bars.
    const AssetRef<Sprite>& look = isLong ? (isSea ? long_sea : long_ground) : (isSea ? short_sea : short_ground);
    // A look with no sprite assigned leaves the renderer's present sprite in place.
    if (spriteRend && look) spriteRend->setSprite(look.get());
    if (boxCol) {
        Vec2 offset = boxCol->offset(), size = boxCol->size();
        // Only the horizontal values depend on the length; the vertical ones are read first and
        // written back unchanged.
        boxCol->setOffset({isLong ? longColOffset : shortColOffset, offset.y});
        boxCol->setSize({isLong ? longColSize : shortColSize, size.y});
    }
}

void RotatingFireStick::onEnable() {
    isFrozen = false;
    // The glow draws the chosen look (the animator starts from its entry state at each activation).
    if (anim) anim->play(lookName(), 0);
}

void RotatingFireStick::fixedUpdate() {
    if (isFrozen) return;
    // Scaled by the step length to keep the rate steady: 90 degrees a second with a step of 0.02
    // turns 1.8 degrees.
    float turn = rotateVelocity * Time::fixedDeltaTime();
    Transform& t = transform();
    // Positive angles turn counter-clockwise, hence the minus for clockwise; a negative
    // rotateVelocity reverses either direction.
    t.setLocalRotation(t.localRotation() + (isClockWise ? -turn : turn));
}

void RotatingFireStick::onTriggerEnter(const Contact& contact) {
    // The tag alone is not enough: the touching object must also carry a PlayerController, or the
    // contact is ignored.
    if (!contact.compareTag(HazardTouch::kPlayerTag) || !contact.object) return;
    if (auto* p = contact.object->getComponent<PlayerController>()) HazardTouch::hurt(*p, HazardTouch::Grace::Ignored);
}

void RotatingFireStick::Freeze() { isFrozen = true; }
void RotatingFireStick::Unfreeze() { isFrozen = false; }

GEMHOP_COMPONENT(RotatingFireStick, MovableWorldObject) {
    t.field("rotateVelocity", &RotatingFireStick::rotateVelocity);
    t.field("isClockWise", &RotatingFireStick::isClockWise);
    t.field("isLong", &RotatingFireStick::isLong);
    t.field("isSea", &RotatingFireStick::isSea);
    t.field("long_ground", &RotatingFireStick::long_ground);
    t.field("short_ground", &RotatingFireStick::short_ground);
    t.field("long_sea", &RotatingFireStick::long_sea);
    t.field("short_sea", &RotatingFireStick::short_sea);
    t.field("longColOffset", &RotatingFireStick::longColOffset);
    t.field("longColSize", &RotatingFireStick::longColSize);
    t.field("shortColOffset", &RotatingFireStick::shortColOffset);
    t.field("shortColSize", &RotatingFireStick::shortColSize);
    t.field("isFrozen", &RotatingFireStick::isFrozen);
    t.field("spriteRend", &RotatingFireStick::spriteRend);
    t.field("boxCol", &RotatingFireStick::boxCol);
    t.field("levelManager", &RotatingFireStick::levelManager);
    t.operation("Freeze", &RotatingFireStick::Freeze);
    t.operation("Unfreeze", &RotatingFireStick::Unfreeze);
}

}  // namespace gemhop
