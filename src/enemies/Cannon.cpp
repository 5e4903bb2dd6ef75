/*
 * Keeps a fixed pool of bullets and fires them on a countdown. awake builds the pool, update runs
 * the clock and ShootShell takes a bullet from it. A bullet's own active state is the sole record
 * of whether it is free, so whatever ends a flight has to switch it off before the cannon can use
 * it again. Two separate flags hold fire: isFrozen can be lifted, whereas Unfreeze and onEnable
 * leave stopped as it is.
 */
#include "enemies/Cannon.h"

#include "audio/GameSoundManager.h"
#include "enemies/HazardTouch.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"

namespace gemhop {

using namespace platform;

namespace {
constexpr int kNormalLook = 1;
constexpr int kIceLook = 2;
}  // namespace

Cannon::Cannon() : fire_hash(Animator::stringToHash("fire")) {}

void Cannon::awake() {
    stopped = false;
    mainCam = Camera::main();
    // Set on each awake, whatever the field held before.
    stopPosition = {0.1f, 0};
    spriteRend = object().getComponentInChildren<SpriteRenderer>(true);
    anim = object().getComponentInChildren<Animator>(true);
    gameSoundManager = GameSoundManager::instance;

    shells.clear();
    if (!shell) {
        Log::error("Cannon on '{}': no bullet template (shell); it fires nothing", object().path());
        return;
    }
    // The bullets fly along their own axes: they take the cannon's turn.
    Vec3 at = shellSpawnPos ? shellSpawnPos->transform().position() : transform().position();
    for (int i = 0; i < shellCount; ++i) {
        Object* bullet = object().scene().instantiate(*shell.get(), at, transform().rotation());
        if (!bullet) break;
        bullet->setActive(false);
        shells.emplace_back(bullet);
    }
}

void Cannon::onEnable() {
    isFrozen = false;
    if (!spriteRend) return;
    // A look whose sprite is missing also keeps the placed picture.
    if (cannonNo == kNormalLook && normalSprite) spriteRend->setSprite(normalSprite.get());
    else if (cannonNo == kIceLook && iceSprite) spriteRend->setSprite(iceSprite.get());
}

void Cannon::update() {
    // The camera may come after the cannon in the scene.
    if (!mainCam) mainCam = Camera::main();
    // With the view from x 0 to 20 the stop line lies at 2, so a cannon at 1.9 stops and one at 2
    // still fires.
    if (mainCam && transform().position().x < mainCam->viewportToWorld({stopPosition.x, stopPosition.y, 0}).x)
        stopped = true;  // for good
    if (isFrozen || stopped) return;
    ShootGapTimeLeft -= Time::deltaTime();
    if (ShootGapTimeLeft < 0) ShootShell();
}

void Cannon::ShootShell() {
    HazardTouch::play("cannon");
    Object* bullet = nullptr;
    for (const Ref<Object>& s : shells)
        if (s && !s->activeInHierarchy()) {
            bullet = s.get();
            break;
        }
    if (!bullet) return;  // all in flight: the countdown stays run out, so it tries again next frame
    Vec3 at = shellSpawnPos ? shellSpawnPos->transform().position() : transform().position();
    // Placed while still inactive, so it does not come on where its last flight ended.
    bullet->transform().setPosition(at);
    bullet->setActive(true);
    // Restarts from the full gap, so the time by which the countdown overran is not carried into
    // the next shot.
    ShootGapTimeLeft = ShootGapDuration;
    if (anim) anim->setTrigger(fire_hash);
}

void Cannon::Freeze() { isFrozen = true; }
void Cannon::Unfreeze() { isFrozen = false; }

GEMHOP_COMPONENT(Cannon, MovableWorldObject) {
    t.field("cannonNo", &Cannon::cannonNo);
    t.field("spriteRend", &Cannon::spriteRend);
    t.field("normalSprite", &Cannon::normalSprite);
    t.field("iceSprite", &Cannon::iceSprite);
    t.field("isFrozen", &Cannon::isFrozen);
    t.field("shellCount", &Cannon::shellCount);
    t.field("shell", &Cannon::shell);
    t.field("shells", &Cannon::shells);
    t.field("shellSpawnPos", &Cannon::shellSpawnPos);
    t.field("ShootGapDuration", &Cannon::ShootGapDuration);
    t.field("ShootGapTimeLeft", &Cannon::ShootGapTimeLeft);
    t.field("stopped", &Cannon::stopped);
    t.field("stopPosition", &Cannon::stopPosition);
    t.field("mainCam", &Cannon::mainCam);
    t.operation("ShootShell", &Cannon::ShootShell);
    t.operation("Freeze", &Cannon::Freeze);
    t.operation("Unfreeze", &Cannon::Unfreeze);
}

}  // namespace gemhop
