#include "ui/GameOverPanel.h"

#include "ads/AdManager.h"
#include "analytics/GameAnalytics.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "progress/DataManager.h"

namespace gemhop {

void GameOverPanel::awake() {
    levelManager = object().scene().findObjectOfType<LevelManager>(true);
    anim = getComponent<platform::Animator>();
    if (levelManager) GameAnalytics::Instance().LogFinishLevel(levelManager->levelNumber(), false);
}

// With the flag set the interstitial belongs to the panel's appearance and the buttons act at once.
void GameOverPanel::ShowAd() {
    if (DataManager::InterShowTypeChange() && AdManager::instance) AdManager::instance->ShowInterStitital({});
}

void GameOverPanel::act(void (LevelManager::*action)(), const char* buttonId) {
    platform::Ref<LevelManager> lm = levelManager;
    auto run = [lm, action] {
        if (lm) (lm.get()->*action)();
    };
    if (DataManager::InterShowTypeChange()) run();
    else AdManager::afterInterstitial(run);
    GameAnalytics::Instance().LogButtonCLicked(buttonId);
}

void GameOverPanel::OnClickMenuButton() { act(&LevelManager::StartLoadMenu, "btn_menu_over"); }
void GameOverPanel::OnClickRestartButton() { act(&LevelManager::StartRestart, "btn_restart_over"); }
void GameOverPanel::OnClickNextLevelButton() { act(&LevelManager::StartNextLevel, "btn_next_over"); }

GEMHOP_COMPONENT(GameOverPanel, platform::Component) {
    t.operation("ShowAd", &GameOverPanel::ShowAd);
    t.operation("OnClickMenuButton", &GameOverPanel::OnClickMenuButton);
    t.operation("OnClickRestartButton", &GameOverPanel::OnClickRestartButton);
    t.operation("OnClickNextLevelButton", &GameOverPanel::OnClickNextLevelButton);
}

}  // namespace gemhop
