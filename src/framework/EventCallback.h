#pragma once
// An event callback that takes the dispatched value, with its identity and its
// target held weakly (see CallbackTarget): once the target has gone the callback does
// nothing and its registration is dropped.
//
//     EventCallback(this, &RewardBox::OnFakeHiddenShow)   // a component or scene object
//     EventCallback(receiver, &Receiver::OnValue)         // a std::shared_ptr<Receiver>
//     EventCallback(&onAnyEvent)                          // a plain function
//     EventCallback(CallbackId::custom(owner, 1), [](const EventValue& v) { ... })
//
// A method of any other object cannot be bound: nothing would tell when it is gone.
#include "framework/CallbackId.h"
#include "framework/CallbackTarget.h"
#include "framework/EventValue.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace gemhop {

class EventCallback {
public:
    using Function = std::function<void(const EventValue&)>;

    template <HasAliveToken O, class C, class M>
        requires std::is_function_v<M> && std::is_convertible_v<O*, C*> &&
                 std::is_invocable_v<M C::*, O*, const EventValue&>
    EventCallback(O* target, M C::*method)
        : id_(CallbackId::of(static_cast<const C*>(target), method)),
          target_(CallbackTarget::of(target)),
          function_([target, method](const EventValue& value) { std::invoke(method, target, value); }) {}

    template <class O, class C, class M>
        requires std::is_function_v<M> && std::is_convertible_v<O*, C*> &&
                 std::is_invocable_v<M C::*, O*, const EventValue&>
    EventCallback(const std::shared_ptr<O>& target, M C::*method)
        : id_(CallbackId::of(static_cast<const C*>(target.get()), method)),
          target_(CallbackTarget::of(target)),
          function_([weak = std::weak_ptr<O>(target), method](const EventValue& value) {
              if (auto held = weak.lock()) std::invoke(method, held.get(), value);
          }) {}

    template <class R, class A>
        requires std::is_invocable_v<R (*)(A), const EventValue&>
    EventCallback(R (*function)(A))
        : id_(CallbackId::of(function)), function_([function](const EventValue& value) { function(value); }) {}

    EventCallback(CallbackId identity, Function function) : id_(identity), function_(std::move(function)) {}
    EventCallback(CallbackId identity, CallbackTarget target, Function function)
        : id_(identity), target_(std::move(target)), function_(std::move(function)) {}

    const CallbackId& identity() const { return id_; }
    const CallbackTarget& target() const { return target_; }
    void operator()(const EventValue& value) const {
        if (function_ && !target_.gone()) function_(value);
    }

private:
    CallbackId id_;
    CallbackTarget target_;
    Function function_;
};

}  // namespace gemhop
