#pragma once
// A background object that moves by its own animation (drifting clouds, swaying flowers,
// a butterfly). It is the object with its Animator; the animation moves it or its
// children and nothing in it collides. Life: it plays from the moment it is switched on
// and stands still with the world whenever play stops, like every other world object.
#include "world/AnimatedWorldObject.h"

namespace gemhop {

class MovingBGObject : public AnimatedWorldObject {
public:
    void awake() override;
    void onEnable() override;
};

}  // namespace gemhop
