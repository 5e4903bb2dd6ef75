/*
 * Passes the pause panel's animation events and button clicks on to the level's LevelManager,
 * which is looked up once in awake. Resume acts at once, while restart and menu are handed to
 * AdManager as actions to run after an interstitial.
 */
#include "ui/PausedPanel.h"

#include "ads/AdManager.h"
#include "analytics/GameAnalytics.h"
#include "level/LevelManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace gemhop {

void PausedPanel::awake() { levelMan = object().scene().findObjectOfType<LevelManager>(true); }

// Reports that the panel has finished appearing; pauseCompleted is set here, not when the fade
// begins.
void PausedPanel::SetPausedCompleted() {
    if (levelMan) levelMan->pauseCompleted = true;
}

void PausedPanel::FadeOoutComplete() { object().setActive(false); }

void PausedPanel::OnClickResumeButton() {
    GameAnalytics::Instance().LogButtonCLicked("btn_resume_pause");
    if (levelMan) levelMan->UnPauseGame();  // never behind an ad
}

void PausedPanel::OnClickRestartButton() {
    // The action captures its own copy of the reference instead of this panel, so it does not
    // depend on the panel still existing when it runs. The level is checked again at that moment,
    // since it may have gone by then.
    platform::Ref<LevelManager> lm = levelMan;
    AdManager::afterInterstitial([lm] { if (lm) lm->StartRestart(); });
    GameAnalytics::Instance().LogButtonCLicked("btn_restart_pause");
}

void PausedPanel::OnClickMenuButton() {
    platform::Ref<LevelManager> lm = levelMan;
    AdManager::afterInterstitial([lm] { if (lm) lm->StartLoadMenu(); });
    GameAnalytics::Instance().LogButtonCLicked("btn_menu_pause");
}

GEMHOP_COMPONENT(PausedPanel, platform::Component) {
    t.field("levelMan", &PausedPanel::levelMan);
    t.operation("SetPausedCompleted", &PausedPanel::SetPausedCompleted);
    t.operation("FadeOoutComplete", &PausedPanel::FadeOoutComplete);
    t.operation("OnClickResumeButton", &PausedPanel::OnClickResumeButton);
    t.operation("OnClickRestartButton", &PausedPanel::OnClickRestartButton);
    t.operation("OnClickMenuButton", &PausedPanel::OnClickMenuButton);
}

}  // namespace gemhop
