#pragma once
// What an event callback calls into, held weakly: the alive token of a scene object
// or component, or a weak pointer to an object kept by a shared pointer. A callback
// whose target has gone is never called again, and the dispatcher drops its
// registration at the next dispatch, so a listener destroyed without removing itself
// leaves nothing behind that could call into freed memory.
//
// A default-made target watches nothing: for plain functions, and for lambdas that
// own everything they touch.
#include "platform/core/Ref.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace gemhop {

// A scene object or component: something whose life the platform tracks.
template <class O>
concept HasAliveToken = requires(const O& o) {
    { o.aliveToken() } -> std::convertible_to<std::weak_ptr<platform::AliveToken>>;
};

class CallbackTarget {
public:
    CallbackTarget() = default;

    // A null pointer is a target that has already gone.
    template <HasAliveToken O>
    static CallbackTarget of(const O* target) {
        return CallbackTarget(target ? std::weak_ptr<const void>(target->aliveToken()) : std::weak_ptr<const void>{});
    }
    template <class O>
    static CallbackTarget of(const std::shared_ptr<O>& target) {
        return CallbackTarget(std::weak_ptr<const void>(target));
    }
    static CallbackTarget watching(std::weak_ptr<const void> alive) { return CallbackTarget(std::move(alive)); }

    bool watched() const { return watched_; }
    bool gone() const { return watched_ && alive_.expired(); }

private:
    explicit CallbackTarget(std::weak_ptr<const void> alive) : alive_(std::move(alive)), watched_(true) {}

    std::weak_ptr<const void> alive_;
    bool watched_ = false;
};

}  // namespace gemhop
