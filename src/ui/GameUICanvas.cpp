/*
 * Passes calls from the interface's animations on to the LevelManager.
 */
#include "ui/GameUICanvas.h"

#include "level/LevelManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace gemhop {

// Both operations rely on the reference found here, and do nothing when the scene has no
// LevelManager.
void GameUICanvas::awake() { levelManager = object().scene().findObjectOfType<LevelManager>(true); }

void GameUICanvas::ResumeGame() {
    if (levelManager) levelManager->GameResumes();
}

void GameUICanvas::CheckRevive() {
    if (levelManager) levelManager->CheckRevive();
}

// Callers outside C++ use these names, so they must stay as written.
GEMHOP_COMPONENT(GameUICanvas, platform::Component) {
    t.field("levelManager", &GameUICanvas::levelManager);
    t.operation("ResumeGame", &GameUICanvas::ResumeGame);
    t.operation("CheckRevive", &GameUICanvas::CheckRevive);
}

}  // namespace gemhop
