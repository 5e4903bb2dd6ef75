#include "ui/PausedPanel.h"

#include "level/LevelManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace gemhop {

void PausedPanel::awake() { levelMan = object().scene().findObjectOfType<LevelManager>(true); }

void PausedPanel::SetPausedCompleted() {
    if (levelMan) levelMan->pauseCompleted = true;
}

void PausedPanel::FadeOoutComplete() { object().setActive(false); }

void PausedPanel::OnClickResumeButton() {
    if (levelMan) levelMan->UnPauseGame();
}

void PausedPanel::OnClickRestartButton() {
    if (levelMan) levelMan->StartRestart();
}

void PausedPanel::OnClickMenuButton() {
    if (levelMan) levelMan->StartLoadMenu();
}

GEMHOP_COMPONENT(PausedPanel, platform::Component) {
    t.operation("SetPausedCompleted", &PausedPanel::SetPausedCompleted);
    t.operation("FadeOoutComplete", &PausedPanel::FadeOoutComplete);
    t.operation("OnClickResumeButton", &PausedPanel::OnClickResumeButton);
    t.operation("OnClickRestartButton", &PausedPanel::OnClickRestartButton);
    t.operation("OnClickMenuButton", &PausedPanel::OnClickMenuButton);
}

}  // namespace gemhop
