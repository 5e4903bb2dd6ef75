#pragma once
// One table of the event dispatcher: keys of type K, each with the callbacks
// registered under it, called with a value of type V. T is the concrete table
// class; each has one process-wide instance, made on first use.
//
// Registrations keep their order: a dispatch calls them in the order they were first
// registered (a replacement keeps the place of the callback it replaces).
//
// A callback may add or remove registrations, also of the key being dispatched, and
// may dispatch again. A dispatch works on the registrations present when it began:
// one removed before its turn is not called, one added during the dispatch is first
// called by the next dispatch, and one replaced (registered again under its identity)
// before its turn is called in its new form.
//
// A registration whose target has gone (see CallbackTarget) is skipped and dropped by
// the next dispatch of its key, and by the next registration under it.
//
// All calls come from the main thread; the tables are not locked.
#include "framework/CallbackId.h"
#include "framework/CallbackTarget.h"
#include "framework/EventAction.h"
#include "framework/EventCallback.h"
#include "framework/EventValue.h"
#include "platform/services/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gemhop {

template <class T, class K, class V>
class EventObserver {
public:
    using Handler = std::function<void(const V&)>;

    static T& instance() {
        static T table;
        return table;
    }

    // Registers `handler` under `key` with `identity`, called while `target` is there;
    // a registration with the same identity under that key is replaced.
    void AddListener(const K& key, const CallbackId& identity, CallbackTarget target, Handler handler) {
        auto& list = observerDictionary[key];
        dropGone(list);
        auto shared = std::make_shared<const Handler>(std::move(handler));
        for (auto& r : list) {
            if (r->identity == identity) {
                r->handler = std::move(shared);
                r->target = std::move(target);
                return;
            }
        }
        list.push_back(std::make_shared<Registration>(Registration{identity, std::move(target), std::move(shared)}));
    }
    void AddListener(const K& key, const EventCallback& callback)
        requires std::is_same_v<V, EventValue>
    {
        AddListener(key, callback.identity(), callback.target(), [callback](const V& value) { callback(value); });
    }
    void AddListener(const K& key, const EventAction& action) {
        AddListener(key, action.identity(), action.target(), [action](const V&) { action(); });
    }

    // Removes the registration with `identity` under `key`, if any. The key stays
    // known (a later dispatch to it writes no debug line), even with nothing left.
    void RemoveListener(const K& key, const CallbackId& identity) {
        auto it = observerDictionary.find(key);
        if (it == observerDictionary.end()) return;
        auto& list = it->second;
        for (auto r = list.begin(); r != list.end(); ++r) {
            if ((*r)->identity == identity) {
                (*r)->removed = true;
                list.erase(r);
                return;
            }
        }
    }
    // Removes every registration under `key`, and the key with them.
    void RemoveListener(const K& key) {
        auto it = observerDictionary.find(key);
        if (it == observerDictionary.end()) return;
        for (auto& r : it->second) r->removed = true;
        observerDictionary.erase(it);
    }

    // Calls every callback registered under `key` with `value`. A key that was never
    // registered (or was removed as a whole) gets the debug line when `showDebugLog`.
    // An exception thrown by a callback reaches the caller; the callbacks after it are
    // not called.
    void Dispatch(const K& key, const V& value, bool showDebugLog) {
        auto it = observerDictionary.find(key);
        if (it == observerDictionary.end()) {
            if (showDebugLog)
                platform::Log::info(fmt::format("[EventDispatcher{2}] No dispatch to send: (key:{0}, action:{1})", key,
                                                T::describeValue(value), T::kKeyTypeName));
            return;
        }
        if (it->second.empty()) return;
        // The registrations at the start; the list itself may change under the calls.
        std::vector<std::shared_ptr<Registration>> snapshot = it->second;
        bool anyGone = false;
        for (auto& r : snapshot) {
            if (r->removed) continue;
            if (r->target.gone()) {
                anyGone = true;
                continue;
            }
            // Held while it runs: the callback may replace or remove its own registration.
            std::shared_ptr<const Handler> handler = r->handler;
            (*handler)(value);
        }
        // Looked up again: the callbacks may have changed the table.
        if (anyGone) {
            auto now = observerDictionary.find(key);
            if (now != observerDictionary.end()) dropGone(now->second);
        }
    }

    bool HasKey(const K& key) const { return observerDictionary.count(key) != 0; }
    // Registrations under `key` whose target is still there.
    std::size_t ListenerCount(const K& key) const {
        auto it = observerDictionary.find(key);
        if (it == observerDictionary.end()) return 0;
        return static_cast<std::size_t>(
            std::count_if(it->second.begin(), it->second.end(), [](const auto& r) { return !r->target.gone(); }));
    }
    // Forgets every key (tests, a clean restart).
    void Clear() {
        for (auto& [key, list] : observerDictionary)
            for (auto& r : list) r->removed = true;
        observerDictionary.clear();
    }

protected:
    EventObserver() = default;
    ~EventObserver() = default;

private:
    struct Registration {
        CallbackId identity;
        CallbackTarget target;
        std::shared_ptr<const Handler> handler;
        bool removed = false;
    };

    static void dropGone(std::vector<std::shared_ptr<Registration>>& list) {
        std::erase_if(list, [](const std::shared_ptr<Registration>& r) {
            if (!r->target.gone()) return false;
            r->removed = true;
            return true;
        });
    }

    std::unordered_map<K, std::vector<std::shared_ptr<Registration>>> observerDictionary;
};

}  // namespace gemhop
