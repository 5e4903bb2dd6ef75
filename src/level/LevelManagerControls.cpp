// LevelManager: the sound switch, the dialog entry points, links and the on-screen controls.
#include "ads/AdManager.h"
#include "level/LevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "player/PlayerController.h"
#include "progress/GameManager.h"
#include "ui/OtherDialogsManager.h"
#include "ui/SoundSwitch.h"

namespace gemhop {

using namespace platform;

// Stays silent without a game manager, with sound switched off or without an audio source, so
// callers need no checks of their own.
void LevelManager::clickSound() {
    if (gameManager && gameManager->IsSoundEnabled && audioSource) audioSource->play();
}

// A level running without a game manager is shown as having its sound on.
void LevelManager::applySoundSwitch() {
    bool on = gameManager ? gameManager->IsSoundEnabled : true;
    SoundSwitch::Apply(on, soundButton.get(), unMutedSprite.get(), mutedSprite.get());
}

// The setting changes before the button is redrawn, because applySoundSwitch reads IsSoundEnabled
// and would otherwise show the old value.
void LevelManager::SetSound() {
    if (gameManager) gameManager->TurnSound();
    applySoundSwitch();
}

void LevelManager::AddOnWithPause() {
    openAddOnDialog();
    PauseGame();
}

void LevelManager::AddOnWithoutPause() {
    clickSound();
    openAddOnDialog();
}

void LevelManager::openAddOnDialog() {
    // The layer's object is activated first, so the dialog is no longer switched off there when it
    // is refreshed and faded in.
    if (otherDialogManagerObject) otherDialogManagerObject->setActive(true);
    if (auto* d = otherDialogsManager.get()) {
        d->UpdateAddOnDisplay();
        d->AddOnPanelFadeIn();
    }
}

void LevelManager::SkinButtonPressed() {
    clickSound();
    if (auto* d = otherDialogsManager.get()) d->SkinsPanelFadeIn();
}

void LevelManager::ViewAdPressed() {
    clickSound();
    if (AdManager::instance) AdManager::instance->ShowRewardedVideoBonusGem();
}

void LevelManager::OpenLink(const std::string& url) {
    clickSound();
    UrlOpener::open(url);
}

void LevelManager::ShowBanner() {
    if (AdManager::instance) AdManager::instance->ShowBanner();
}

// The on-screen controls ----------------------------------------------------------------

void LevelManager::SetPlayerIsMoveLeft() {
    // Pressing one direction clears the other, while releasing clears only its own flag. When a
    // finger slides from left to right and the left release arrives last, isMoveRight therefore
    // stays set.
    if (!player) return;
    player->isMoveLeft = true;
    player->isMoveRight = false;
}

void LevelManager::SetPlayerIsMoveRight() {
    if (!player) return;
    player->isMoveRight = true;
    player->isMoveLeft = false;
}

void LevelManager::SetPlayerNotMoveLeft() {
    if (player) player->isMoveLeft = false;
}

void LevelManager::SetPlayerNotMoveRight() {
    if (player) player->isMoveRight = false;
}

void LevelManager::SetPlayerJumpButtonDown() {
    if (player) player->JumpButtonDown();
}

void LevelManager::SetPlayerJumpButtonUp() {
    if (!player) return;
    // Letting go early shortens a jump: at an upward speed of 10, a modifier of 0.5 would leave 5.
    // A falling character is left alone, since scaling a negative speed would change the fall, and
    // so is one in water.
    if (player->playerVelocity.y > 0 && !player->isInWater) player->playerVelocity.y *= player->earlyJumpEndModifier;
    player->JumpButtonPressed = false;
}

void LevelManager::SetPlayerShootButtonDown() {
    if (!player || !gameManager) return;
    if (gameManager->superPlayer) {
        player->ShootButtonDown();  // fireballs are free
        return;
    }
    // The order matters: without a gem the character is not asked to shoot at all, and a press
    // that ShootButtonDown turns down returns before the popup and the payment.
    if (storedGems() <= 0 || !player->ShootButtonDown()) return;
    if (gemEarnedCanvas) {
        Vec3 at = player->transform().position() + Vec3{-0.5f, 1.5f, 0};
        if (Object* popup = scene().instantiate(*gemEarnedCanvas.get(), at, 0)) {
            // Hung on the camera so that the popup moves with the view and not with the character.
            if (mainCam) popup->setParent(&mainCam->object());
            popup->setActive(true);
        }
    }
    gameManager->ReduceGem(1);
    GemUpdate();
}

void LevelManager::SetPlayerShootButtonUp() {}

}  // namespace gemhop
