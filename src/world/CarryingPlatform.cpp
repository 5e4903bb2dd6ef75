#include "world/CarryingPlatform.h"

#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/services/Log.h"
#include "player/PlayerController.h"
#include "world/WorldLinks.h"

#include <algorithm>

namespace gemhop {

using namespace platform;

namespace {
const std::string kRiderFootTag = "Player_Foot";
// Feet this close above the deck's old top count as standing on it.
constexpr float kStandingSlack = PlayerController::skinWidth;
}  // namespace

void CarryingPlatform::awake() {
    player = WorldLinks::player(*this, WorldLinks::level(*this));
    deck = getComponent<BoxCollider>();
    if (!deck) Log::error("{} on '{}': no BoxCollider to stand on", typeName(), object().path());
}

void CarryingPlatform::onTriggerEnter(const Contact& contact) {
    if (!contact.compareTag(kRiderFootTag)) return;
    isPlayerAttached = true;
    footArrived();
}

void CarryingPlatform::onTriggerExit(const Contact& contact) {
    if (contact.compareTag(kRiderFootTag)) isPlayerAttached = false;
}

void CarryingPlatform::moveTo(Vec3 position) {
    Transform& t = transform();
    float dy = position.y - t.position().y;
    t.setPosition(position);
    PlayerController* p = player.get();
    if (!p || dy == 0) return;
    Transform& body = p->transform();
    if (isPlayerAttached) {
        body.translate({0, dy > 0 ? dy : -roomBelow(*p, -dy)});
        return;
    }
    if (dy < 0 || !deck || !p->boxCol) return;
    // Rising: feet standing on the old top (or swept by the rise) go up onto the new top.
    Bounds deckNow = deck->bounds(), feet = p->boxCol->bounds();
    float top = deckNow.max.y;
    bool over = feet.max.x > deckNow.min.x && feet.min.x < deckNow.max.x;
    float bottom = feet.min.y;
    if (over && bottom >= top - dy - kStandingSlack && bottom < top) body.translate({0, top - bottom, 0});
}

// How far the character can go down, up to `wanted`: its feet stop on whatever solid is
// below (the deck, which has already moved, or the ground the deck sinks into). The rays
// start a skin above the feet, as the character's own do.
float CarryingPlatform::roomBelow(const PlayerController& p, float wanted) {
    if (!p.boxCol) return wanted;
    Bounds b = p.boxCol->bounds();
    float skin = PlayerController::skinWidth;
    float room = wanted;
    for (float x : {b.min.x + skin, (b.min.x + b.max.x) / 2, b.max.x - skin}) {
        RaycastHit hit = Physics::raycast({x, b.min.y + skin}, {0, -1}, wanted + skin, p.bottomCollisionMask);
        if (hit) room = std::min(room, hit.distance - skin);
    }
    return std::max(room, 0.0f);
}

GEMHOP_COMPONENT(CarryingPlatform, MovableWorldObject) {
    t.field("isPlayerAttached", &CarryingPlatform::isPlayerAttached);
    t.field("player", &CarryingPlatform::player);
    t.field("deck", &CarryingPlatform::deck);
}

}  // namespace gemhop
