#pragma once
// The keyboard and gamepads drive the same controls as the on-screen buttons: each
// press and release goes through the level run's handlers for those buttons. The keys
// are the player's (Input::bindings); by default:
//
//   move left    Left, A, pad left          move right   Right, D, pad right
//   jump         Space, Up, pad A           fire         Z, J, pad X, pad B
//
// Back (Escape, P, pad Back or Start) is read by the level run itself. A character with `isTest`
// reads the keyboard on its own; this component then stays out of the way.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop {

class LevelManager;
class PlayerController;

class KeyboardControls : public platform::Component {
public:
    platform::Ref<LevelManager> levelManager;
    platform::Ref<PlayerController> player;

    void awake() override;
    void update() override;
    void onDisable() override;

    // Whether the keys of a control are held now (any key of its group).
    bool leftHeld() const;
    bool rightHeld() const;
    bool jumpHeld() const;
    bool fireHeld() const;

private:
    bool wasLeft_ = false, wasRight_ = false, wasJump_ = false, wasFire_ = false;
};

}  // namespace gemhop
