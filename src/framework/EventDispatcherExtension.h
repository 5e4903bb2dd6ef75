#pragma once
// Ties a dispatcher registration to the object of a component: puts a new
// EvenDisableListener (untilDisable: registered while the object is active) or
// EventDestroyListener (registered until the object is destroyed) on that object and
// hands it the registration. A new listener component is added on every call, so
// several registrations on one object each keep their own.
#include "framework/EventAction.h"
#include "framework/EventCallback.h"
#include "framework/EventListenerBase.h"
#include "platform/core/Component.h"

#include <string>

namespace gemhop {

class EventDispatcherExtension {
public:
    // Returns the listener component, or nullptr when `mono` is null or destroyed.
    static EventListenerBase* RegisterListener(platform::Component* mono, int key, const EventCallback& action,
                                               bool untilDisable);
    static EventListenerBase* RegisterListener(platform::Component* mono, int key, const EventAction& action,
                                               bool untilDisable);
    static EventListenerBase* RegisterListener(platform::Component* mono, const std::string& key,
                                               const EventCallback& action, bool untilDisable);
    static EventListenerBase* RegisterListener(platform::Component* mono, const std::string& key,
                                               const EventAction& action, bool untilDisable);
};

}  // namespace gemhop
