#pragma once
// The main menu (scene "0A"): the title with Play, the sound switch, the rate and link
// buttons, and the exit dialog that the Back key opens.
//
// Made of one component on the menu's canvas, beside the menu's animation controller,
// whose states are the screen's moves: the intro (it ends by calling PlayMenuTheme),
// "MainMenu_FadeOut" (ends in LoadLevelSelectionScene), "MainMenu_ExitDialogFadeIn" and
// "MainMenu_ExitDialogFadeOut" (end in FinishedFadeInExitDialog and
// FinishedFadeOutExitDialog). The buttons' bindings and those events call the
// operations below; nothing else does.
//
// Life: lives while "0A" is loaded. `state` runs 0 (intro) → 1 (idle) → 2 (dialog
// fading in) → 3 (dialog shown) → 4 (dialog fading out) → 1; the Back key acts only
// in 1 and 3.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

#include <string>

namespace gemhop::platform {
class Animator;
class Button;
}  // namespace gemhop::platform

namespace gemhop {

class GameManager;
class GameMusicManager;
class GameSoundManager;

class MainMenuManager : public platform::Component {
public:
    // Taken when created.
    platform::Ref<GameManager> gameManager;
    platform::Ref<GameMusicManager> gameMusicManager;
    platform::Ref<GameSoundManager> gameSoundManager;
    platform::Ref<platform::Animator> anim;

    // Set by the scene.
    platform::Ref<platform::Button> soundButton;
    platform::AssetRef<platform::Sprite> soundOnSprite, soundOffSprite;

    // 0 intro, 1 idle, 2 exit dialog fading in, 3 exit dialog shown, 4 exit dialog fading out.
    int state = 0;

    void awake() override;
    void start() override;
    void update() override;

    void PlayMenuTheme();
    void SetSound();
    void TurnSound();
    void OpenLink(const std::string& url);
    void PlayButtonPressed();
    void LoadLevelSelectionScene();
    void ToFadeInExitDialog();
    void FinishedFadeInExitDialog();
    void YesPressed();
    void ToFadeOutExitDialog();
    void FinishedFadeOutExitDialog();
    void RateButtonCLicked();

    // The store page of this app, built from its package identifier.
    static std::string storePage();
};

}  // namespace gemhop
