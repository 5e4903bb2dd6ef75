#pragma once
// The in-level interface; its fade-in animation ends in ResumeGame, the one door
// through which play starts and every pause ends.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop {

class LevelManager;

class GameUICanvas : public platform::Component {
public:
    platform::Ref<LevelManager> levelManager;
    void awake() override;
    void ResumeGame();
    // For an animation of the interface; none calls it, since the run opens the revive
    // offer itself after a death and a second call would open a second countdown.
    void CheckRevive();
};

}  // namespace gemhop
