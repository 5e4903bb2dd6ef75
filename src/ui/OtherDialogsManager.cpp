/*
 * Runs the fades of four dialogs and of the gem counter, and keeps the flags that say how far each
 * dialog has come. A fade-in sets the active flag and plays a state; the event at its end sets
 * completed; closing clears completed at once, and the event at the end of the fade-out clears
 * active. The gems-unlocked dialog differs in being completed from the start. closeTopDialog and
 * GemsButtonClicked decide by these flags alone, so a fade whose end event does not arrive leaves
 * its dialog counted as open. The counter comes and goes with the skins and add-on panels.
 */
#include "ui/OtherDialogsManager.h"

#include "ads/AdManager.h"
#include "audio/GameSoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "progress/GameManager.h"
#include "ui/AddOnOption.h"
#include "ui/GemsIndicator.h"
#include "ui/GemsUnlockedPanel.h"

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(OtherDialogsManager, Component) {
    t.field("gameSoundManager", &OtherDialogsManager::gameSoundManager);
    t.field("gameManager", &OtherDialogsManager::gameManager);
    t.field("adManager", &OtherDialogsManager::adManager);
    t.field("audioSource", &OtherDialogsManager::audioSource);
    t.field("addOnOptions", &OtherDialogsManager::addOnOptions);
    t.field("addOnPanel", &OtherDialogsManager::addOnPanel);
    t.field("gemsIndicator", &OtherDialogsManager::gemsIndicator);
    t.field("gemsIndicatorObject", &OtherDialogsManager::gemsIndicatorObject);
    t.field("gemsUnlockedPanel", &OtherDialogsManager::gemsUnlockedPanel);
    t.field("isSkinsPanelActive", &OtherDialogsManager::isSkinsPanelActive);
    t.field("isSkinsPanelCompleted", &OtherDialogsManager::isSkinsPanelCompleted);
    t.field("isAddOnPanelActive", &OtherDialogsManager::isAddOnPanelActive);
    t.field("isAddOnPanelCompleted", &OtherDialogsManager::isAddOnPanelCompleted);
    t.field("isGemsPanelActive", &OtherDialogsManager::isGemsPanelActive);
    t.field("isGemsPanelCompleted", &OtherDialogsManager::isGemsPanelCompleted);
    t.field("isGemsUnlockedActive", &OtherDialogsManager::isGemsUnlockedActive);
    t.field("isGemsUnlockedCompleted", &OtherDialogsManager::isGemsUnlockedCompleted);
    t.operation("SkinsPanelFadeIn", &OtherDialogsManager::SkinsPanelFadeIn);
    t.operation("SkinsPanelFadeOut", &OtherDialogsManager::SkinsPanelFadeOut);
    t.operation("AddOnPanelFadeIn", &OtherDialogsManager::AddOnPanelFadeIn);
    t.operation("AddOnPanelFadeOut", &OtherDialogsManager::AddOnPanelFadeOut);
    t.operation("GemsPanelFadeIn", &OtherDialogsManager::GemsPanelFadeIn);
    t.operation("GemsPanelFadeOut", &OtherDialogsManager::GemsPanelFadeOut);
    t.operation("YouGotGemsFadeIn", &OtherDialogsManager::YouGotGemsFadeIn);
    t.operation("YouGotGemsFadeOut", &OtherDialogsManager::YouGotGemsFadeOut);
    t.operation("SkinsPanelFadeInCompleted", &OtherDialogsManager::SkinsPanelFadeInCompleted);
    t.operation("SkinsPanelFadeOutCompleted", &OtherDialogsManager::SkinsPanelFadeOutCompleted);
    t.operation("AddOnPanelFadeinCompleted", &OtherDialogsManager::AddOnPanelFadeinCompleted);
    t.operation("AddOnPanelFadeOutCompleted", &OtherDialogsManager::AddOnPanelFadeOutCompleted);
    t.operation("GemsPanelFadeInCompleted", &OtherDialogsManager::GemsPanelFadeInCompleted);
    t.operation("GemsPanelFadeOutCompleted", &OtherDialogsManager::GemsPanelFadeOutCompleted);
    t.operation("YouGotGemsFadeOutCompleted", &OtherDialogsManager::YouGotGemsFadeOutCompleted);
    t.operation("GemsButtonClicked", &OtherDialogsManager::GemsButtonClicked);
    t.operation("ViewAdPressed", &OtherDialogsManager::ViewAdPressed);
    t.operation("UpdateAddOnDisplay", &OtherDialogsManager::UpdateAddOnDisplay);
    t.operation("CallLoadGemsText", &OtherDialogsManager::CallLoadGemsText);
    t.operation("CallUpdateGemsText", &OtherDialogsManager::CallUpdateGemsText);
    t.operation("CallUpdateGemsText2", &OtherDialogsManager::CallUpdateGemsText2);
    t.operation("GemIndicatorFadedIn", &OtherDialogsManager::GemIndicatorFadedIn);
    t.operation("GemIndicatorFadedOut", &OtherDialogsManager::GemIndicatorFadedOut);
}

