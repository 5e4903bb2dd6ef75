#include "ui/GameUICanvas.h"

#include "level/LevelManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace gemhop {

void GameUICanvas::awake() { levelManager = object().scene().findObjectOfType<LevelManager>(true); }

void GameUICanvas::ResumeGame() {
    if (levelManager) levelManager->GameResumes();
}

GEMHOP_COMPONENT(GameUICanvas, platform::Component) { t.operation("ResumeGame", &GameUICanvas::ResumeGame); }

}  // namespace gemhop
