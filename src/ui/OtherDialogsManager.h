#pragma once
// The skins, add-on and gems dialogs of a level or the level map, as the level run
// sees them: their active/completed flags and their fades. The dialog layer of the
// scene derives from it.
#include "platform/core/Component.h"

namespace gemhop {

class OtherDialogsManager : public platform::Component {
public:
    bool isGemsUnlockedActive = false, isGemsUnlockedCompleted = false;
    bool isGemsPanelActive = false, isGemsPanelCompleted = false;
    bool isSkinsPanelActive = false, isSkinsPanelCompleted = false;
    bool isAddOnPanelActive = false, isAddOnPanelCompleted = false;

    virtual void YouGotGemsFadeOut() = 0;
    virtual void GemsPanelFadeOut() = 0;
    virtual void SkinsPanelFadeOut() = 0;
    virtual void AddOnPanelFadeOut() = 0;
    virtual void UpdateAddOnDisplay() = 0;
    virtual void AddOnPanelFadeIn() = 0;
    virtual void SkinsPanelFadeIn() = 0;
    virtual void GemIndicatorFadedIn() = 0;
    virtual void GemIndicatorFadedOut() = 0;
    virtual void CallUpdateGemsText2() = 0;
    // Announces `gemsCount` gems just received (after a bonus-gem video).
    virtual void YouGotGemsFadeIn(int gemsCount) = 0;

    bool anyDialogActive() const {
        return isGemsUnlockedActive || isGemsPanelActive || isSkinsPanelActive || isAddOnPanelActive;
    }
    // The Back key: the first open dialog in this order (gems unlocked, gems, skins, add-on)
    // fades out once it has finished appearing; while it is still appearing nothing happens,
    // and the ones after it are not looked at.
    void closeTopDialog() {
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
};

}  // namespace gemhop
