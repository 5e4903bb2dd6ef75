#pragma once
// Weak references to objects and components: they read as empty once the target
// is destroyed, so nothing keeps a dangling pointer to a thing that can go away.
#include <memory>

namespace gemhop::platform {

// Each object and component owns one token; references watch it.
struct AliveToken {};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.rawUnchecked()), token_(other.token()) {}

    void reset(T* target = nullptr) {
        ptr_ = target;
        token_ = target ? target->aliveToken() : std::weak_ptr<AliveToken>{};
    }
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

    T* rawUnchecked() const { return ptr_; }
    const std::weak_ptr<AliveToken>& token() const { return token_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<AliveToken> token_;
};

}  // namespace gemhop::platform
