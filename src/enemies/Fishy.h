#pragma once
// A fish that swims straight on at MoveSpeed, through everything (no side line, no
// patrol). Made like every monster (Monster.h); its body is kinematic while it swims.
// A stomp flattens it where it is (it does not fade: a shredder removes it); fireballs,
// knock areas and the star knock it out. Layers: 20 while it swims, 16 frozen or dead.
#include "enemies/Monster.h"

namespace gemhop {

class Fishy : public Monster {
public:
    void update() override;
    void Unfreeze() override;
};

}  // namespace gemhop
