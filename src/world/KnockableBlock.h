#pragma once
// The bump of a block, on the block's visual object (the one with the sprite, the
// Animator and the solid collider the character's rays hit). Its bump animation calls
// SetIsJumpBool when it ends; when the visual object meets the camera's left shredder
// the whole block (its parent) is switched off.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class Animator;
}

namespace gemhop {

class KnockableBlock : public platform::Component {
public:
    KnockableBlock();

    int isJump_hash = 0;
    platform::Ref<platform::Animator> anim;

    void awake() override;
    void onTriggerEnter(const platform::Contact& contact) override;

    void SetIsJumpBool();  // the end of the bump animation: "isJump" false
    void DestroyIt();      // switches the block (the parent) off
};

}  // namespace gemhop
