/*
 * Draws one skin's button from what GameManager says is owned and worn, and turns a press into
 * wearing, buying or a request for gems. ButtonPressed makes that choice and hands over to select
 * or buy, which change GameManager first and redraw afterwards, since UpdateDisplay keeps no state
 * of its own and reads everything afresh. Buying redraws this option alone, while a change of the
 * worn skin redraws each option in skinOptions.
 */
#include "ui/SkinOption.h"

#include "analytics/GameAnalytics.h"
#include "audio/GameSoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameManager.h"
#include "ui/OtherDialogsManager.h"

#include <nlohmann/json.hpp>

namespace gemhop {

using namespace platform;

std::map<std::string, int> SkinOption::dict;

GEMHOP_COMPONENT(SkinOption, Component) {
    t.field("gameManager", &SkinOption::gameManager);
    t.field("gameSoundManager", &SkinOption::gameSoundManager);
    t.field("otherDialogsManager", &SkinOption::otherDialogsManager);
    t.field("audioSource", &SkinOption::audioSource);
    t.field("skinOptions", &SkinOption::skinOptions);
    t.field("radiation", &SkinOption::radiation);
    t.field("skinNo", &SkinOption::skinNo);
    t.field("skinPrice", &SkinOption::skinPrice);
    t.field("unlocked", &SkinOption::unlocked);
    t.field("selected", &SkinOption::selected);
    t.field("priceText", &SkinOption::priceText);
    t.field("gemImage", &SkinOption::gemImage);
    t.field("lockedImage", &SkinOption::lockedImage);
    t.field("buttonImage", &SkinOption::buttonImage);
    t.operation("UpdateDisplay", &SkinOption::UpdateDisplay);
    t.operation("ButtonPressed", &SkinOption::ButtonPressed);
}

// UpdateDisplay comes last because it reads gameManager and buttonImage, both settled above it. A
// buttonImage set by the scene is kept; the component's own Image is only the fallback.
void SkinOption::awake() {
    gameManager = GameManager::instance;
    gameSoundManager = GameSoundManager::instance;
    audioSource = getComponent<AudioSource>();
    Scene& scene = object().scene();
    otherDialogsManager = scene.findObjectOfType<OtherDialogsManager>(true);
    skinOptions.clear();
    for (SkinOption* option : scene.findObjectsOfType<SkinOption>(true)) skinOptions.emplace_back(option);
    if (!buttonImage) buttonImage = getComponent<Image>();
    UpdateDisplay();
}

// Without a GameManager only skin 0 counts as owned, and a number outside 0 to 5 is never owned.
bool SkinOption::owned() const {
    const GameManager* gm = gameManager.get();
    switch (skinNo) {
        case 0: return true;
        case 1: return gm && gm->PyjamasUnlocked;
        case 2: return gm && gm->PirateUnlocked;
        case 3: return gm && gm->BearUnlocked;
        case 4: return gm && gm->GentlemanUnlocked;
        case 5: return gm && gm->NinjaUnlocked;
        default: return false;
    }
}

// For a skin not owned it stops after the price, so the button's picture stays as it was. An empty
// sprite also leaves the picture alone.
void SkinOption::UpdateDisplay() {
    bool own = owned();
    auto show = [](auto& ref, bool on) {
        if (ref) ref->object().setActive(on);
    };
    show(gemImage, !own);
    show(lockedImage, !own);
    show(priceText, !own);
    if (radiation) radiation->setActive(own);
    if (!own) {
        if (priceText) priceText->setText(std::to_string(skinPrice));
        return;
    }
    bool worn = gameManager && gameManager->skinSelected == skinNo;
    const AssetRef<Sprite>& face = worn ? selected : unlocked;
    if (buttonImage && face) buttonImage->setSprite(face.get());
}

// The price must be covered in full: at a price of 100, 99 gems open the gems panel and exactly
// 100 buy the skin. A press on the skin already worn only plays the sound.
void SkinOption::ButtonPressed() {
    if (gameManager && gameManager->IsSoundEnabled && audioSource) audioSource->play();
    GameManager* gm = gameManager.get();
    if (!gm) return;
    if (owned()) {
        if (gm->skinSelected != skinNo) select();
        return;
    }
    if (gm->gemsOwned < skinPrice) {
        if (OtherDialogsManager* dialogs = otherDialogsManager.get()) dialogs->GemsPanelFadeIn();
        return;
    }
    buy();
}

// Relies on ButtonPressed having checked gameManager. The other options are redrawn too, because
// the one worn until now must drop its worn picture.
void SkinOption::select() {
    gameManager->SelectSkin(skinNo);
    for (auto& option : skinOptions)
        if (option) option->UpdateDisplay();
    if (skinNo >= 1 && skinNo <= 3) GameAnalytics::Instance().LogButtonCLicked("btn_skin_select_" + std::to_string(skinNo));
}

// The skin number is matched to its unlock method before anything is logged or paid, so an unknown
// number returns with the gems untouched. Buying does not put the skin on; that takes a second
// press.
void SkinOption::buy() {
    GameManager& gm = *gameManager;
    void (GameManager::*unlock)() = nullptr;
    switch (skinNo) {
        case 1: unlock = &GameManager::unlockPyjamas; break;
        case 2: unlock = &GameManager::unlockPirate; break;
        case 3: unlock = &GameManager::unlockBear; break;
        case 4: unlock = &GameManager::unlockGentleman; break;
        case 5: unlock = &GameManager::unlockNinja; break;
        default: return;  // no such skin to sell
    }
    dict["skin_no"] = skinNo;
    GameAnalytics::Instance().LogCustomEvent("SkinUnlocked", nlohmann::json(dict));
    (gm.*unlock)();
    gm.ReduceGem(skinPrice);
    if (OtherDialogsManager* dialogs = otherDialogsManager.get()) dialogs->CallUpdateGemsText();
    UpdateDisplay();
    if (skinNo <= 3) GameAnalytics::Instance().LogButtonCLicked("btn_skin_unlock_" + std::to_string(skinNo));
}

}  // namespace gemhop
