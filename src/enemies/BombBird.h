#pragma once
// A bigger bird carrying a stone, flying to and fro like Birdy (LoopingMonster.h, facing
// the way it flies). It drops nothing: the stone fields are kept for the level data that
// sets them, and no behaviour reads them.
#include "enemies/LoopingMonster.h"

namespace gemhop {

class BombBird : public LoopingMonster {
public:
    BombBird() { facesTarget = true; }

    float nextStoneSpawnTime = 0;
    float nextStoneSpwanLeft = 0;
    bool haveStone = false;
};

}  // namespace gemhop
