/*
 * Drives the main menu as a small state machine shared by the Back key and the animation events. A
 * fade method plays its animation and moves state to a waiting value, and the matching Finished
 * method moves it on, so input is ignored while the exit dialog is in motion. Play also works in
 * two steps, with the scene loaded by a separate operation. The sound button's look is derived
 * anew from the game manager at the start and after each switch.
 */
#include "ui/MainMenuManager.h"

#include "audio/GameMusicManager.h"
#include "audio/GameSoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/services/AppServices.h"
#include "platform/services/Platform.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "progress/GameManager.h"
#include "ui/ButtonClick.h"
#include "ui/OptionsScreen.h"
#include "ui/SoundSwitch.h"

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(MainMenuManager, Component) {
    t.field("gameManager", &MainMenuManager::gameManager);
    t.field("gameMusicManager", &MainMenuManager::gameMusicManager);
    t.field("gameSoundManager", &MainMenuManager::gameSoundManager);
    t.field("anim", &MainMenuManager::anim);
    t.field("soundButton", &MainMenuManager::soundButton);
    t.field("soundOnSprite", &MainMenuManager::soundOnSprite);
    t.field("soundOffSprite", &MainMenuManager::soundOffSprite);
    t.field("state", &MainMenuManager::state);
    t.operation("PlayMenuTheme", &MainMenuManager::PlayMenuTheme);
    t.operation("SetSound", &MainMenuManager::SetSound);
    t.operation("TurnSound", &MainMenuManager::TurnSound);
    t.operation("OpenLink", &MainMenuManager::OpenLink);
    t.operation("PlayButtonPressed", &MainMenuManager::PlayButtonPressed);
    t.operation("LoadLevelSelectionScene", &MainMenuManager::LoadLevelSelectionScene);
    t.operation("ToFadeInExitDialog", &MainMenuManager::ToFadeInExitDialog);
    t.operation("FinishedFadeInExitDialog", &MainMenuManager::FinishedFadeInExitDialog);
    t.operation("YesPressed", &MainMenuManager::YesPressed);
    t.operation("ToFadeOutExitDialog", &MainMenuManager::ToFadeOutExitDialog);
    t.operation("FinishedFadeOutExitDialog", &MainMenuManager::FinishedFadeOutExitDialog);
    t.operation("RateButtonCLicked", &MainMenuManager::RateButtonCLicked);
}

void MainMenuManager::awake() {
    gameManager = GameManager::instance;
    gameMusicManager = GameMusicManager::instance;
    gameSoundManager = GameSoundManager::instance;
    anim = getComponent<Animator>();
}

void MainMenuManager::start() {
    // Back does nothing in this state; PlayMenuTheme must be called before the exit dialog can
    // open by key.
    state = 0;
    SetSound();
}

void MainMenuManager::update() {
    // A held key, not a fresh press: held down, it opens the dialog, waits for it to
    // appear, closes it, and so on, one step per finished animation.
    if (!object().scene().engine().input().backHeld() || OptionsScreen::takesBack()) return;
    // States 0, 2 and 4 match neither test, so a key held through an animation does not start it
    // again. The else lets one call take one step at most.
    if (state == 3) ToFadeOutExitDialog();
    else if (state == 1) ToFadeInExitDialog();
}

void MainMenuManager::PlayMenuTheme() {
    if (GameMusicManager* music = gameMusicManager.get()) music->ContinueMenuTheme();
    // Set even when there is no music manager, so a missing theme does not leave the menu stuck in
    // its intro state.
    state = 1;
}

void MainMenuManager::SetSound() {
    // Without a game manager the sound counts as on, and the button shows that.
    bool on = gameManager ? gameManager->IsSoundEnabled : true;
    SoundSwitch::Apply(on, soundButton.get(), soundOnSprite.get(), soundOffSprite.get());
}

void MainMenuManager::TurnSound() {
    // The setting changes first, because SetSound reads it back to choose the picture and the
    // click that follows depends on it.
    if (gameManager) gameManager->TurnSound();
    SetSound();
    ButtonClick::Play();  // audible when sound was just turned on, silent when turned off
}

void MainMenuManager::OpenLink(const std::string& url) {
    ButtonClick::Play();
    UrlOpener::open(url);
}

void MainMenuManager::PlayButtonPressed() {
    ButtonClick::Play();
    // The level map is not loaded here; that waits for LoadLevelSelectionScene.
    if (anim) anim->play("MainMenu_FadeOut");
}

void MainMenuManager::LoadLevelSelectionScene() { object().scene().engine().scenes().load("0B"); }

void MainMenuManager::ToFadeInExitDialog() {
    if (anim) anim->play("MainMenu_ExitDialogFadeIn");
    // State 2 is set in the same call that starts the fade, so the next frame with Back still held
    // finds nothing to do.
    state = 2;
}

// Until this is called the state stays 2, and Back cannot close a dialog that is still appearing.
void MainMenuManager::FinishedFadeInExitDialog() { state = 3; }

void MainMenuManager::YesPressed() {
    ButtonClick::PlayAlways();
    AppServices::quit();
}

void MainMenuManager::ToFadeOutExitDialog() {
    ButtonClick::Play();
    if (anim) anim->play("MainMenu_ExitDialogFadeOut");
    // State 4 blocks Back until FinishedFadeOutExitDialog returns the menu to idle, from where the
    // dialog can open again.
    state = 4;
}

void MainMenuManager::FinishedFadeOutExitDialog() { state = 1; }

std::string MainMenuManager::storePage() { return "market://details?id=" + Platform::packageIdentifier(); }

void MainMenuManager::RateButtonCLicked() {
    ButtonClick::PlayAlways();
    UrlOpener::open(storePage());
}

}  // namespace gemhop
