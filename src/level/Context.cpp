/*
 * Defines the process-wide values and runs their one-time set-up behind the isInit flag.
 */
#include "level/Context.h"

#include "ads/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace gemhop {

bool Context::isInit = false;
float Context::timeStartGame = 0;
bool Context::hasShowCrossPromotion = false;
platform::Ref<PanelPromotion> Context::panelPromotion;

void Context::Init() {
    if (isInit) return;
    // Set before the work below, so a call to Init made during LoadAd returns at once.
    isInit = true;
    if (AdsManager* ads = AdsManager::Instance()) ads->LoadAd();
    timeStartGame = platform::Engine::exists() ? static_cast<float>(platform::Time::realtimeSinceStartup()) : 0.0f;
}

}  // namespace gemhop
