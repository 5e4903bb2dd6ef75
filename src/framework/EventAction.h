/*
 * Packs a call without arguments together with the identity that tells registrations apart and the
 * target that ends it. The constructors fill these parts from a method, a plain function or a
 * caller's own function. The call operator checks the target before it runs the stored function.
 */
#pragma once
// An event callback without argument, with its identity and its target held weakly
// (see CallbackTarget); the dispatched value is dropped when it is called.
//
//     EventAction(this, &RewardBox::Reveal)           // a component or scene object
//     EventAction(receiver, &Receiver::OnPing)        // a std::shared_ptr<Receiver>
//     EventAction(CallbackId::custom(owner, 1), [] { ... })
#include "framework/CallbackId.h"
#include "framework/CallbackTarget.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace gemhop {

class EventAction {
public:
    using Function = std::function<void()>;

    // The function keeps a raw pointer, so it must run only through operator(), which checks the
    // target first; a null target counts as gone and is never called.
    template <HasAliveToken O, class C, class M>
        requires std::is_function_v<M> && std::is_convertible_v<O*, C*> && std::is_invocable_v<M C::*, O*>
    EventAction(O* target, M C::*method)
        : id_(CallbackId::of(static_cast<const C*>(target), method)),
          target_(CallbackTarget::of(target)),
          function_([target, method] { std::invoke(method, target); }) {}

    // Only a weak pointer is captured: a shared one would keep the object alive, and the target
    // would never be gone.
    template <class O, class C, class M>
        requires std::is_function_v<M> && std::is_convertible_v<O*, C*> && std::is_invocable_v<M C::*, O*>
    EventAction(const std::shared_ptr<O>& target, M C::*method)
        : id_(CallbackId::of(static_cast<const C*>(target.get()), method)),
          target_(CallbackTarget::of(target)),
          function_([weak = std::weak_ptr<O>(target), method] {
              if (auto held = weak.lock()) std::invoke(method, held.get());
          }) {}

    template <class R>
    EventAction(R (*function)()) : id_(CallbackId::of(function)), function_([function] { function(); }) {}

    // Without a target the action never expires, so the function must own whatever it touches.
    EventAction(CallbackId identity, Function function) : id_(identity), function_(std::move(function)) {}
    EventAction(CallbackId identity, CallbackTarget target, Function function)
        : id_(identity), target_(std::move(target)), function_(std::move(function)) {}

    const CallbackId& identity() const { return id_; }
    const CallbackTarget& target() const { return target_; }
    void operator()() const {
        if (function_ && !target_.gone()) function_();
    }

private:
    CallbackId id_;
    CallbackTarget target_;
    Function function_;
};

}  // namespace gemhop
