#pragma once
// The sparkle a taken coin leaves: made by its coin, switched off until the coin is
// taken; its animation calls DestroyIt when it ends, which switches it off again. It
// stands still while play stops.
#include "world/AnimatedWorldObject.h"

namespace gemhop {

class Coin_Glitter : public AnimatedWorldObject {
public:
    void awake() override;
    void DestroyIt();
};

}  // namespace gemhop
