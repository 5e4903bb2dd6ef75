/*
 * Reacts to the character's head entering the trigger under a brick: a super character smashes the
 * brick, any other bumps it. The component sits on the child, but the collider, sprite and
 * Animator it drives belong to the parent, found once in awake. onEnable puts the parent into its
 * still state, and onTriggerEnter sets the Animator flags that start the bump or the shattering.
 */
#include "world/BreakableBlock.h"

#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"
#include "player/PlayerController.h"
#include "world/KnockProtection.h"
#include "world/WorldLinks.h"

#include <array>

namespace gemhop {

using namespace platform;

namespace {
constexpr float kBumpedFallSpeed = -0.1f;
// The order is that of the `world` values, which index this array directly.
constexpr std::array<const char*, 5> kStillStates{"breakable_green_still", "breakable_desert_still",
                                                   "breakable_castle_still", "breakable_ice_still",
                                                   "breakable_underground_still"};
}  // namespace

BreakableBlock::BreakableBlock()
    : isBreak_hash(Animator::stringToHash("isBreak")), isJump_hash(Animator::stringToHash("isJump")) {}

// Gives nullptr for a look outside the table, so 4 finds the underground state while -1 and 5 find
// none. onEnable then plays no state.
const char* BreakableBlock::stillStateFor(int look) {
    return look >= 0 && look < static_cast<int>(kStillStates.size()) ? kStillStates[static_cast<size_t>(look)] : nullptr;
}

void BreakableBlock::awake() {
    levelMan = WorldLinks::level(*this);
    player = WorldLinks::player(*this, levelMan.get());
    if (Object* visual = object().parent()) {
        parentAnim = visual->getComponent<Animator>();
        boxCol = visual->getComponent<BoxCollider>();
        spriteRend = visual->getComponent<SpriteRenderer>();
    }
    if (!boxCol) Log::error("BreakableBlock on '{}': its parent has no solid BoxCollider", object().path());
}

// The speed is set back to 1 because Freeze may have left it at 0, which would hold the still
// state and any later bump.
void BreakableBlock::onEnable() {
    if (parentAnim) {
        parentAnim->speed = 1;
        if (const char* still = stillStateFor(world)) parentAnim->play(still);
    }
    if (boxCol) boxCol->setEnabled(true);
}

void BreakableBlock::onTriggerEnter(const Contact& contact) {
    static const std::string kPlayerTag = "Player";
    if (!contact.compareTag(kPlayerTag)) return;
    PlayerController* p = WorldLinks::playerOf(contact, player.get());
    // The player is tested first because tryKnock takes a reference. A refused knock leaves both
    // the brick and the character's speed unchanged.
    if (!p || !KnockProtection::tryKnock(*p)) return;

    p->playerVelocity.y = kBumpedFallSpeed;  // the rise ends; the character starts down
    if (p->playerState == PlayerController::PlayerStates::Super) {
        if (boxCol) boxCol->setEnabled(false);
        if (spriteRend) spriteRend->setEnabled(false);
        if (parentAnim) parentAnim->setBool(isBreak_hash, true);
        WorldLinks::playSound("brickSmashed");
        if (LevelManager* level = levelMan.get()) level->IncreaseScore(ScoreValue);
        // Only the trigger child is switched off. The parent stays active with its sprite hidden,
        // since its Animator still has the shattering to play.
        object().setActive(false);
    } else {
        if (parentAnim) parentAnim->setBool(isJump_hash, true);
        WorldLinks::playSound("brickBumped");
    }
}

void BreakableBlock::Freeze() {
    if (parentAnim) parentAnim->speed = 0;
    if (boxCol) boxCol->setEnabled(false);
}

void BreakableBlock::Unfreeze() {
    if (parentAnim) parentAnim->speed = 1;
    if (boxCol) boxCol->setEnabled(true);
}

GEMHOP_COMPONENT(BreakableBlock, MovableWorldObject) {
    t.field("world", &BreakableBlock::world);
    t.field("ScoreValue", &BreakableBlock::ScoreValue);
    t.field("player", &BreakableBlock::player);
    t.field("parentAnim", &BreakableBlock::parentAnim);
    t.field("levelMan", &BreakableBlock::levelMan);
    t.field("boxCol", &BreakableBlock::boxCol);
    t.field("spriteRend", &BreakableBlock::spriteRend);
}

}  // namespace gemhop
