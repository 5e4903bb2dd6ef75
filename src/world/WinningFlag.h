#pragma once
// The flag at the end of a level. It is one object with this component and the
// flag's Animator (the cloth waving on the pole), standing where the level ends; its
// children are the pictures (pole, cloth, the shine on top) and nothing in it collides.
// `fixCameraPos` is a marker a little left of the flag.
//
// Life: every frame it compares the character's x with two lines. Past the marker the
// camera stops following for the rest of the level, so the character walks on to the
// flag inside the screen; at the flag's own x it reports the end of the level to the
// level run, once. It freezes with the world (the cloth stops), which the level run
// also does when it reports the win.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class Animator;
}

namespace gemhop {

class LevelManager;
class PlayerController;

class WinningFlag : public platform::Component {
public:
    platform::Ref<LevelManager> levelManager;
    platform::Ref<PlayerController> player;
    platform::Ref<platform::Animator> anim;
    bool reached = false;  // the end of the level has been reported
    bool frozen = false;
    platform::Ref<platform::Object> fixCameraPos;   // level data: where the camera stops
    platform::Ref<platform::Object> playerTransform;  // the character's object

    void awake() override;
    void update() override;

    void Freeze();
    void Unfreeze();
};

}  // namespace gemhop
