/*
 * Forwards each call to one of two process-wide tables, chosen by the key's type: IntEventObserver
 * for integers, StringEventObserver for text. Callbacks are handed over whole when added, but only
 * their identity is used to remove them. Call order, replacement and the dropping of gone targets
 * are settled in the tables.
 */
#include "framework/EventDispatcher.h"

#include "framework/IntEventObserver.h"
#include "framework/StringEventObserver.h"

namespace gemhop {

// The unnamed flag has no effect here; only Dispatch passes its flag on.
void EventDispatcher::AddListener(int key, const EventCallback& eventCallback, bool) {
    IntEventObserver::instance().AddListener(key, eventCallback);
}
void EventDispatcher::AddListener(int key, const EventAction& eventCallback, bool) {
    IntEventObserver::instance().AddListener(key, eventCallback);
}
void EventDispatcher::AddListener(const std::string& key, const EventCallback& eventCallback, bool) {
    StringEventObserver::instance().AddListener(key, eventCallback);
}
void EventDispatcher::AddListener(const std::string& key, const EventAction& eventCallback, bool) {
    StringEventObserver::instance().AddListener(key, eventCallback);
}

// The table looks only at the identity, so the function inside the callback is neither run nor
// compared and may even be empty.
void EventDispatcher::RemoveListener(int key, const EventCallback& eventCallback, bool) {
    IntEventObserver::instance().RemoveListener(key, eventCallback.identity());
}
void EventDispatcher::RemoveListener(int key, const EventAction& eventCallback, bool) {
    IntEventObserver::instance().RemoveListener(key, eventCallback.identity());
}
void EventDispatcher::RemoveListener(const std::string& key, const EventCallback& eventCallback, bool) {
    StringEventObserver::instance().RemoveListener(key, eventCallback.identity());
}
void EventDispatcher::RemoveListener(const std::string& key, const EventAction& eventCallback, bool) {
    StringEventObserver::instance().RemoveListener(key, eventCallback.identity());
}
// This clears the key for all listeners, not just the caller's own.
void EventDispatcher::RemoveListener(int key) { IntEventObserver::instance().RemoveListener(key); }
void EventDispatcher::RemoveListener(const std::string& key) { StringEventObserver::instance().RemoveListener(key); }

void EventDispatcher::Dispatch(int key, const EventValue& value, bool showDebugLog) {
    IntEventObserver::instance().Dispatch(key, value, showDebugLog);
}
void EventDispatcher::Dispatch(const std::string& key, const EventValue& value, bool showDebugLog) {
    StringEventObserver::instance().Dispatch(key, value, showDebugLog);
}

}  // namespace gemhop
