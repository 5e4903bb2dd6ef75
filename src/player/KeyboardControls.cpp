/*
 * Compares the held state of four actions with the state kept from the frame before and sends each
 * change to the level run as a press or release. awake finds the level run and the character,
 * update sends the changes and then stores the new state, and onDisable lets go of held movement
 * and jump and clears the state.
 */
#include "player/KeyboardControls.h"

#include "level/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "player/PlayerController.h"

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(KeyboardControls, Component) {}

void KeyboardControls::awake() {
    Scene& scene = object().scene();
    if (Object* o = scene.find("LevelManager")) levelManager = o->getComponent<LevelManager>();
    if (!levelManager) levelManager = scene.findObjectOfType<LevelManager>(true);
    // A character on this same object comes first; the wider search runs only when there is none.
    player = getComponent<PlayerController>();
    if (!player) player = scene.findObjectOfType<PlayerController>(true);
}

bool KeyboardControls::leftHeld() const { return object().scene().engine().input().actionHeld(Action::Left); }
bool KeyboardControls::rightHeld() const { return object().scene().engine().input().actionHeld(Action::Right); }
bool KeyboardControls::jumpHeld() const { return object().scene().engine().input().actionHeld(Action::Jump); }
bool KeyboardControls::fireHeld() const { return object().scene().engine().input().actionHeld(Action::Fire); }

void KeyboardControls::update() {
    bool left = leftHeld(), right = rightHeld(), jump = jumpHeld(), fire = fireHeld();
    LevelManager* lm = levelManager.get();
    // With no character found the calls still go out; only one with isTest set holds them back.
    if (lm && !(player && player->isTest)) {
        // A press sets its direction; left wins when both come in the same frame. When one
        // of two held directions is let go, the other one takes over again.
        if (right && !wasRight_) lm->SetPlayerIsMoveRight();
        if (left && !wasLeft_) lm->SetPlayerIsMoveLeft();
        if (!right && wasRight_) {
            lm->SetPlayerNotMoveRight();
            if (left) lm->SetPlayerIsMoveLeft();
        }
        if (!left && wasLeft_) {
            lm->SetPlayerNotMoveLeft();
            if (right) lm->SetPlayerIsMoveRight();
        }
        if (jump && !wasJump_) lm->SetPlayerJumpButtonDown();
        if (!jump && wasJump_) lm->SetPlayerJumpButtonUp();
        if (fire && !wasFire_) lm->SetPlayerShootButtonDown();
        if (!fire && wasFire_) lm->SetPlayerShootButtonUp();
    }
    // Stored even when nothing was sent, so a key held while isTest is on does not turn into a
    // fresh press when it goes off.
    wasLeft_ = left;
    wasRight_ = right;
    wasJump_ = jump;
    wasFire_ = fire;
}

// Keys still held when the controls go away count as released.
void KeyboardControls::onDisable() {
    LevelManager* lm = levelManager.get();
    if (lm && !(player && player->isTest)) {
        if (wasRight_) lm->SetPlayerNotMoveRight();
        if (wasLeft_) lm->SetPlayerNotMoveLeft();
        if (wasJump_) lm->SetPlayerJumpButtonUp();
    }
    // With the state cleared, a key still down when updates resume counts as a new press.
    wasLeft_ = wasRight_ = wasJump_ = wasFire_ = false;
}

}  // namespace gemhop
