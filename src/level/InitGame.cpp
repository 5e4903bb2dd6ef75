/*
 * Lets the first copy to wake claim the shared instance and run the start-up work, while later
 * copies drop out before reaching it.
 */
#include "level/InitGame.h"

#include "level/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "progress/DataManager.h"

namespace gemhop {

InitGame* InitGame::instance = nullptr;

GEMHOP_COMPONENT(InitGame, platform::Component) {}

void InitGame::awake() {
    platform::Scene& scene = object().scene();
    if (instance && instance != this) {
        scene.destroy(this);
        return;
    }
    instance = this;
    scene.keepAcrossLoads(&object());
    Context::Init();
    DataManager::SetShowStartCount(0);
    DataManager::SetCheckShowStartCount(0);
    DataManager::SetInternetConnectShowTimes(0);
}

void InitGame::onDestroy() {
    // Without the check, a removed duplicate would clear the pointer to the surviving copy.
    if (instance == this) instance = nullptr;
}

}  // namespace gemhop
