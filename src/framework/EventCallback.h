#pragma once
// An event callback that takes the dispatched value, with its identity.
//
//     EventCallback(this, &RewardBox::OnFakeHiddenShow)   // a method taking const EventValue&
//     EventCallback(&onAnyEvent)                          // a plain function
//     EventCallback(CallbackId::custom(owner, 1), [](const EventValue& v) { ... })
#include "framework/CallbackId.h"
#include "framework/EventValue.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace gemhop {

class EventCallback {
public:
    using Function = std::function<void(const EventValue&)>;

    template <class O, class C, class M>
        requires std::is_function_v<M> && std::is_convertible_v<O*, C*> &&
                 std::is_invocable_v<M C::*, O*, const EventValue&>
    EventCallback(O* target, M C::*method)
        : id_(CallbackId::of(static_cast<const C*>(target), method)),
          function_([target, method](const EventValue& value) { std::invoke(method, target, value); }) {}

    template <class R, class A>
        requires std::is_invocable_v<R (*)(A), const EventValue&>
    EventCallback(R (*function)(A))
        : id_(CallbackId::of(function)), function_([function](const EventValue& value) { function(value); }) {}

    EventCallback(CallbackId identity, Function function) : id_(identity), function_(std::move(function)) {}

    const CallbackId& identity() const { return id_; }
    void operator()(const EventValue& value) const {
        if (function_) function_(value);
    }

private:
    CallbackId id_;
    Function function_;
};

}  // namespace gemhop
