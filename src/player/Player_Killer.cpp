/*
 * Turns a touch of the trigger into death by calling Starts_Dying directly, past the form check in
 * GotHit, with a character looked up in awake as fallback.
 */
#include "player/Player_Killer.h"

#include "platform/core/Contact.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "player/PlayerController.h"

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(Player_Killer, Component) {}

void Player_Killer::awake() { player = object().scene().findObjectOfType<PlayerController>(true); }

void Player_Killer::onTriggerEnter(const Contact& contact) {
    if (!contact.compareTag("Player")) return;
    PlayerController* victim = contact.object ? contact.object->getComponentInParent<PlayerController>() : nullptr;
    // The tagged object may have no controller on itself or its parents; the one found in awake
    // then stands in.
    if (!victim) victim = player.get();
    if (victim && !victim->isDying) victim->Starts_Dying();
}

}  // namespace gemhop
