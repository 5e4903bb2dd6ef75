/*
 * Moves towards targetPosition in each late frame and swaps that reference between the two markers
 * on arrival. start picks the first target; Freeze and Unfreeze only change isMoving, so the
 * platform resumes towards the same marker.
 */
#include "world/MovingPlatform.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"

namespace gemhop {

using namespace platform;

namespace {
constexpr float kArrivedSquared = 1e-10f;

bool at(Vec3 p, const Ref<Object>& marker) {
    if (!marker) return false;
    Vec3 d = marker->transform().position() - p;
    return d.x * d.x + d.y * d.y + d.z * d.z < kArrivedSquared;
}
}  // namespace

void MovingPlatform::start() {
    if (!Position1 || !Position2)
        Log::warning("MovingPlatform on '{}': Position1 and Position2 are both needed; it stays where it is",
                     object().path());
    targetPosition = Position1;
}

void MovingPlatform::lateUpdate() {
    if (!isMoving || !targetPosition) return;
    oldPos = transform().position();
    // moveTowards does not step past the marker, so the last step lands on it and the arrival test
    // can be this tight. The marker's position is read afresh each frame.
    newPos = moveTowards(oldPos, targetPosition->transform().position(), moveSpeed * Time::deltaTime());
    moveTo(newPos);
    if (at(newPos, Position1)) targetPosition = Position2;
    else if (at(newPos, Position2)) targetPosition = Position1;
}

void MovingPlatform::Freeze() { isMoving = false; }
void MovingPlatform::Unfreeze() { isMoving = true; }

GEMHOP_COMPONENT(MovingPlatform, CarryingPlatform) {
    t.field("Position1", &MovingPlatform::Position1);
    t.field("Position2", &MovingPlatform::Position2);
    t.field("targetPosition", &MovingPlatform::targetPosition);
    t.field("oldPos", &MovingPlatform::oldPos);
    t.field("newPos", &MovingPlatform::newPos);
    t.field("moveSpeed", &MovingPlatform::moveSpeed);
    t.field("isMoving", &MovingPlatform::isMoving);
}

}  // namespace gemhop