namespace {
// Asks the global manager each time, and counts as 0 when there is none.
int gemsOwned() { return GameManager::instance ? GameManager::instance->gemsOwned : 0; }

// Walks the whole subtree, an object's own options before those of its children. It only appends,
// so the caller empties the list first.
void collectAddOns(Object& o, std::vector<Ref<AddOnOption>>& out) {
    for (AddOnOption* option : o.getComponents<AddOnOption>()) out.emplace_back(option);
    for (auto& child : o.children()) collectAddOns(*child, out);
}
}  // namespace

// Creation and start ----------------------------------------------------------------

void OtherDialogsManager::awake() {
    // Each of these may still be empty if its manager does not exist yet; playClick and
    // ViewAdPressed therefore fall back to the global instance when they run.
    gameSoundManager = GameSoundManager::instance;
    gameManager = GameManager::instance;
    adManager = AdManager::instance;
    audioSource = getComponent<AudioSource>();
    isSkinsPanelActive = isSkinsPanelCompleted = false;
    isAddOnPanelActive = isAddOnPanelCompleted = false;
    isGemsPanelActive = isGemsPanelCompleted = false;
    if (Object* panel = addOnPanel.get()) {
        // Switched on so that its options are created (they take their references then).
        panel->setActive(true);
        addOnOptions.clear();
        collectAddOns(*panel, addOnOptions);
    }
    // A scene may set only the indicator component; the object to switch on and off is then taken
    // from it. It stays off until showGemCounter.
    if (!gemsIndicatorObject && gemsIndicator) gemsIndicatorObject = &gemsIndicator->object();
    if (Object* counter = gemsIndicatorObject.get()) counter->setActive(false);
}

// Undoes the switching on in awake. It waits until start so that the options have been created in
// between.
void OtherDialogsManager::start() {
    if (Object* panel = addOnPanel.get()) panel->setActive(false);
}

// The dialogs ----------------------------------------------------------------------

void OtherDialogsManager::play(std::string_view state) {
    // The first Animator that knows the state plays it and the others are left alone, so their
    // fades run on. A state that none of them has is passed over silently, and its end event then
    // never comes.
    for (Animator* a : object().getComponents<Animator>())
        if (a->controller && a->controller->findState(state) >= 0) {
            a->play(state);
            return;
        }
}

// Silent when there is no game manager, when sound is switched off, or when the object has no
// audio source.
void OtherDialogsManager::playClick() {
    GameManager* gm = gameManager ? gameManager.get() : GameManager::instance;
    if (gm && gm->IsSoundEnabled && audioSource) audioSource->play();
}

void OtherDialogsManager::showGemCounter() {
    // awake left the object off, so it is switched on and given the current number before its fade
    // starts.
    if (Object* counter = gemsIndicatorObject.get()) counter->setActive(true);
    CallLoadGemsText();
    if (GemsIndicator* counter = gemsIndicator.get()) counter->play("OtherDialogs_GemsIndicatorFadeIn");
}

void OtherDialogsManager::SkinsPanelFadeIn() {
    isSkinsPanelActive = true;
    play("OtherDialogs_SkinsPanelFadeIn");
    showGemCounter();
}

// With completed cleared at once, a second Back press during the fade finds the panel active but
// not completed and does nothing. The active flag stays until SkinsPanelFadeOutCompleted. The
// add-on and gems panels close in the same way.
void OtherDialogsManager::SkinsPanelFadeOut() {
    playClick();
    isSkinsPanelCompleted = false;
    play("OtherDialogs_SkinsPanelFadeOut");
    GemIndicatorFadedOut();
}

void OtherDialogsManager::AddOnPanelFadeIn() {
    // Leaving before the flag is set matters: with no panel there is no fade to end, and
    // isAddOnPanelActive would stay true for good.
    if (!addOnPanel) return;  // the level map has no add-ons to sell
    isAddOnPanelActive = true;
    play("OtherDialogs_AddOnPanelFadeIn");
    showGemCounter();
    UpdateAddOnDisplay();
}

void OtherDialogsManager::AddOnPanelFadeOut() {
    playClick();
    isAddOnPanelCompleted = false;
    play("OtherDialogs_AddOnPanelFadeOut");
    GemIndicatorFadedOut();
}

// Leaves the counter alone, here and in the fade-out, because GemsButtonClicked opens this panel
// only over one that already shows it.
void OtherDialogsManager::GemsPanelFadeIn() {
    isGemsPanelActive = true;
    play("OtherDialogs_GemsPanelFadeIn");
}

