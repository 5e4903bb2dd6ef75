#pragma once
// A scene-component base that gives T one live instance: the first T created claims
// `instance`; a later copy writes a warning and its whole object is destroyed.
// Derived classes put their creation code in OnAwake, which runs only for the copy
// that stays.
//
// Destroying objects is deferred to the end of the frame on our platform. The
// duplicate's object is therefore switched off at once (it gets no onEnable, no
// start, no update, and no other of its components or children is created) and
// marked destroyed, so no search finds it; it is freed at the end of the frame.
//
// `instance` is a weak reference: it reads as empty once the instance is destroyed.
#include "framework/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"

namespace gemhop {

template <class T>
class SingletonMono : public platform::Component {
public:
    static inline platform::Ref<T> instance;

    // An instance exists.
    static bool Initialized() { return static_cast<bool>(instance); }

    void awake() final {
        if (keepsAcrossLoads()) object().scene().keepAcrossLoads(&object());
        if (!instance) {
            instance.reset(static_cast<T*>(this));
        } else if (instance.get() != this) {
            platform::Log::warning("[MonoSingleton] Class {} is initialized multiple times", TypeName::fullOf<T>());
            platform::Object& duplicate = object();
            duplicate.scene().destroy(&duplicate);
            duplicate.setActive(false);
            return;
        }
        OnAwake();
    }

    void onDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    virtual void OnAwake() {}
    virtual void Preload() {}

protected:
    // The "Alive" variants keep their object across scene loads.
    virtual bool keepsAcrossLoads() const { return false; }
};

}  // namespace gemhop
