#pragma once
// The pause panel: its fade-in tells the level run the panel is up; its fade-out
// switches it off; its buttons resume, restart or go to the level map.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop {

class LevelManager;

class PausedPanel : public platform::Component {
public:
    platform::Ref<LevelManager> levelMan;
    void awake() override;
    void SetPausedCompleted();
    void FadeOoutComplete();
    void OnClickResumeButton();
    void OnClickRestartButton();
    void OnClickMenuButton();
};

}  // namespace gemhop
