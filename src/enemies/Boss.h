#pragma once
// A boss, as the level run sees it: its health panel's animation.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class Animator;
}

namespace gemhop {

class Boss : public platform::Component {
public:
    platform::Ref<platform::Animator> HPPanelAnim;
};

}  // namespace gemhop
