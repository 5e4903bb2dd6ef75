#pragma once
// A dialog layer whose panels the test opens and completes by hand; it counts the calls
// the level run makes on it.
#include "ui/OtherDialogsManager.h"

namespace gemhop::testing {

class FakeDialogs : public OtherDialogsManager {
public:
    int skinsFadeOuts = 0, gemsFadeOuts = 0, addOnFadeOuts = 0, addOnFadeIns = 0, skinsFadeIns = 0,
        gemIndicatorFadeIns = 0;
    int gemsAnnounced = 0;
    void YouGotGemsFadeOut() override {}
    void GemsPanelFadeOut() override { ++gemsFadeOuts; }
    void SkinsPanelFadeOut() override { ++skinsFadeOuts; }
    void AddOnPanelFadeOut() override { ++addOnFadeOuts; }
    void UpdateAddOnDisplay() override {}
    void AddOnPanelFadeIn() override { ++addOnFadeIns; }
    void SkinsPanelFadeIn() override { ++skinsFadeIns; }
    void GemIndicatorFadedIn() override { ++gemIndicatorFadeIns; }
    void GemIndicatorFadedOut() override {}
    void CallUpdateGemsText2() override {}
    void YouGotGemsFadeIn(int gemsCount) override { gemsAnnounced += gemsCount; }
};

}  // namespace gemhop::testing
