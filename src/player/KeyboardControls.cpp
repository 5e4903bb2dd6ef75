#include "player/KeyboardControls.h"

#include "level/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "player/PlayerController.h"

#include <initializer_list>

namespace gemhop {

using namespace platform;

namespace {
bool anyHeld(const Input& in, std::initializer_list<Key> keys) {
    for (Key k : keys)
        if (in.getKey(k)) return true;
    return false;
}
}  // namespace

GEMHOP_COMPONENT(KeyboardControls, Component) {}

void KeyboardControls::awake() {
    Scene& scene = object().scene();
    if (Object* o = scene.find("LevelManager")) levelManager = o->getComponent<LevelManager>();
    if (!levelManager) levelManager = scene.findObjectOfType<LevelManager>(true);
    player = getComponent<PlayerController>();
    if (!player) player = scene.findObjectOfType<PlayerController>(true);
}

bool KeyboardControls::leftHeld() const {
    return anyHeld(object().scene().engine().input(), {Key::Left, Key::A, Key::PadLeft});
}
bool KeyboardControls::rightHeld() const {
    return anyHeld(object().scene().engine().input(), {Key::Right, Key::D, Key::PadRight});
}
bool KeyboardControls::jumpHeld() const {
    return anyHeld(object().scene().engine().input(), {Key::Space, Key::Up, Key::W, Key::PadA});
}
bool KeyboardControls::fireHeld() const {
    return anyHeld(object().scene().engine().input(), {Key::Z, Key::J, Key::PadX, Key::PadB});
}

void KeyboardControls::update() {
    bool left = leftHeld(), right = rightHeld(), jump = jumpHeld(), fire = fireHeld();
    LevelManager* lm = levelManager.get();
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
    wasLeft_ = wasRight_ = wasJump_ = wasFire_ = false;
}

}  // namespace gemhop
