#pragma once
// The base of every world object the level run freezes and releases together with the
// monsters (blocks, boxes, coins, power-ups, springs, platforms, fireballs, hazards).
// The level run calls Freeze and Unfreeze on every live one when play stops and resumes;
// fireballs call GotHit on the objects they can destroy. All three do nothing here.
#include "platform/core/Component.h"

namespace gemhop {

class MovableWorldObject : public platform::Component {
public:
    virtual void Freeze() {}
    virtual void Unfreeze() {}
    virtual void GotHit() {}
};

}  // namespace gemhop
