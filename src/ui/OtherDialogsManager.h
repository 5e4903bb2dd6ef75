#pragma once
// The dialog layer of the level map and of every level: the skins panel, the add-on
// panel (levels only), the gems panel that sells 8 gems for a video, the gems-unlocked
// dialog that announces gems received, and the gem counter shown beside the first two.
//
// Made of: one component on the object named and tagged "OtherDialogsManager". Its
// children are the panels ("SkinsPanel", "AddOnPanel", "GemsPanel", "GemsUnlocked"),
// each shown and hidden by a fade state ("OtherDialogs_SkinsPanelFadeIn", …). The
// object carries one Animator per panel, so a panel that opens over another (the gems
// panel over the skins panel) never cuts the other's fade short; the fades' end events
// come back here. The gem counter (GemsIndicator) has an Animator of its own for the
// same reason: it fades in the frame a panel does.
//
// Life: lives with its scene. Each dialog is tracked by two flags: active (from the
// start of its fade-in to the end of its fade-out) and completed (from the end of its
// fade-in to the start of its fade-out). The Back key closes only a completed dialog.
// The operations are virtual so that tests of the level run can count the calls.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string_view>
#include <vector>

namespace gemhop::platform {
class Animator;
class AudioSource;
class Object;
}  // namespace gemhop::platform

namespace gemhop {

class AdManager;
class AddOnOption;
class GameManager;
class GameSoundManager;
class GemsIndicator;
class GemsUnlockedPanel;

class OtherDialogsManager : public platform::Component {
public:
    // Taken when created.
    platform::Ref<GameSoundManager> gameSoundManager;
    platform::Ref<GameManager> gameManager;
    platform::Ref<AdManager> adManager;
    platform::Ref<platform::AudioSource> audioSource;
    std::vector<platform::Ref<AddOnOption>> addOnOptions;

    // Set by the scene (the add-on panel only in levels).
    platform::Ref<platform::Object> addOnPanel;
    platform::Ref<GemsIndicator> gemsIndicator;
    platform::Ref<platform::Object> gemsIndicatorObject;
    platform::Ref<GemsUnlockedPanel> gemsUnlockedPanel;

    bool isGemsUnlockedActive = false, isGemsUnlockedCompleted = false;
    bool isGemsPanelActive = false, isGemsPanelCompleted = false;
    bool isSkinsPanelActive = false, isSkinsPanelCompleted = false;
    bool isAddOnPanelActive = false, isAddOnPanelCompleted = false;

    void awake() override;
    void start() override;

    virtual void SkinsPanelFadeIn();
    virtual void SkinsPanelFadeOut();
    virtual void AddOnPanelFadeIn();
    virtual void AddOnPanelFadeOut();
    virtual void GemsPanelFadeIn();
    virtual void GemsPanelFadeOut();
    // Announces `gemsCount` gems just received (a bonus-gem video).
    virtual void YouGotGemsFadeIn(int gemsCount);
    virtual void YouGotGemsFadeOut();

    // Animation events at the end of the fades.
    void SkinsPanelFadeInCompleted();
    void SkinsPanelFadeOutCompleted();
    void AddOnPanelFadeinCompleted();
    void AddOnPanelFadeOutCompleted();
    void GemsPanelFadeInCompleted();
    void GemsPanelFadeOutCompleted();
    void YouGotGemsFadeOutCompleted();

    // The gem counter's button: the gems panel over an open panel, else the add-on panel.
    void GemsButtonClicked();
    // The gems panel's video button: 8 gems for a video watched to its end.
    void ViewAdPressed();

    virtual void UpdateAddOnDisplay();
    void CallLoadGemsText();
    // After gems changed while one of the panels is open.
    void CallUpdateGemsText();
    // After a gem revive: always.
    virtual void CallUpdateGemsText2();
    // The revive offer shows the gem counter on its own.
    virtual void GemIndicatorFadedIn();
    virtual void GemIndicatorFadedOut();

    bool anyDialogActive() const {
        return isGemsUnlockedActive || isGemsPanelActive || isSkinsPanelActive || isAddOnPanelActive;
    }
    // The Back key: the first open dialog in this order (gems unlocked, gems, skins, add-on)
    // fades out once it has finished appearing; while it is still appearing nothing happens,
    // and the ones after it are not looked at.
    void closeTopDialog();

private:
    // Plays a fade state on whichever of the layer's Animators has it.
    void play(std::string_view state);
    void playClick();
    void showGemCounter();
};

}  // namespace gemhop
