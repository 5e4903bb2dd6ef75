#pragma once
// A plain-object base (not part of any scene) that gives T one shared instance,
// made with T's default constructor on first use and then initialised:
//
//     class EventDispatcher : public Singleton<EventDispatcher> { ... };
//     EventDispatcher::Instance().Dispatch(...);
//
// The instance lives until the program ends. Main thread only.
#include <memory>

namespace gemhop {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!instance) {
            instance.reset(new T());
            // Set before Initialize runs, so Initialize may use Instance() itself.
            static_cast<Singleton*>(instance.get())->Initialize();
            initialized = true;
        }
        return *instance;
    }
    static bool Initialized() { return initialized; }

    virtual void Initialize() {}
    virtual void Preload() {}

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> instance;
    static inline bool initialized = false;
};

}  // namespace gemhop
