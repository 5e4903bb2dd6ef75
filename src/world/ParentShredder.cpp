/*
 * On contact with the tag Left_Shredder it switches off the parent object, or its own object when
 * it has no parent.
 */
#include "world/ParentShredder.h"

#include "platform/core/Reflection.h"

namespace gemhop {

void ParentShredder::onTriggerEnter(const platform::Contact& contact) {
    static const std::string kLeftShredderTag = "Left_Shredder";
    if (!contact.compareTag(kLeftShredderTag)) return;
    platform::Object* parent = object().parent();
    (parent ? *parent : object()).setActive(false);
}

GEMHOP_COMPONENT(ParentShredder, platform::Component) {}

}  // namespace gemhop
