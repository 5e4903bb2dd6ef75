/*
 * Watches the character's x to stop the camera and then end the level. awake looks up the level
 * run and the character, and without either of them update does nothing. A missing fixCameraPos
 * only leaves the camera following; the end is still reported. frozen is recorded but not asked by
 * update, so the comparison goes on while the cloth stands.
 */
#include "world/WinningFlag.h"

#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"
#include "player/PlayerController.h"

namespace gemhop {

void WinningFlag::awake() {
    platform::Scene& scene = object().scene();
    levelManager = scene.findObjectOfType<LevelManager>(true);
    player = scene.findObjectOfType<PlayerController>(true);
    if (player) playerTransform = &player->object();
    anim = getComponent<platform::Animator>();
    if (!fixCameraPos)
        platform::Log::warning("WinningFlag on '{}': no fixCameraPos; the camera follows the character to the flag",
                               object().path());
}

void WinningFlag::update() {
    if (!playerTransform || !levelManager) return;
    float playerX = playerTransform->transform().position().x;
    // With the marker at 95 and the flag at 100, x 96 stops the camera and x 100 reports the end.
    // A character that passes both in one frame gets both, the camera first.
    if (fixCameraPos && playerX > fixCameraPos->transform().position().x) levelManager->cameraMovable = false;
    if (playerX >= transform().position().x && !reached) {
        levelManager->ReachedWinningFlag();
        reached = true;
    }
}

void WinningFlag::Freeze() {
    if (anim) anim->speed = 0;
    frozen = true;
}

void WinningFlag::Unfreeze() {
    if (anim) anim->speed = 1;
    frozen = false;
}

GEMHOP_COMPONENT(WinningFlag, platform::Component) {
    t.field("fixCameraPos", &WinningFlag::fixCameraPos);
    t.field("reached", &WinningFlag::reached);
    t.field("frozen", &WinningFlag::frozen);
    t.field("levelManager", &WinningFlag::levelManager);
    t.field("player", &WinningFlag::player);
    t.field("playerTransform", &WinningFlag::playerTransform);
    t.operation("Freeze", &WinningFlag::Freeze);
    t.operation("Unfreeze", &WinningFlag::Unfreeze);
}

}  // namespace gemhop
