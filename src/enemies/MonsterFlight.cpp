// Monster: what the flying, swimming and hanging kinds share (moving the monster object
// between markers, their release from a freeze, their stomp).
#include "enemies/Monster.h"

#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/PlayerController.h"

#include <cmath>

namespace gemhop {

using namespace platform;

namespace {
// Compared on each axis apart: a monster 0.00005 off the marker stands on it, one 0.001 off does
// not.
constexpr float kSamePlace = 1e-4f;
}

// Until the monster has appeared and the level is in play this changes nothing, so frozen keeps
// its value.
void Monster::unfreezeFlying(bool restoreVelocity) {
    if (!appeared || !inGame()) return;
    if (anim) anim->speed = 1;
    frozen = false;
    if (isDying) {
        if (rb2D) {
            rb2D->setKinematic(false);
            if (restoreVelocity) rb2D->setVelocity(velocityBeforeFreeze);
        }
        // Leaves before the layer change: on the flying layer a dying monster could meet the
        // character again.
        return;
    }
    if (rb2D) rb2D->setKinematic(true);
    setLayers(kActiveFlyingLayer, false);
}

void Monster::knockOutByStomp() {
    canHarmPlayer = false;
    if (anim) anim->setBool(isKilled_hash, true);
    // From here shuttle no longer moves the monster or makes its body kinematic again, which would
    // stop the fall.
    isDying = true;
    setLayers(kDeadLayer, true);
    if (PlayerController* p = player.get()) p->playerVelocity.y = PlayerBounceForce;
    addScore();
    ThrowDown();
    playSound("enemyKilled");
}

int Monster::shuttle(Ref<Object>& target, const Ref<Object>& p1, const Ref<Object>& p2, float step) {
    if (appeared && !isDying && !frozen) {
        if (target) {
            Vec3 from = transform().position();
            Vec3 to = target->transform().position();
            float dx = to.x - from.x, dy = to.y - from.y;
            float distance = std::sqrt(dx * dx + dy * dy);
            // Landing exactly also covers a distance of 0, which the division below could not
            // take. Otherwise, with dx 3, dy 4 and a step of 1, the distance is 5 and the move is
            // 0.6 across and 0.8 up.
            if (distance <= step) transform().setPosition({to.x, to.y, from.z});
            else transform().setPosition({from.x + dx * step / distance, from.y + dy * step / distance, from.z});
        }
        if (rb2D) rb2D->setKinematic(true);
    }
    // Tested after the move, so the frame that lands on a marker also turns the target round.
    int reached = 0;
    if (isAt(p1.get())) {
        target = p2;
        reached |= 1;
    }
    if (isAt(p2.get())) {
        target = p1;
        reached |= 2;
    }
    return reached;
}

bool Monster::isAt(const Object* marker) const {
    if (!marker) return false;
    Vec3 a = transform().position(), b = marker->transform().position();
    return std::fabs(a.x - b.x) <= kSamePlace && std::fabs(a.y - b.y) <= kSamePlace;
}

}  // namespace gemhop
