/*
 * Clears the level's HurryUpFlashing flag and switches the label off when its flash is over; the
 * level manager is looked up in start and again at that moment if the reference is empty.
 */
#include "ui/HurryUpText.h"

#include "level/LevelManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace gemhop {

void HurryUpText::start() { levelMan = object().scene().findObjectOfType<LevelManager>(true); }

void HurryUpText::StopFlashing() {
    if (!levelMan) levelMan = object().scene().findObjectOfType<LevelManager>(true);
    if (levelMan) levelMan->HurryUpFlashing = false;
    object().setActive(false);
}

GEMHOP_COMPONENT(HurryUpText, platform::Component) {
    t.field("levelMan", &HurryUpText::levelMan);
    t.operation("StopFlashing", &HurryUpText::StopFlashing);
}

}  // namespace gemhop
