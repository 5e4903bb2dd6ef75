/*
 * Runs the level map: it opens the view that fits the stored progress, marks the level to play
 * next, slides between worlds and leaves for a level or the main menu. Leaving takes two steps: a
 * press only plays an animation, and a separate operation then changes the scene. Level buttons
 * share levelToLoad with this component and must fill it before they call LoadLevelPressed. The
 * managers are fetched in awake, and most uses test them first, so the map also works without
 * them.
 */
#include "ui/LevelSelectionManager.h"

#include "ads/AdManager.h"
#include "audio/GameMusicManager.h"
#include "audio/GameSoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/DataManager.h"
#include "progress/GameManager.h"
#include "ui/ButtonClick.h"
#include "ui/Level_Button.h"
#include "ui/OtherDialogsManager.h"

#include <fmt/format.h>

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(LevelSelectionManager, Component) {
    t.field("gameManager", &LevelSelectionManager::gameManager);
    t.field("gameMusicManager", &LevelSelectionManager::gameMusicManager);
    t.field("gameSoundManager", &LevelSelectionManager::gameSoundManager);
    t.field("otherDialogsManager", &LevelSelectionManager::otherDialogsManager);
    t.field("anim", &LevelSelectionManager::anim);
    t.field("starNumber", &LevelSelectionManager::starNumber);
    t.field("currentMarker", &LevelSelectionManager::currentMarker);
    t.field("levelToLoad", &LevelSelectionManager::levelToLoad);
    t.operation("GreenToIce", &LevelSelectionManager::GreenToIce);
    t.operation("IceToGreen", &LevelSelectionManager::IceToGreen);
    t.operation("IceToDesert", &LevelSelectionManager::IceToDesert);
    t.operation("DesertToIce", &LevelSelectionManager::DesertToIce);
    t.operation("DesertToWorld4", &LevelSelectionManager::DesertToWorld4);
    t.operation("World4ToDesert", &LevelSelectionManager::World4ToDesert);
    t.operation("World4To5", &LevelSelectionManager::World4To5);
    t.operation("World5to4", &LevelSelectionManager::World5to4);
    t.operation("ToMainMenUPressed", &LevelSelectionManager::ToMainMenUPressed);
    t.operation("LoadMainMenu", &LevelSelectionManager::LoadMainMenu);
    t.operation("LoadLevelPressed", &LevelSelectionManager::LoadLevelPressed);
    t.operation("LoadLevel", &LevelSelectionManager::LoadLevel);
    t.operation("ViewAdPressed", &LevelSelectionManager::ViewAdPressed);
    t.operation("SkinButtonPressed", &LevelSelectionManager::SkinButtonPressed);
}

void LevelSelectionManager::awake() {
    gameManager = GameManager::instance;
    gameMusicManager = GameMusicManager::instance;
    gameSoundManager = GameSoundManager::instance;
    anim = getComponent<Animator>();
    // The dialogs are found by object name, so renaming that object leaves this reference empty;
    // the Back key and the skins button then open or close nothing.
    if (Object* o = object().scene().find("OtherDialogsManager")) otherDialogsManager = o->getComponent<OtherDialogsManager>();
    int total = gameManager ? gameManager->StartTotal() : 0;
    // Three stars can be earned per level: 12 stars with a levelCount of 100 would read "12/300".
    if (starNumber) starNumber->setText(fmt::format("{}/{}", total, 3 * GameManager::levelCount));
}

// Each world covers twenty levels and the upper bound belongs to the lower world: 20 opens the
// green world, 21 the ice world. From 61 on the map enters through the same slide states that the
// arrows play, so 75 gives the slide from the desert to world 4 and 81 the slide from 4 to 5.
const char* LevelSelectionManager::entryStateFor(int levelsUnlocked) {
    if (levelsUnlocked <= 20) return "LevelSelection_ViewGreenWorld";
    if (levelsUnlocked <= 40) return "LevelSelection_ViewIceWorld";
    if (levelsUnlocked <= 60) return "LevelSelection_ViewDesert";
    if (levelsUnlocked <= 80) return "LevelSelection_DesertToWorld4";
    return "LevelSelection_4to5";
}

