/*
 * Moves a bubble straight up by its speed times the frame time and wraps it back to the bottom
 * once it passes the top. Its look and pace are drawn once in awake, while each wrap draws a new
 * height and sideways shift. isMoving gates the whole update, so a frozen bubble neither rises nor
 * wraps.
 */
#include "enemies/Bubble.h"

#include "enemies/HazardTouch.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Random.h"

namespace gemhop {

using namespace platform;

void Bubble::awake() {
    spriteRend = getComponent<SpriteRenderer>();
    moveSpeed = Random::range(1.0f, 2.5f);
    startingAlpha = Random::range(0.6f, 1.0f);
    startingX = Random::range(-2.0f, 2.0f);
    startingY = Random::range(-1.0f, 0.5f);
    bSize = Random::range(0.75f, 1.0f);
    Transform& t = transform();
    Vec3 p = t.position();
    t.setPosition({p.x + startingX, p.y + startingY, 0});
    t.setLocalScale({bSize, bSize, t.localScale().z});
    if (spriteRend) {
        color = spriteRend->color;
        color.a = startingAlpha;
        spriteRend->color = color;
    }
}

// Switching the object on again also ends a freeze.
void Bubble::onEnable() { isMoving = true; }

void Bubble::update() {
    if (!isMoving) return;
    Transform& t = transform();
    Vec3 p = t.position();
    p.y += moveSpeed * Time::deltaTime();
    // With the default heights, a bubble reaching 13.02 restarts between -9 and -6. The shift is
    // added to its present x, not to where it was placed, so shifts add up over several passes.
    if (p.y > riseTop) {
        p.x += Random::range(-respawnShift, respawnShift);
        p.y = Random::range(respawnLow, respawnHigh);
    }
    t.setPosition(p);
}

void Bubble::onTriggerEnter(const Contact& contact) {
    if (contact.compareTag(HazardTouch::kLeftShredderTag)) object().setActive(false);
}

void Bubble::Freeze() { isMoving = false; }
void Bubble::Unfreeze() { isMoving = true; }

GEMHOP_COMPONENT(Bubble, MovableWorldObject) {
    t.field("isMoving", &Bubble::isMoving);
    t.field("moveSpeed", &Bubble::moveSpeed);
    t.field("startingAlpha", &Bubble::startingAlpha);
    t.field("startingX", &Bubble::startingX);
    t.field("startingY", &Bubble::startingY);
    t.field("bSize", &Bubble::bSize);
    t.field("spriteRend", &Bubble::spriteRend);
    t.field("color", &Bubble::color);
    t.field("riseTop", &Bubble::riseTop);
    t.field("respawnLow", &Bubble::respawnLow);
    t.field("respawnHigh", &Bubble::respawnHigh);
    t.field("respawnShift", &Bubble::respawnShift);
    t.operation("Freeze", &Bubble::Freeze);
    t.operation("Unfreeze", &Bubble::Unfreeze);
}

}  // namespace gemhop
