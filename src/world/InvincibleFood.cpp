/*
 * While Appearing holds and the level is in play, each update takes one inherited rise step.
 * Touching the character grants the effect, plays a sound, scores and switches the whole group
 * off.
 */
#include "world/InvincibleFood.h"

#include "platform/core/Reflection.h"
#include "player/PlayerController.h"
#include "world/WorldLinks.h"

namespace gemhop {

using namespace platform;

void InvincibleFood::update() {
    if (Appearing && WorldLinks::inPlay(levelManager.get(), player.get())) rise();
}

void InvincibleFood::onTriggerEnter(const Contact& contact) {
    static const std::string kPlayerTag = "Player";
    if (!contact.compareTag(kPlayerTag) || !contact.object) return;
    if (auto* p = contact.object->getComponentInParent<PlayerController>()) p->SetInvincible();
    WorldLinks::playSound("TransitUp");
    addScore(kScore);
    // Comes last because addScore still uses this object's position.
    group().setActive(false);
}

GEMHOP_COMPONENT(InvincibleFood, PowerUp) {}

}  // namespace gemhop
