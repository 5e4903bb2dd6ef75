/*
 * Receives the two ends of the fade: one raises LevelManager's fadeCompleted flag, the other
 * switches the panel's object off.
 */
#include "ui/FadePanel.h"

#include "level/LevelManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace gemhop {

void FadePanel::awake() { levelManager = object().scene().findObjectOfType<LevelManager>(true); }

void FadePanel::FadeInComplete() {
    if (levelManager) levelManager->fadeCompleted = true;
}

// The object has to be switched on again before another fade can be seen.
void FadePanel::FadeOutComplete() { object().setActive(false); }

GEMHOP_COMPONENT(FadePanel, platform::Component) {
    t.field("levelManager", &FadePanel::levelManager);
    t.operation("FadeInComplete", &FadePanel::FadeInComplete);
    t.operation("FadeOutComplete", &FadePanel::FadeOutComplete);
}

}  // namespace gemhop
