#include "enemies/Spider.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace gemhop {

using namespace platform;

void Spider::start() { targetPosition = Position1; }

void Spider::update() {
    if (!inGame()) return;
    float step = MoveSpeed * Time::deltaTime();
    if (targetPosition && targetPosition == Position2) step *= kTowardsPosition2;
    shuttle(targetPosition, Position1, Position2, step);
}

void Spider::Unfreeze() { unfreezeFlying(true); }

void Spider::cutThread() {
    if (trail) trail->setActive(false);
}

void Spider::StompedByPlayer(Collider* /*col*/) {
    cutThread();
    knockOutByStomp();
}

void Spider::GotHit() {
    Monster::GotHit();
    cutThread();
}

GEMHOP_COMPONENT(Spider, Monster) {
    t.field("Position1", &Spider::Position1);
    t.field("Position2", &Spider::Position2);
    t.field("targetPosition", &Spider::targetPosition);
    t.field("trail", &Spider::trail);
}

}  // namespace gemhop