void LevelSelectionManager::start() {
    // Without a game manager one level counts as open, the same fallback that Level_Button uses,
    // so the view and the locks agree.
    if (anim) anim->play(entryStateFor(gameManager ? gameManager->levelsUnlocked : 1));
    if (GameMusicManager* music = gameMusicManager.get()) music->ContinueMenuTheme();
    // Level_Button settles unlocked and available in its awake, so the search belongs here and not
    // in this component's awake, where some buttons might still hold their defaults.
    markCurrentLevel();
}

void LevelSelectionManager::markCurrentLevel() {
    Level_Button* current = nullptr;
    // Takes the highest level_no among the buttons that are both open and startable, whatever
    // order the scene returns them in. With levels 1 to 7 open but no scene for 6 and 7, level 5
    // is chosen.
    for (Level_Button* b : object().scene().findObjectsOfType<Level_Button>())
        if (b->unlocked && b->available && (!current || b->level_no > current->level_no)) current = b;
    // With no playable level the marker is hidden, as it would otherwise stay wherever the scene
    // placed it; the focus is left alone.
    if (!current) {
        if (currentMarker) currentMarker->setActive(false);
        return;
    }
    if (auto* nav = getComponent<FocusNavigator>()) nav->setFocus(current->myButton.get());
    if (Object* marker = currentMarker.get()) {
        // The marker becomes a child of the button's object, so it moves with that button when the
        // worlds slide.
        marker->setParent(&current->object(), false);
        marker->setActive(true);
    }
}

void LevelSelectionManager::update() {
    if (!object().scene().engine().input().backPressed()) return;
    // Back closes a dialog of the screen at most; it never leaves the map.
    if (OtherDialogsManager* dialogs = otherDialogsManager.get()) dialogs->closeTopDialog();
}

// Common path of the arrows and the main menu button: the click sounds even if there is no
// animator to play the state.
void LevelSelectionManager::slide(std::string_view state) {
    ButtonClick::Play();
    if (anim) anim->play(state);
}

void LevelSelectionManager::GreenToIce() { slide("LevelSelection_GreenToIce"); }
void LevelSelectionManager::IceToGreen() { slide("LevelSelection_IceToGreen"); }
void LevelSelectionManager::IceToDesert() { slide("LevelSelection_IceToDesert"); }
void LevelSelectionManager::DesertToIce() { slide("LevelSelection_DesertToIce"); }
void LevelSelectionManager::DesertToWorld4() { slide("LevelSelection_DesertToWorld4"); }
void LevelSelectionManager::World4ToDesert() { slide("LevelSelection_World4ToDesert"); }
void LevelSelectionManager::World4To5() { slide("LevelSelection_4to5"); }
void LevelSelectionManager::World5to4() { slide("LevelSelection_5to4"); }

// Only the animation starts here; the scene changes when LoadMainMenu is called.
void LevelSelectionManager::ToMainMenUPressed() { slide("LevelSelection_ToMainMenuPressed"); }

void LevelSelectionManager::LoadMainMenu() { object().scene().engine().scenes().load("0A"); }

// Plays no click of its own, because Level_Button::ButtonPressed has already played it. The level
// is not loaded until LoadLevel runs, so levelToLoad must keep its value through the animation.
void LevelSelectionManager::LoadLevelPressed() {
    if (GameMusicManager* music = gameMusicManager.get()) music->state = 2;  // fades the theme out
    if (anim) anim->play("LevelSelection_LoadLevelPressed");
}

void LevelSelectionManager::LoadLevel() {
    // Done before the scene is checked, so the value is reset even when the map is loaded again
    // instead of a level.
    DataManager::SetRewardBoxHiddenShow(0);
    auto& scenes = object().scene().engine().scenes();
    // The empty name is tested first, so the scene list is asked only about a real name.
    if (levelToLoad.empty() || !scenes.exists(levelToLoad)) {
        // Nothing to go to: the map starts again rather than staying behind its fade.
        Log::warning("LevelSelectionManager: there is no level scene '{}'; staying on the level map", levelToLoad);
        scenes.load("0B");
        return;
    }
    scenes.load(levelToLoad);
}

void LevelSelectionManager::ViewAdPressed() {
    ButtonClick::Play();
    // The instance is read at the press and not kept from awake, so an ads manager that appears
    // later is still found.
    if (AdManager::instance) AdManager::instance->ShowRewardedVideoBonusGem();
}

void LevelSelectionManager::SkinButtonPressed() {
    ButtonClick::Play();
    if (OtherDialogsManager* dialogs = otherDialogsManager.get()) dialogs->SkinsPanelFadeIn();
}

}  // namespace gemhop
