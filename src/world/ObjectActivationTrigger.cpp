/*
 * awake either hides the target to wait for the activator or frees it at once; release later does
 * the freeing. In both cases the trigger ends by switching its own object off, so it fires once.
 */
#include "world/ObjectActivationTrigger.h"

#include "platform/core/Reflection.h"
#include "platform/services/Log.h"

namespace gemhop {

namespace {
const std::string kActivatorAreaTag = "Activator";
}

void ObjectActivationTrigger::awake() {
    if (!targetObject) {
        platform::Log::warning("ObjectActivationTrigger on '{}': no targetObject; it releases nothing", object().path());
        return;
    }
    if (!isActiveAtStart) {
        targetObject->setActive(false);
    } else {
        // The target leaves first: if it were still a child of this trigger, switching the trigger
        // off would take it along.
        targetObject->setParent(object().parent());
        object().setActive(false);
    }
}

void ObjectActivationTrigger::onTriggerEnter(const platform::Contact& contact) {
    if (contact.compareTag(kActivatorAreaTag)) release();
}

void ObjectActivationTrigger::release() {
    // If the target no longer exists, the trigger still switches itself off.
    if (platform::Object* target = targetObject.get()) {
        if (!target->activeSelf()) target->setActive(true);
        target->setParent(object().parent());
    }
    object().setActive(false);
}

GEMHOP_COMPONENT(ObjectActivationTrigger, platform::Component) {
    t.field("isActiveAtStart", &ObjectActivationTrigger::isActiveAtStart);
    t.field("targetObject", &ObjectActivationTrigger::targetObject);
}

}  // namespace gemhop
