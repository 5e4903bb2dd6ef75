/*
 * Turns the object off, rather than destroying it, on contact with the tag Left_Shredder; other
 * contacts are ignored.
 */
#include "world/Shreddable.h"

#include "platform/core/Reflection.h"

namespace gemhop {

void Shreddable::onTriggerEnter(const platform::Contact& contact) {
    static const std::string kLeftShredderTag = "Left_Shredder";
    if (contact.compareTag(kLeftShredderTag)) object().setActive(false);
}

GEMHOP_COMPONENT(Shreddable, platform::Component) {}

}  // namespace gemhop
