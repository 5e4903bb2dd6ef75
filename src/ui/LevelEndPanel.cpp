/*
 * Logs the end of the level when the panel is created and sends its three buttons through one
 * helper that runs a LevelManager action. A stored switch, read at each use, decides whether
 * ShowAd or the buttons ask for the interstitial.
 */
#include "ui/LevelEndPanel.h"

#include "ads/AdManager.h"
#include "analytics/GameAnalytics.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "progress/DataManager.h"

namespace gemhop {

// A pure virtual destructor still needs this body, because the destructor of each derived panel
// calls it.
LevelEndPanel::~LevelEndPanel() = default;

void LevelEndPanel::awake() {
    levelManager = object().scene().findObjectOfType<LevelManager>(true);
    anim = getComponent<platform::Animator>();
    if (levelManager) GameAnalytics::Instance().LogFinishLevel(levelManager->levelNumber(), won_);
}

void LevelEndPanel::ShowAd() {
    if (DataManager::InterShowTypeChange() && AdManager::instance) AdManager::instance->ShowInterStitital({});
}

// The button is logged when it is touched, not when its action runs after an ad.
void LevelEndPanel::act(void (LevelManager::*action)(), const char* buttonId) {
    // The lambda copies the reference and the action and does not capture this, so a late call
    // after an ad does not depend on the panel. The reference is tested when the lambda runs, not
    // when the button is touched.
    platform::Ref<LevelManager> lm = levelManager;
    auto run = [lm, action] {
        if (lm) (lm.get()->*action)();
    };
    // In this mode the ad belongs to the panel's appearance, so the action runs at once, before
    // the button is logged.
    if (DataManager::InterShowTypeChange()) run();
    else AdManager::afterInterstitial(run);
    GameAnalytics::Instance().LogButtonCLicked(buttonId);
}

void LevelEndPanel::OnClickMenuButton() { act(&LevelManager::StartLoadMenu, ids_.menu); }
void LevelEndPanel::OnClickRestartButton() { act(&LevelManager::StartRestart, ids_.restart); }
void LevelEndPanel::OnClickNextLevelButton() { act(&LevelManager::StartNextLevel, ids_.next); }

GEMHOP_COMPONENT(LevelEndPanel, platform::Component) {
    t.field("levelManager", &LevelEndPanel::levelManager);
    t.field("anim", &LevelEndPanel::anim);
    t.operation("ShowAd", &LevelEndPanel::ShowAd);
    t.operation("OnClickMenuButton", &LevelEndPanel::OnClickMenuButton);
    t.operation("OnClickRestartButton", &LevelEndPanel::OnClickRestartButton);
    t.operation("OnClickNextLevelButton", &LevelEndPanel::OnClickNextLevelButton);
}

}  // namespace gemhop
