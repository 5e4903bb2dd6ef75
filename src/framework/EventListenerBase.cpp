/*
 * Turns a key and a callback into one function that adds or removes the registration, and runs it
 * as the component's life demands. SetListener builds that function, install swaps it in and
 * registers at once, and callListener records the state for the destructor.
 */
#include "framework/EventListenerBase.h"

#include "framework/EventDispatcher.h"
#include "platform/core/Reflection.h"

namespace gemhop {

namespace {
template <class Key, class Action>
std::function<void(bool)> makeListener(Key key, Action action) {
    // Key and callback are held by value, so removal presents the same identity that was added,
    // even after the caller's originals are gone.
    return [key = std::move(key), action = std::move(action)](bool registered) {
        if (registered) EventDispatcher::Instance().AddListener(key, action, false);
        else EventDispatcher::Instance().RemoveListener(key, action, false);
    };
}
}  // namespace

EventListenerBase::~EventListenerBase() {
    if (registered_) callListener(false);
}

void EventListenerBase::callListener(bool registered) {
    // Before SetListener there is nothing to run, and registered_ stays as it is.
    if (!listener) return;
    registered_ = registered;
    listener(registered);
}

void EventListenerBase::install(std::function<void(bool)> fn) {
    // One registration per component: a registration made by an earlier call is removed
    // first, so that it cannot outlive the component.
    if (registered_) callListener(false);
    listener = std::move(fn);
    callListener(true);
}

void EventListenerBase::SetListener(int key, const EventCallback& action) { install(makeListener(key, action)); }
void EventListenerBase::SetListener(int key, const EventAction& action) { install(makeListener(key, action)); }
void EventListenerBase::SetListener(const std::string& key, const EventCallback& action) {
    install(makeListener(key, action));
}
void EventListenerBase::SetListener(const std::string& key, const EventAction& action) {
    install(makeListener(key, action));
}

GEMHOP_COMPONENT(EventListenerBase, platform::Component) {}

}  // namespace gemhop
