// PlayerController: growing, shrinking, getting hurt, the star, dying, respawning, winning and skins.
#include "player/PlayerController.h"

#include "audio/GameSoundManager.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/services/Log.h"
#include "player/PlayerConstants.h"
#include "progress/GameManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gemhop {

using namespace platform;
using namespace player_detail;
using GameStates = LevelManager::GameStates;

// Power states and damage ----------------------------------------------------------------

void PlayerController::UpgradeToSuper() {
    // The change is only begun here. DetectTransition counts TransitTimeLeft down, then settles
    // playerState on Super, swaps the collider and undoes the freeze and the stopped clock.
    // Setting playerState to Normal2Super at once also makes GotHit harmless until then.
    LevelManager* lm = level();
    if (lm) lm->GameSecLeftRunning = false;
    isTransitionFrozen = true;
    playerState = PlayerStates::Normal2Super;
    setParam(isTransitingSuper_hash, true);
    TransitTimeLeft = TransitDuration;
    if (lm) lm->FreezeAllObjectsTransition();
    if (gameManager) gameManager->PlayerToSuper();
    if (lm && lm->gemInShootObject) lm->gemInShootObject->setActive(false);  // shots are free while super
}

// Mirror of UpgradeToSuper, with protection added: the blinking layer and HurtInvincibleTimeLeft
// start together, and DetectHurtInvincibility takes both away. The form change has its own timer,
// TransitTimeLeft, so neither ending waits for the other.
void PlayerController::Degrade() {
    LevelManager* lm = level();
    if (lm) lm->GameSecLeftRunning = false;
    isTransitionFrozen = true;
    playerState = PlayerStates::Super2Normal;
    setParam(isTransitingNormal_hash, true);
    TransitTimeLeft = TransitDuration;
    if (lm) lm->FreezeAllObjectsTransition();
    object().setLayer(kLayerBlinking);
    setParam(isBlinking_hash, true, true);
    HurtInvincibleTimeLeft = HurtInvincibleDuration;
    if (gameManager) gameManager->PlayerToNormal();
    if (lm && lm->gemInShootObject) lm->gemInShootObject->setActive(true);
}

// Decides by form alone and reads neither isInvincible nor HurtInvincibleTimeLeft, so a caller
// that wants those to protect the character must check them first. Two hits in one frame cost a
// super character one form: the first leaves playerState at Super2Normal, and the second falls
// into default.
void PlayerController::GotHit() {
    switch (playerState) {
        case PlayerStates::Normal:
            Starts_Dying();
            break;
        case PlayerStates::Super:
            Degrade();
            if (gameSoundManager) gameSoundManager->Play("TransitDown");
            break;
        default:
            break;  // no harm while the form changes
    }
}

// Has to be called every frame while a form changes. With 0.01 s left and a frame of 0.016 s the
// timer drops to -0.006, and the change is completed in that same call.
void PlayerController::DetectTransition() {
    if (TransitTimeLeft > 0) TransitTimeLeft -= Time::deltaTime();
    if (TransitTimeLeft > 0) return;
    if (playerState == PlayerStates::Super2Normal) {
        playerState = PlayerStates::Normal;
        setParam(isTransitingNormal_hash, false);
    } else if (playerState == PlayerStates::Normal2Super) {
        playerState = PlayerStates::Super;
        setParam(isTransitingSuper_hash, false);
    } else {
        // In a resting form the timer is also spent, so this return keeps the unfreezing and the
        // clock restart below from running again on every call.
        return;
    }
    // Both directions share this ending. playerState already holds the resting form when the
    // collider is refitted, and the collider is done before anything is released to move.
    applyFormCollider();
    isTransitionFrozen = false;
    if (LevelManager* lm = level()) {
        lm->UnfreezeAllObjectsTransition();
        lm->GameSecLeftRunning = true;
    }
}

// The early return makes the ending run once per countdown: the call that takes the timer to zero
// or below clears the blinking, and later calls stop at the first line.
void PlayerController::DetectHurtInvincibility() {
    if (HurtInvincibleTimeLeft <= 0) return;
    HurtInvincibleTimeLeft -= Time::deltaTime();
    if (HurtInvincibleTimeLeft <= 0) {
        setParam(isBlinking_hash, false, true);
        // Starts_Dying moves the layers to kLayerDead without clearing this timer, so it can run
        // out during a death. Restoring from kLayerBlinking alone keeps a dead character from
        // becoming touchable again.
        if (object().layer() == kLayerBlinking) object().setLayer(kLayerPlayer);
    }
}

// A further star sets the time back to the full kInvincibleDuration; it does not add to what is
// left.
void PlayerController::SetInvincible() {
    isInvincible = true;
    setParam(isInvincible_hash, true);
    InvincibleTimeLeft = kInvincibleDuration;
}

void PlayerController::DetectInvincibility() {
    if (InvincibleTimeLeft > 0) {
        InvincibleTimeLeft -= Time::deltaTime();
        if (InvincibleTimeLeft <= 0) {
            isInvincible = false;
            isInvincibleEnding = false;
            // The flags are cleared before the collider is toggled, so that contacts reported anew
            // find the star already over.
            bounceBodyCollider();
            setParam(isInvincible_hash, false);
            setParam(isInvincibleEnding_hash, false);
        }
    }
    // The test of isInvincible is needed because the time is below the warning limit after the
    // star has ended as well, and because Starts_Dying and Won clear the flag but leave the time
    // running. isInvincibleEnding makes the warning start once.
    if (InvincibleTimeLeft < kInvincibleWarning && isInvincible && !isInvincibleEnding) {
        isInvincibleEnding = true;
        setParam(isInvincibleEnding_hash, true);
    }
}

