/*
 * Registers BombBird as a LoopingMonster and exposes its three stone fields by name.
 */
#include "enemies/BombBird.h"

#include "platform/core/Reflection.h"

namespace gemhop {

GEMHOP_COMPONENT(BombBird, LoopingMonster) {
    t.field("nextStoneSpawnTime", &BombBird::nextStoneSpawnTime);
    t.field("nextStoneSpwanLeft", &BombBird::nextStoneSpwanLeft);
    t.field("haveStone", &BombBird::haveStone);
}

}  // namespace gemhop
