#pragma once
// An event callback without argument, with its identity; the dispatched value is
// dropped when it is called.
//
//     EventAction(this, &RewardBox::Reveal)
//     EventAction(CallbackId::custom(owner, 1), [] { ... })
#include "framework/CallbackId.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace gemhop {

class EventAction {
public:
    using Function = std::function<void()>;

    template <class O, class C, class M>
        requires std::is_function_v<M> && std::is_convertible_v<O*, C*> && std::is_invocable_v<M C::*, O*>
    EventAction(O* target, M C::*method)
        : id_(CallbackId::of(static_cast<const C*>(target), method)),
          function_([target, method] { std::invoke(method, target); }) {}

    template <class R>
    EventAction(R (*function)()) : id_(CallbackId::of(function)), function_([function] { function(); }) {}

    EventAction(CallbackId identity, Function function) : id_(identity), function_(std::move(function)) {}

    const CallbackId& identity() const { return id_; }
    void operator()() const {
        if (function_) function_();
    }

private:
    CallbackId id_;
    Function function_;
};

}  // namespace gemhop
