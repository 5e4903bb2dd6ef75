#pragma once
// The process-wide event bus: senders dispatch a value under a key, and every
// callback registered under that key is called with it. Integer keys and text keys
// are separate tables (100 and "100" are different keys); the dispatcher holds no
// state of its own and forwards to IntEventObserver or StringEventObserver.
//
// A callback's identity is its object and method (see CallbackId): registering the
// same method of the same object twice under one key leaves one registration, and a
// newly made callback for it removes it. The target is held weakly: a callback whose
// object has gone is skipped and its registration dropped, so a listener destroyed
// without removing itself is harmless. `showDebugLog` only matters to Dispatch.
// What a callback may do during a dispatch is described in EventObserver.h.
#include "framework/EventAction.h"
#include "framework/EventCallback.h"
#include "framework/EventValue.h"
#include "framework/Singleton.h"

#include <string>

namespace gemhop {

class EventDispatcher : public Singleton<EventDispatcher> {
public:
    void AddListener(int key, const EventCallback& eventCallback, bool showDebugLog = false);
    void AddListener(int key, const EventAction& eventCallback, bool showDebugLog = false);
    void AddListener(const std::string& key, const EventCallback& eventCallback, bool showDebugLog = false);
    void AddListener(const std::string& key, const EventAction& eventCallback, bool showDebugLog = false);

    void RemoveListener(int key, const EventCallback& eventCallback, bool showDebugLog = false);
    void RemoveListener(int key, const EventAction& eventCallback, bool showDebugLog = false);
    void RemoveListener(const std::string& key, const EventCallback& eventCallback, bool showDebugLog = false);
    void RemoveListener(const std::string& key, const EventAction& eventCallback, bool showDebugLog = false);
    void RemoveListener(int key);
    void RemoveListener(const std::string& key);

    void Dispatch(int key, const EventValue& value = {}, bool showDebugLog = false);
    void Dispatch(const std::string& key, const EventValue& value = {}, bool showDebugLog = false);
};

}  // namespace gemhop
