#pragma once
// A scene-component base that gives T one instance kept across scene loads: the
// first T created claims `_instance` and its object is kept; a later T (say one
// brought by a newly loaded scene) loses only that component, the rest of its object
// stays. Instance() finds a T in the scene, or makes a new unnamed object with a T.
//
// Derived classes that override awake() call PersistentSingleton<T>::awake() first
// and stop when destroyed() is then true (they were the duplicate). Removing a
// component is deferred to the end of the frame on our platform: the duplicate is
// disabled at once (no onEnable, start or update) and marked destroyed, so searches
// and getComponent no longer find it.
//
// `_instance` is a weak reference: it reads as empty once the instance is destroyed.
#include "framework/SceneAccess.h"
#include "framework/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace gemhop {

template <class T>
class PersistentSingleton : public platform::Component {
public:
    static inline platform::Ref<T> _instance;

    static T* Instance() {
        if (!_instance) {
            platform::Scene* scene = SceneAccess::current(TypeName::fullOf<T>());
            if (!scene) return nullptr;
            _instance.reset(scene->template findObjectOfType<T>());
            if (!_instance) {
                T* made = scene->createObject("")->template addComponent<T>();
                if (!_instance) _instance.reset(made);
            }
        }
        return _instance.get();
    }

    void awake() override {
        if (!_instance) {
            _instance.reset(static_cast<T*>(this));
            object().scene().keepAcrossLoads(&object());
        } else if (_instance.get() != this) {
            object().scene().destroy(this);
            setEnabled(false);
        }
    }

    void onDestroy() override {
        if (_instance.get() == this) _instance.reset();
    }
};

}  // namespace gemhop
