/*
 * Watches the character's x against its own each frame and, on the first frame the character is
 * beyond it, sets up the whole boss fight in a single call. awake gathers the references, and
 * update looks again for a character that was not there yet. bringOnTheBoss then changes the
 * level's state, the health panel and the boss's position, testing each reference so that a
 * missing one skips just the steps that need it. The marker goes inactive last, which ends its
 * updates.
 */
#include "enemies/BossActivator.h"

#include "enemies/Boss.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/services/Log.h"
#include "player/PlayerController.h"
#include "ui/GameUIIcons.h"

namespace gemhop {

using namespace platform;

void BossActivator::awake() {
    Scene& scene = object().scene();
    player = scene.findOneOfType<PlayerController>(true);
    levelManager = scene.findOneOfType<LevelManager>(true);
    playerTransform = player ? &player->transform() : nullptr;
    mainCam = Camera::main();
    if (!boss && bossGameObject) boss = bossGameObject->getComponentInChildren<Boss>(true);
    if (!bossGameObject && boss) bossGameObject = boss->object().parent();
    if (!boss) Log::error("BossActivator on '{}': no boss to bring on", object().path());
}

void BossActivator::update() {
    if (!playerTransform) {
        player = object().scene().findOneOfType<PlayerController>(true);
        playerTransform = player ? &player->transform() : nullptr;
        if (!playerTransform) return;
    }
    // playerTransform is a plain pointer and is refreshed only while null, so this test has to
    // come before it is read below.
    if (!player) return;  // the character is gone
    if (playerTransform->position().x <= transform().position().x) return;
    bringOnTheBoss();
    object().setActive(false);
}

void BossActivator::bringOnTheBoss() {
    LevelManager* lm = levelManager.get();
    Boss* b = boss.get();
    if (lm) lm->cameraMovable = false;
    if (b) b->HPPanelActive();
    if (bossGameObject) {
        bossGameObject->setActive(true);
        bossGameObject->setParent(object().parent(), true);
    }
    if (!mainCam) mainCam = Camera::main();
    if (b && mainCam) {
        // With the view from x 10 to 30 and a half size of 1.5, the body goes to 31.5 and the
        // bounds to 11.5 and 28.5. They are set once, which is why the camera is stopped first.
        float left = mainCam->viewportToWorld({0, 0, 0}).x;
        float right = mainCam->viewportToWorld({1, 0, 0}).x;
        float h = b->bossHalfSize;
        auto moveX = [](Object& o, float x) {
            Vec3 p = o.transform().position();
            o.transform().setPosition({x, p.y, 0});
        };
        if (bossGameObject) moveX(*bossGameObject, right + h);
        if (b->leftmost) moveX(*b->leftmost, left + h);
        if (b->rightmost) moveX(*b->rightmost, right - h);
    }
    if (b && b->HPPanelAnim) b->HPPanelAnim->setBool("isFadeIn", true);
    if (lm) {
        lm->HurryUpFlashing = false;
        if (lm->HurryUpObject) lm->HurryUpObject->setActive(false);
        lm->isTimeFrozen = true;
        if (lm->iconTimeLeft) lm->iconTimeLeft->Freeze();
        lm->bossAppeared = true;
    }
}

GEMHOP_COMPONENT(BossActivator, platform::Component) {
    t.field("bossGameObject", &BossActivator::bossGameObject);
    t.field("boss", &BossActivator::boss);
    t.field("player", &BossActivator::player);
    t.field("levelManager", &BossActivator::levelManager);
    t.field("mainCam", &BossActivator::mainCam);
}

}  // namespace gemhop
