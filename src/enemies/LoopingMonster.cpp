#include "enemies/LoopingMonster.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace gemhop {

using namespace platform;

void LoopingMonster::start() { targetPosition = Position1; }

void LoopingMonster::update() {
    if (!inGame()) return;
    int reached = shuttle(targetPosition, Position1, Position2, MoveSpeed * Time::deltaTime());
    // The kinds that look where they fly turn with the target (the art faces left).
    if (facesTarget && (reached & 1)) transform().setLocalScale({-1, 1, 1});
    if (facesTarget && (reached & 2)) transform().setLocalScale({1, 1, 1});
}

void LoopingMonster::Unfreeze() { unfreezeFlying(true); }

void LoopingMonster::StompedByPlayer(Collider* /*col*/) { knockOutByStomp(); }

GEMHOP_COMPONENT(LoopingMonster, Monster) {
    t.field("Position1", &LoopingMonster::Position1);
    t.field("Position2", &LoopingMonster::Position2);
    t.field("targetPosition", &LoopingMonster::targetPosition);
}

}  // namespace gemhop
