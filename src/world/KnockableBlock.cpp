/*
 * Keeps the Animator found in awake and clears its isJump flag when SetIsJumpBool is called.
 * Contact with the left shredder goes through DestroyIt, as does a call by the registered
 * operation name.
 */
#include "world/KnockableBlock.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"

namespace gemhop {

using namespace platform;

KnockableBlock::KnockableBlock() : isJump_hash(Animator::stringToHash("isJump")) {}

void KnockableBlock::awake() { anim = getComponent<Animator>(); }

void KnockableBlock::onTriggerEnter(const Contact& contact) {
    static const std::string kLeftShredderTag = "Left_Shredder";
    if (contact.compareTag(kLeftShredderTag)) DestroyIt();
}

void KnockableBlock::SetIsJumpBool() {
    if (anim) anim->setBool(isJump_hash, false);
}

void KnockableBlock::DestroyIt() {
    // A block with no parent falls back to switching off its own object.
    if (Object* parent = object().parent()) parent->setActive(false);
    else object().setActive(false);
}

GEMHOP_COMPONENT(KnockableBlock, platform::Component) {
    t.operation("SetIsJumpBool", &KnockableBlock::SetIsJumpBool);
    t.operation("DestroyIt", &KnockableBlock::DestroyIt);
}

}  // namespace gemhop
