/*
 * Handles touches and fades the plant out once it is killed. A fireball or a star touch leads to
 * GotHit, which scores, ends further contacts and sets isFading; from then on update lowers the
 * opacity until the object goes off. Until then update has nothing to do, as the Animator alone
 * moves the plant.
 */
#include "enemies/TubeTrap.h"

#include "audio/GameSoundManager.h"
#include "enemies/HazardTouch.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"

namespace gemhop {

using namespace platform;

namespace {
constexpr float kFadeStart = 0.8f;
}

void TubeTrap::awake() {
    Scene& scene = object().scene();
    levelManager = scene.findOneOfType<LevelManager>(true);
    anim = getComponent<Animator>();
    boxCol = getComponent<BoxCollider>();
    spriteRend = getComponent<SpriteRenderer>();
    player = scene.findOneOfType<PlayerController>(true);
    gameSoundManager = GameSoundManager::instance;
}

// A plant switched off while frozen comes back moving.
void TubeTrap::onEnable() { Unfreeze(); }

void TubeTrap::onTriggerEnter(const Contact& contact) {
    if (PlayerController* p = HazardTouch::player(contact)) {
        // The star is tested first, so such a touch kills the plant and never reaches hurt.
        if (p->isInvincible) GotHit();
        else HazardTouch::hurt(*p, HazardTouch::Grace::Respected);
    } else if (contact.compareTag(HazardTouch::kLeftShredderTag)) {
        // The whole pipe group goes.
        Object* stem = object().parent();
        // Climbs two levels to the group; with fewer parents it switches off the topmost one it
        // found, or itself.
        Object* group = stem ? stem->parent() : nullptr;
        (group ? group : stem ? stem : &object())->setActive(false);
    }
}

void TubeTrap::GotHit() {
    // A fireball and a star touch in one step would otherwise score it twice: its
    // collider going off ends its contacts only from the next step.
    if (isFading) return;
    HazardTouch::play("bulletExplodes");
    if (LevelManager* level = levelManager.get()) level->IncreaseScore(ScoreValue, transform().position());
    if (boxCol) boxCol->setEnabled(false);
    isFading = true;
    FadeLeft = kFadeStart;
    if (anim) anim->speed = 0;  // it stops where it is
}

void TubeTrap::update() {
    // A freeze halts the fade at its present opacity, and Unfreeze lets it go on from there.
    if (!isFading || frozen) return;
    FadeLeft -= FadeRate;  // a fixed step a frame, as a flattened monster fades
    if (spriteRend) {
        color = spriteRend->color;
        color.a = FadeLeft;
        spriteRend->color = color;
    }
    // Ends when less than one step is left, so the opacity never drops below zero: with a FadeRate
    // of 0.3 it goes 0.8, 0.5, 0.2 and is switched off in that second frame.
    if (FadeRate > FadeLeft) {
        object().setActive(false);
        isFading = false;
    }
}

void TubeTrap::Freeze() {
    if (anim) anim->speed = 0;
    frozen = true;
}

void TubeTrap::Unfreeze() {
    if (anim) anim->speed = 1;
    frozen = false;
}

GEMHOP_COMPONENT(TubeTrap, MovableWorldObject) {
    t.field("boxCol", &TubeTrap::boxCol);
    t.field("spriteRend", &TubeTrap::spriteRend);
    t.field("anim", &TubeTrap::anim);
    t.field("levelManager", &TubeTrap::levelManager);
    t.field("isFading", &TubeTrap::isFading);
    t.field("FadeRate", &TubeTrap::FadeRate);
    t.field("FadeLeft", &TubeTrap::FadeLeft);
    t.field("ScoreValue", &TubeTrap::ScoreValue);
    t.field("frozen", &TubeTrap::frozen);
    t.field("player", &TubeTrap::player);
    t.operation("GotHit", &TubeTrap::GotHit);
    t.operation("Freeze", &TubeTrap::Freeze);
    t.operation("Unfreeze", &TubeTrap::Unfreeze);
}

}  // namespace gemhop