void OtherDialogsManager::GemsPanelFadeOut() {
    playClick();
    isGemsPanelCompleted = false;
    play("OtherDialogs_GemsPanelFadeOut");
}

void OtherDialogsManager::YouGotGemsFadeIn(int gemsCount) {
    // Updates the counter only if the gems, add-on or skins panel is open; the dialog opened here
    // does not count as one of them.
    CallUpdateGemsText();
    // Closable from its first frame.
    isGemsUnlockedActive = isGemsUnlockedCompleted = true;
    play("OtherDialogs_GemsUnlockedFadeIn");
    if (GemsUnlockedPanel* panel = gemsUnlockedPanel.get()) panel->Display(gemsCount);
}

void OtherDialogsManager::YouGotGemsFadeOut() {
    playClick();
    play("OtherDialogs_GemsUnlockedFadeOut");
    isGemsUnlockedCompleted = false;
}

// The events from here on are the second half of each fade. There is none for the end of the
// gems-unlocked fade-in, since YouGotGemsFadeIn has already set completed.
void OtherDialogsManager::SkinsPanelFadeInCompleted() { isSkinsPanelCompleted = true; }
void OtherDialogsManager::SkinsPanelFadeOutCompleted() { isSkinsPanelActive = false; }
void OtherDialogsManager::AddOnPanelFadeinCompleted() { isAddOnPanelCompleted = true; }
void OtherDialogsManager::AddOnPanelFadeOutCompleted() { isAddOnPanelActive = false; }
void OtherDialogsManager::GemsPanelFadeInCompleted() { isGemsPanelCompleted = true; }
void OtherDialogsManager::GemsPanelFadeOutCompleted() { isGemsPanelActive = false; }
void OtherDialogsManager::YouGotGemsFadeOutCompleted() { isGemsUnlockedActive = false; }

// The outer tests ask for active and the inner ones for completed, so a dialog in mid-fade
// swallows the key instead of passing it down. With the gems panel over the skins panel, the first
// press fades out the gems panel, presses during that fade do nothing, and the next one after it
// closes the skins panel.
void OtherDialogsManager::closeTopDialog() {
    if (isGemsUnlockedActive) {
        if (isGemsUnlockedCompleted) YouGotGemsFadeOut();
    } else if (isGemsPanelActive) {
        if (isGemsPanelCompleted) GemsPanelFadeOut();
    } else if (isSkinsPanelActive) {
        if (isSkinsPanelCompleted) SkinsPanelFadeOut();
    } else if (isAddOnPanelActive && isAddOnPanelCompleted) {
        AddOnPanelFadeOut();
    }
}

// Buttons ---------------------------------------------------------------------------

void OtherDialogsManager::GemsButtonClicked() {
    playClick();
    if (isGemsPanelActive) return;
    // An add-on panel that is active but not completed is in mid-fade; if the skins panel is not
    // completed either, the click then only makes its sound.
    if (isAddOnPanelCompleted || isSkinsPanelCompleted) GemsPanelFadeIn();
    else if (!isAddOnPanelActive) AddOnPanelFadeIn();
}

void OtherDialogsManager::ViewAdPressed() {
    playClick();
    AdManager* ads = adManager ? adManager.get() : AdManager::instance;
    if (ads) ads->ShowRewardedVideoBonusGem();
}

// The gem counter and the add-on options ---------------------------------------------

void OtherDialogsManager::UpdateAddOnDisplay() {
    // Options that have gone or that are marked inMenu are skipped.
    for (auto& option : addOnOptions)
        if (AddOnOption* o = option.get(); o && !o->inMenu) o->UpdateDisplay();
}

void OtherDialogsManager::CallLoadGemsText() {
    if (GemsIndicator* counter = gemsIndicator.get()) counter->LoadGemsText(gemsOwned());
}

// With none of the three panels open the counter keeps its old number; showGemCounter loads the
// current one when it next appears.
void OtherDialogsManager::CallUpdateGemsText() {
    if (isGemsPanelActive || isAddOnPanelActive || isSkinsPanelActive) CallUpdateGemsText2();
}

void OtherDialogsManager::CallUpdateGemsText2() {
    if (GemsIndicator* counter = gemsIndicator.get()) counter->UpdateGemsText(gemsOwned());
}

// Sets no dialog flag, so a counter shown on its own is invisible to closeTopDialog and
// anyDialogActive.
void OtherDialogsManager::GemIndicatorFadedIn() { showGemCounter(); }

// Plays the fade only; the counter's object is not switched off here.
void OtherDialogsManager::GemIndicatorFadedOut() {
    if (GemsIndicator* counter = gemsIndicator.get()) counter->play("OtherDialogs_GemsIndicatorFadeOut");
}

}  // namespace gemhop