// Off and on again: enemies that already overlap the character are reported anew and
// can hurt it now that the star is gone. A collider switched off (the flag) stays off.
void PlayerController::bounceBodyCollider() {
    if (!boxCol || !boxCol->enabled()) return;
    boxCol->setEnabled(false);
    boxCol->setEnabled(true);
}

// Takes effect whatever the form or protection; GotHit and Player_Killer both end up here. From
// here deathHop carries the motion, and RespawnJake is the way back into play.
void PlayerController::Starts_Dying() {
    if (isDying) return;  // a second hit in the same moment does not start a second death
    LevelManager* lm = level();
    if (gameSoundManager) {
        // Stop goes first, so that it cannot cut off the death sound started next.
        gameSoundManager->Stop();
        gameSoundManager->Play("playerDies");
    }
    isDying = true;
    if (lm) {
        lm->GameSecLeftRunning = false;
        // Leaving InGame also makes ShootButtonDown refuse further throws.
        lm->gameState = GameStates::Dying;
    }
    isInvincible = false;
    isInvincibleEnding = false;
    setParam(isInvincible_hash, false);
    setParam(isInvincibleEnding_hash, false);
    setParam(isBlinking_hash, false, true);
    setParam(isDying_hash, true);
    if (lm) lm->GameOver();
    setLayers(kLayerDead, kLayerDead, kLayerDead);
    DieFreezeTimeLeft = DieFreezeDuration;
}

// Runs in two phases: standing still until DieFreezeTimeLeft is spent, then a jump with gravity
// applied to the transform directly. As the motion block comes first, the hop starts moving on the
// call after the one that sets its velocity.
void PlayerController::deathHop() {
    float dt = Time::deltaTime();
    if (isDieFalling) {
        playerVelocity.y += DieGravity * dt;
        myTransform->translate(Vec3(playerVelocity * dt));
    }
    if (DieFreezeTimeLeft > 0) {
        DieFreezeTimeLeft -= dt;
        // A character respawned during the pause is no longer dying, so the remaining time runs
        // out without launching a hop.
        if (DieFreezeTimeLeft <= 0 && isDying) {
            isDieFalling = true;
            playerVelocity = {0, DieJumpVelocity};
        }
    }
}

// playerState is not touched here, so SetPlayerSkin picks the resting animation for whatever form
// is set at this moment.
void PlayerController::RespawnJake() {
    LevelManager* lm = level();
    isDying = false;
    if (lm) {
        lm->GameSecLeftRunning = true;
        lm->gameState = GameStates::InGame;
    }
    setParam(isBlinking_hash, true, true);
    setParam(isDying_hash, false);
    // The blinking layer is temporary: HurtInvincibleTimeLeft, set at the end, lets
    // DetectHurtInvincibility put the player layer back. Without that timer the character would
    // stay in the blinking layer.
    setLayers(kLayerBlinking, kLayerStompBox, kLayerPlayer);
    isMoveLeft = false;
    isMoveRight = false;
    myTransform->setPosition(savePoinPlayer + Vec3{0, 0.5f, 0});
    // A later death in this level stands still before its hop, as the first one did.
    isDieFalling = false;
    SetPlayerSkin();
    setParam(isBlinking_hash, true, true);
    HurtInvincibleTimeLeft = HurtInvincibleDuration;
}

// InvincibleTimeLeft is left running, so a star may still expire after the win; bounceBodyCollider
// checks for a disabled collider and therefore does not switch the body on again.
void PlayerController::Won() {
    isWonFrozen = true;
    if (boxColStompBox) boxColStompBox->setEnabled(false);
    if (boxCol) boxCol->setEnabled(false);
    if (anim) anim->setFloat(walkSpeed_hash, 0);
    isInvincible = false;
    isInvincibleEnding = false;
    setParam(isInvincible_hash, false);
    setParam(isInvincibleEnding_hash, false);
    setParam(isFading_hash, true, true);
}

// The range is checked before the cast to size_t, since -1 would become a huge index. An index
// outside kSkinStates gives nullptr, which the caller must handle.
const char* PlayerController::restingStateFor(int skin, bool super) {
    if (skin < 0 || skin >= static_cast<int>(kSkinStates.size())) return nullptr;
    return super ? kSkinStates[static_cast<size_t>(skin)].super : kSkinStates[static_cast<size_t>(skin)].normal;
}

// Anything but Super counts as normal, including both changing states. Without a GameManager skin
// 0 is used; for an unknown skin a warning is logged and the current animation goes on.
void PlayerController::SetPlayerSkin() {
    int skin = gameManager ? gameManager->skinSelected : 0;
    const char* state = restingStateFor(skin, playerState == PlayerStates::Super);
    if (!state) {
        Log::warning("PlayerController: no skin {}", skin);
        return;
    }
    if (anim) anim->play(state);
}

}  // namespace gemhop
