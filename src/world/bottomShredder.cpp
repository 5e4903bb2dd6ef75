#include "world/bottomShredder.h"

#include "enemies/Monster.h"
#include "platform/core/Reflection.h"

namespace gemhop {

void bottomShredder::onTriggerEnter(const platform::Contact& contact) {
    if (!contact.object) return;
    // The monster object, or a body whose child carries the monster.
    Monster* found = contact.object->getComponentInChildren<Monster>(true);
    if (!found) return;
    monster = found;
    found->Disable();
}

GEMHOP_COMPONENT(bottomShredder, platform::Component) {}

}  // namespace gemhop
