/*
 * Moves the spider between two markers and fits the thread to it afterwards, in that order so the
 * thread meets the back in the same frame. Both ways of dying go through cutThread, after which
 * fitThread does nothing.
 */
#include "enemies/Spider.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace gemhop {

using namespace platform;

void Spider::start() {
    targetPosition = Position1;
    fitThread();
}

void Spider::update() {
    if (inGame()) {
        float step = MoveSpeed * Time::deltaTime();
        // With MoveSpeed 2 and a frame of 0.02 s it climbs 0.04 and drops 0.052.
        if (targetPosition && targetPosition == Position2) step *= kTowardsPosition2;
        shuttle(targetPosition, Position1, Position2, step);
    }
    fitThread();
}

void Spider::fitThread() {
    if (!trail || !trail->activeSelf()) return;
    // The thread's picture is one unit long, hanging down from its position.
    Transform& t = trail->transform();
    // Hanging from 10 with the spider at 6, the back is at 6.6 and the length 3.4.
    float length = t.position().y - (transform().position().y + kBackHeight);
    Vec3 s = t.localScale();
    if (s.y != length) t.setLocalScale({s.x, std::max(length, 0.0f), s.z});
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
