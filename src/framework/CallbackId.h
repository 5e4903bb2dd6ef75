#pragma once
// The identity of an event callback: the object it calls and the method it calls
// on it. Two callbacks made separately for the same method of the same object have
// equal identities, so registering the second replaces the first and passing a
// newly made one removes the registration.
//
// A callback that is not a method of an object (a plain function, or a lambda) gets
// its identity from the function's address, or from an owner pointer and a tag the
// caller chooses.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace gemhop {

class CallbackId {
public:
    CallbackId() = default;

    // A method of an object. The object pointer is taken as the method's class sees it,
    // so the same object reached through different base pointers gives one identity.
    template <class C, class M>
        requires std::is_function_v<M>
    static CallbackId of(const C* target, M C::*method) {
        static_assert(sizeof(method) <= kMethodBytes, "member function pointer larger than expected");
        CallbackId id;
        id.target_ = static_cast<const void*>(target);
        id.methodType_ = &typeid(method);
        std::memcpy(id.method_.data(), &method, sizeof(method));
        return id;
    }

    // A plain function.
    template <class R, class... A>
    static CallbackId of(R (*function)(A...)) {
        static_assert(sizeof(function) <= kMethodBytes);
        CallbackId id;
        id.methodType_ = &typeid(function);
        std::memcpy(id.method_.data(), &function, sizeof(function));
        return id;
    }

    // An identity chosen by the caller: an owner (or nullptr) and a number.
    static CallbackId custom(const void* owner, std::uint64_t tag) {
        CallbackId id;
        id.target_ = owner;
        std::memcpy(id.method_.data(), &tag, sizeof(tag));
        return id;
    }

    const void* target() const { return target_; }
    // The integer form of the identity (a hash; equal identities give equal numbers).
    std::size_t hash() const;

    bool operator==(const CallbackId& other) const;

private:
    static constexpr std::size_t kMethodBytes = 16;

    const void* target_ = nullptr;
    const std::type_info* methodType_ = nullptr;  // nullptr for custom identities
    std::array<unsigned char, kMethodBytes> method_{};
};

}  // namespace gemhop
