#pragma once
// What the panels that end a run (game over, level won) share: the way out of the
// level through their Menu, Restart and Next level buttons, the interstitial placed
// around those buttons or on the panel's appearance, and the level-end event.
//
// The panel is a screen canvas with its Animator; it is switched off in the level
// until the level run shows it, and being created then (once per run) logs the end of
// the level, won or lost. Its appearance animation calls ShowAd.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class Animator;
}

namespace gemhop {

class LevelManager;

class LevelEndPanel : public platform::Component {
public:
    platform::Ref<LevelManager> levelManager;
    platform::Ref<platform::Animator> anim;

    ~LevelEndPanel() override = 0;  // only the two panels are made
    void awake() override;
    // With "INTER_SHOW_TYPE_CHANGE" set the interstitial belongs to the panel's
    // appearance; otherwise each button asks for one and acts when it has closed.
    void ShowAd();
    void OnClickMenuButton();
    void OnClickRestartButton();
    void OnClickNextLevelButton();

protected:
    struct ButtonIds {
        const char* menu;
        const char* restart;
        const char* next;
    };
    LevelEndPanel(bool won, ButtonIds ids) : won_(won), ids_(ids) {}

private:
    void act(void (LevelManager::*action)(), const char* buttonId);

    bool won_;
    ButtonIds ids_;
};

}  // namespace gemhop
