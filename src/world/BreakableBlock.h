#pragma once
// A brick the character knocks from below. A brick is two objects:
//
//  - the visual object: SpriteRenderer, Animator (states "breakable_<look>_still", the
//    bump on "isJump", the shattering on "isBreak" with its debris children), the solid
//    BoxCollider on the ground layer that the character's rays hit, and a KnockableBlock
//    (the end of the bump, the left shredder);
//  - its child, the trigger area under the brick where the character's head comes in
//    from below, with this component.
//
// Life: still → bumped by a normal character (back to still when the animation ends) …
// → smashed by a super one: the solid collider goes off, the sprite is hidden, the
// debris flies and this trigger switches itself off for good. Either way the character's
// rise ends (its vertical speed becomes -0.1). Play stopping freezes the animation and
// takes the solid collider out until play resumes.
#include "world/MovableWorldObject.h"

#include "platform/core/Ref.h"

namespace gemhop::platform {
class Animator;
class BoxCollider;
class SpriteRenderer;
}  // namespace gemhop::platform

namespace gemhop {

class LevelManager;
class PlayerController;

class BreakableBlock : public MovableWorldObject {
public:
    BreakableBlock();

    // Level data -------------------------------------------------------------------------
    int world = 0;  // look: 0 green, 1 desert, 2 castle, 3 ice, 4 underground
    int ScoreValue = 0;  // for smashing it

    // Found when created -----------------------------------------------------------------
    platform::Ref<PlayerController> player;
    platform::Ref<platform::Animator> parentAnim;
    platform::Ref<LevelManager> levelMan;
    platform::Ref<platform::BoxCollider> boxCol;
    platform::Ref<platform::SpriteRenderer> spriteRend;

    int isBreak_hash = 0;
    int isJump_hash = 0;

    // The still state of each look.
    static const char* stillStateFor(int world);

    void awake() override;
    void onEnable() override;
    void onTriggerEnter(const platform::Contact& contact) override;

    void Freeze() override;
    void Unfreeze() override;
};

}  // namespace gemhop
