#pragma once
// A plain-object base that gives T one shared instance, made on first use from any
// thread: creation and reading happen under the class's lock, so two threads asking
// at once get the same instance. OnCreated runs once, under the lock; it may itself
// ask for Instance() (the lock is re-entrant) and gets the new instance.
#include <memory>
#include <mutex>

namespace gemhop {

template <class T>
class SingletonObject {
public:
    virtual ~SingletonObject() = default;

    static T& Instance() {
        std::lock_guard lock(_lock);
        if (!_instance) {
            _instance.reset(new T());
            static_cast<SingletonObject*>(_instance.get())->OnCreated();
        }
        return *_instance;
    }

    virtual void OnCreated() {}

protected:
    SingletonObject() = default;

    static inline std::unique_ptr<T> _instance;
    static inline std::recursive_mutex _lock;
};

}  // namespace gemhop
