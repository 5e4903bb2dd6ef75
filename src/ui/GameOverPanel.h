#pragma once
// The game-over panel: offers the level map, a restart and the next level, with the
// interstitial of a lost run placed around them (or on the panel's appearance).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>

namespace gemhop::platform {
class Animator;
}

namespace gemhop {

class LevelManager;

class GameOverPanel : public platform::Component {
public:
    platform::Ref<LevelManager> levelManager;
    platform::Ref<platform::Animator> anim;

    void awake() override;
    void ShowAd();
    void OnClickMenuButton();
    void OnClickRestartButton();
    void OnClickNextLevelButton();

private:
    void act(void (LevelManager::*action)(), const char* buttonId);
};

}  // namespace gemhop
