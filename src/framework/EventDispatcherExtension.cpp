/*
 * Adds a listener component to the object that owns a given component and gives it the
 * registration to keep. The four public overloads differ only in key and callback type and all go
 * through registerOn, which first has addListenerComponent pick the component and then calls
 * SetListener. The callback is registered at that moment; the listener component removes it later.
 */
#include "framework/EventDispatcherExtension.h"

#include "framework/EvenDisableListener.h"
#include "framework/EventDestroyListener.h"
#include "platform/core/Object.h"
#include "platform/services/Log.h"

namespace gemhop {

namespace {
EventListenerBase* addListenerComponent(platform::Component* mono, bool untilDisable) {
    // A destroyed component may still be pointed to, so its flag is tested before object() is
    // used.
    if (!mono || mono->destroyed()) {
        platform::Log::error("[EventDispatcher] RegisterListener needs a live component");
        return nullptr;
    }
    platform::Object& object = mono->object();
    if (untilDisable) return object.addComponent<EvenDisableListener>();
    return object.addComponent<EventDestroyListener>();
}

template <class Key, class Action>
EventListenerBase* registerOn(platform::Component* mono, const Key& key, const Action& action, bool untilDisable) {
    EventListenerBase* listener = addListenerComponent(mono, untilDisable);
    // An awake or enable call that arrives before this finds no listener and does nothing;
    // SetListener makes the registration itself.
    if (listener) listener->SetListener(key, action);
    return listener;
}
}  // namespace

EventListenerBase* EventDispatcherExtension::RegisterListener(platform::Component* mono, int key,
                                                              const EventCallback& action, bool untilDisable) {
    return registerOn(mono, key, action, untilDisable);
}
EventListenerBase* EventDispatcherExtension::RegisterListener(platform::Component* mono, int key,
                                                              const EventAction& action, bool untilDisable) {
    return registerOn(mono, key, action, untilDisable);
}
EventListenerBase* EventDispatcherExtension::RegisterListener(platform::Component* mono, const std::string& key,
                                                              const EventCallback& action, bool untilDisable) {
    return registerOn(mono, key, action, untilDisable);
}
EventListenerBase* EventDispatcherExtension::RegisterListener(platform::Component* mono, const std::string& key,
                                                              const EventAction& action, bool untilDisable) {
    return registerOn(mono, key, action, untilDisable);
}

}  // namespace gemhop
