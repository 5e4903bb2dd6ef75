/*
 * Passes a touch to the shared hazard helper, and looks for the left shredder only when the
 * contact is no character.
 */
#include "enemies/Spike.h"

#include "enemies/HazardTouch.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerController.h"

namespace gemhop {

using namespace platform;

void Spike::awake() {
    player = object().scene().findOneOfType<PlayerController>(true);
    boxCol = getComponent<BoxCollider>();
}

void Spike::onTriggerEnter(const Contact& contact) {
    if (PlayerController* p = HazardTouch::player(contact)) HazardTouch::hurt(*p, HazardTouch::Grace::Respected);
    else if (contact.compareTag(HazardTouch::kLeftShredderTag)) object().setActive(false);
}

// With its collider off the spike gets no contacts, so it needs no frozen flag to test in
// onTriggerEnter.
void Spike::Freeze() {
    if (boxCol) boxCol->setEnabled(false);
}

void Spike::Unfreeze() {
    if (boxCol) boxCol->setEnabled(true);
}

GEMHOP_COMPONENT(Spike, MovableWorldObject) {
    t.field("boxCol", &Spike::boxCol);
    t.field("player", &Spike::player);
    t.operation("Freeze", &Spike::Freeze);
    t.operation("Unfreeze", &Spike::Unfreeze);
}

}  // namespace gemhop
