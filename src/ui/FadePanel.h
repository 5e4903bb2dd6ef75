#pragma once
// The full-screen fade: black when the level is left, clear again when a level starts.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop {

class LevelManager;

class FadePanel : public platform::Component {
public:
    platform::Ref<LevelManager> levelManager;
    void awake() override;
    void FadeInComplete();
    void FadeOutComplete();
};

}  // namespace gemhop
