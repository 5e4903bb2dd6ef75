#pragma once
// The flashing hurry-up label; its flash ends in StopFlashing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop {

class LevelManager;

class HurryUpText : public platform::Component {
public:
    platform::Ref<LevelManager> levelMan;
    void start() override;
    void StopFlashing();
};

}  // namespace gemhop
