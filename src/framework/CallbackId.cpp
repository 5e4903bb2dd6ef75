/*
 * Compares and hashes callback identities so that equal ones give equal hashes.
 */
#include "framework/CallbackId.h"

#include <functional>

namespace gemhop {

bool CallbackId::operator==(const CallbackId& other) const {
    if (target_ != other.target_ || method_ != other.method_) return false;
    // A custom identity has no type and equals only another without one.
    if (!methodType_ || !other.methodType_) return methodType_ == other.methodType_;
    return *methodType_ == *other.methodType_;
}

std::size_t CallbackId::hash() const {
    std::size_t h = std::hash<const void*>{}(target_);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    if (methodType_) mix(methodType_->hash_code());
    // Reads the 16 method bytes as two 8-byte words, so kMethodBytes must stay a multiple of 8.
    for (size_t i = 0; i < method_.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t part = 0;
        std::memcpy(&part, method_.data() + i, sizeof(part));
        mix(std::hash<std::uint64_t>{}(part));
    }
    return h;
}

}  // namespace gemhop
