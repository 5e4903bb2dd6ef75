/*
 * Decides once, in awake, how a level's button looks and whether it can be pressed, from two
 * independent questions: is the level open, and does its scene exist. The answers stay in unlocked
 * and available, which LevelSelectionManager reads to choose the level it marks. A press hands the
 * level number to that manager as a scene name and lets it start the way out of the map.
 */
#include "ui/Level_Button.h"

#include "analytics/GameAnalytics.h"
#include "audio/GameSoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameManager.h"
#include "ui/ButtonClick.h"
#include "ui/LevelSelectionManager.h"

#include <string>

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(Level_Button, Component) {
    t.field("gameManager", &Level_Button::gameManager);
    t.field("levelSelectionManager", &Level_Button::levelSelectionManager);
    t.field("gameSoundManager", &Level_Button::gameSoundManager);
    t.field("star_object", &Level_Button::star_object);
    t.field("myButton", &Level_Button::myButton);
    t.field("star_image", &Level_Button::star_image);
    t.field("button_image", &Level_Button::button_image);
    t.field("star_0", &Level_Button::star_0);
    t.field("star_1", &Level_Button::star_1);
    t.field("star_2", &Level_Button::star_2);
    t.field("star_3", &Level_Button::star_3);
    t.field("locked", &Level_Button::locked);
    t.field("locked_snow", &Level_Button::locked_snow);
    t.field("level_no", &Level_Button::level_no);
    t.field("textLevel", &Level_Button::textLevel);
    t.field("unlocked", &Level_Button::unlocked);
    t.field("available", &Level_Button::available);
    t.field("unavailableColor", &Level_Button::unavailableColor);
    t.operation("ButtonPressed", &Level_Button::ButtonPressed);
}

void Level_Button::awake() {
    gameManager = GameManager::instance;
    gameSoundManager = GameSoundManager::instance;
    levelSelectionManager = object().scene().findObjectOfType<LevelSelectionManager>(true);
    // The stars live on a child that must be named "Star"; without it the button still works but
    // shows none.
    if (Object* star = object().findChild("Star")) {
        star_object = star;
        star_image = star->getComponent<Image>();
    }
    button_image = getComponent<Image>();
    myButton = getComponent<Button>();

    // With no game manager only level 1 is open, along with any button whose level_no is lower.
    int levelsUnlocked = gameManager ? gameManager->levelsUnlocked : 1;
    // The highest open level is included: with 5 levels unlocked, button 5 is open and button 6 is
    // locked.
    if (levelsUnlocked < level_no) {
        unlocked = false;
        if (textLevel) textLevel->object().setActive(false);
        if (star_object) star_object->setActive(false);
        if (myButton) myButton->interactable = false;
        // Only levels 21 to 40 use the snow lock; 20 and 41 get the ordinary one.
        bool snow = level_no >= 21 && level_no <= 40;
        if (button_image) button_image->setSprite(snow ? locked_snow.get() : locked.get());
    } else {
        unlocked = true;
        if (textLevel) textLevel->object().setActive(true);
        if (myButton) myButton->interactable = true;
        int stars = gameManager ? gameManager->GetStarsLevel(level_no) : 0;
        // The star count is the index, so the order of these four entries matters: 2 stars pick
        // star_2.
        const AssetRef<Sprite>* starSprites[] = {&star_0, &star_1, &star_2, &star_3};
        // The range test guards the array; a count outside 0 to 3 leaves the star picture as the
        // scene set it.
        if (stars >= 0 && stars <= 3 && star_image) star_image->setSprite(starSprites[stars]->get());
    }
    // Until every level is made, one whose scene is missing cannot be started.
    available = object().scene().engine().scenes().exists(std::to_string(level_no));
    // This comes after the lock decision and can only take interactivity away, so a locked level
    // stays locked even when its scene exists.
    if (!available) {
        if (myButton) myButton->interactable = false;
        if (unlocked && button_image) button_image->color = unavailableColor;  // a lock stays as it is
    }
}

void Level_Button::ButtonPressed() {
    GameAnalytics::Instance().LogButtonCLicked("btn_level_" + std::to_string(level_no));
    ButtonClick::Play();
    if (LevelSelectionManager* manager = levelSelectionManager.get()) {
        // The target must be stored before LoadLevelPressed starts the way out, since LoadLevel
        // later reads it. Level 12 becomes "12", the same form of scene name that awake checked.
        manager->levelToLoad = std::to_string(level_no);
        manager->LoadLevelPressed();
    } else {
        // Without a manager the press is still logged and clicks, but no level is loaded.
        Log::error("Level_Button {}: the map has no LevelSelectionManager", level_no);
    }
}

}  // namespace gemhop
