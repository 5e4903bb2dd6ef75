#pragma once
// The flag at the end of a level, as the level run sees it: it freezes with the world.
#include "platform/core/Component.h"

namespace gemhop {

class WinningFlag : public platform::Component {
public:
    virtual void Freeze() = 0;
    virtual void Unfreeze() = 0;
};

}  // namespace gemhop
