#pragma once
// A bird that flies to and fro between its two markers, always looking the way it flies.
// A looping monster (LoopingMonster.h) that faces its target: the art faces left, so it
// is mirrored while it heads for Position2 (place Position2 to the right of Position1).
#include "enemies/LoopingMonster.h"

namespace gemhop {

class Birdy : public LoopingMonster {
public:
    Birdy() { facesTarget = true; }
};

}  // namespace gemhop
