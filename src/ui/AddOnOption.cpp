/*
 * Sells one add-on and keeps its button's look in step with whether that add-on is in effect.
 * ButtonPressed and the video's callback set a flag in the level run or the saved progress;
 * UpdateDisplay then reads the flags back through inEffect, keeps the answer in already and
 * switches price, icon and sprite. Both click handlers test already, so a change to a flag must be
 * followed by UpdateDisplay. Level objects may be missing, so their references are looked up again
 * as needed and tested before use.
 */
#include "ui/AddOnOption.h"

#include "ads/AdManager.h"
#include "audio/GameSoundManager.h"
#include "level/LevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "progress/DataManager.h"
#include "progress/GameManager.h"
#include "ui/OtherDialogsManager.h"

#include <string>

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(AddOnOption, Component) {
    t.field("gameManager", &AddOnOption::gameManager);
    t.field("gameSoundManager", &AddOnOption::gameSoundManager);
    t.field("levelManager", &AddOnOption::levelManager);
    t.field("player", &AddOnOption::player);
    t.field("otherDialogsManager", &AddOnOption::otherDialogsManager);
    t.field("audioSource", &AddOnOption::audioSource);
    t.field("buttonNo", &AddOnOption::buttonNo);
    t.field("buttonPrice", &AddOnOption::buttonPrice);
    t.field("normalSprite", &AddOnOption::normalSprite);
    t.field("enabledSprite", &AddOnOption::enabledSprite);
    t.field("priceText", &AddOnOption::priceText);
    t.field("gemImage", &AddOnOption::gemImage);
    t.field("buttonImage", &AddOnOption::buttonImage);
    t.field("inMenu", &AddOnOption::inMenu);
    t.field("already", &AddOnOption::already);
    t.operation("UpdateDisplay", &AddOnOption::UpdateDisplay);
    t.operation("ButtonPressed", &AddOnOption::ButtonPressed);
    t.operation("AddOnVideoClicked", &AddOnOption::AddOnVideoClicked);
}

namespace {
template <class T>
T* componentOn(Scene& scene, const char* name) {
    // Null both when no object has the name and when the object lacks the component.
    Object* o = scene.find(name);
    return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

void AddOnOption::awake() {
    if (inMenu) return;
    gameManager = GameManager::instance;
    gameSoundManager = GameSoundManager::instance;
    audioSource = getComponent<AudioSource>();
    // A picture set by the scene wins over the one on this object.
    if (!buttonImage) buttonImage = getComponent<Image>();
    takeLevelReferences();
    UpdateDisplay();
}

// The dialog layer makes its options before the level's objects may all be there: what is
// missing is looked up again when needed.
void AddOnOption::takeLevelReferences() {
    Scene& scene = object().scene();
    // Only empty references are searched for, so those set or found earlier are kept.
    if (!levelManager) levelManager = componentOn<LevelManager>(scene, "LevelManager");
    if (!player) player = componentOn<PlayerController>(scene, "Player");
    if (!otherDialogsManager) otherDialogsManager = componentOn<OtherDialogsManager>(scene, "OtherDialogsManager");
}

void AddOnOption::onEnable() {
    // The flags may have changed while the button was switched off.
    if (!inMenu) UpdateDisplay();
}

// Growth and invincibility count from the moment they are waiting, not only once the character has
// them; otherwise a second press before play resumes would charge again. A missing level or
// character counts as not in effect.
bool AddOnOption::inEffect() const {
    const LevelManager* lm = levelManager.get();
    const PlayerController* p = player.get();
    switch (buttonNo) {
        case SuperPower:
            return (p && p->playerState != PlayerController::PlayerStates::Normal) || (lm && lm->toSuperPending);
        case Invincibility: return (p && p->isInvincible) || (lm && lm->invinciblePending);
        case TimeFreeze: return lm && lm->isTimeFrozen;
        case HiddenRewardBox: return DataManager::RewardBoxHiddenShow() == 1;
        default: return false;
    }
}

void AddOnOption::UpdateDisplay() {
    if (!inMenu) takeLevelReferences();
    already = false;
    // A label that offers the add-on for nothing keeps saying so (the frozen clock always
    // shows its price).
    if (priceText && (buttonNo == TimeFreeze || priceText->text != "Free"))
        priceText->setText(std::to_string(buttonPrice));
    already = inEffect();
    if (gemImage) gemImage->object().setActive(!already);
    if (priceText) priceText->object().setActive(!already);
    const AssetRef<Sprite>& face = already ? enabledSprite : normalSprite;
    // An unset sprite leaves the current picture in place.
    if (buttonImage && face) buttonImage->setSprite(face.get());
}

void AddOnOption::playClick() {
    if (gameManager && gameManager->IsSoundEnabled && audioSource) audioSource->play();
}

void AddOnOption::ButtonPressed() {
    playClick();
    GameManager* gm = gameManager.get();
    if (already || !gm) return;
    // Owning exactly the price is enough: at a price of 50, 50 gems buy the add-on and 49 open the
    // gems panel.
    if (gm->gemsOwned < buttonPrice) {
        if (OtherDialogsManager* dialogs = otherDialogsManager.get()) dialogs->GemsPanelFadeIn();
        return;
    }
    LevelManager* lm = levelManager.get();
    switch (buttonNo) {
        case SuperPower: if (lm) lm->toSuperPending = true; break;
        case Invincibility: if (lm) lm->invinciblePending = true; break;
        case TimeFreeze: if (lm) lm->isTimeFrozen = true; break;
        case HiddenRewardBox: DataManager::SetRewardBoxHiddenShow(1); break;
        // An unknown buttonNo leaves before the charge.
        default: return;
    }
    gm->ReduceGem(buttonPrice);
    if (OtherDialogsManager* dialogs = otherDialogsManager.get()) dialogs->CallUpdateGemsText();
    // Finds the flag just set and so turns already on, which refuses a second press.
    UpdateDisplay();
    // Growth takes more than its flag: the game manager is told as well, and the shoot button is
    // updated.
    if (buttonNo == SuperPower) {
        gm->PlayerToSuper();
        if (lm) lm->UpdateShootButton(true);
    }
}

void AddOnOption::AddOnVideoClicked() {
    playClick();
    if (already) return;
    AdManager* ads = AdManager::instance;
    if (!ads) return;
    // The reward comes later, when this button may be gone with its level; the reference then
    // tests false and nothing is given.
    Ref<AddOnOption> self(this);
    ads->ShowRewardedAd(
        [self] {
            if (self) self->grantForVideo();
        },
        {});
}

// What a video watched to its end gives: as bought with gems, without the charge. The
// frozen clock is not given for a video.
void AddOnOption::grantForVideo() {
    LevelManager* lm = levelManager.get();
    switch (buttonNo) {
        case SuperPower:
            if (lm) lm->toSuperPending = true;
            if (gameManager) gameManager->PlayerToSuper();
            if (lm) lm->UpdateShootButton(true);
            break;
        case Invincibility: if (lm) lm->invinciblePending = true; break;
        case HiddenRewardBox: DataManager::SetRewardBoxHiddenShow(1); break;
        default: break;
    }
    UpdateDisplay();
}

}  // namespace gemhop
