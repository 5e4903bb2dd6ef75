#pragma once
// A SingletonMono whose instance must be placed in the scene: Instance() finds it
// there, or writes an error (on every call) and returns nullptr.
#include "framework/SceneAccess.h"
#include "framework/SingletonMono.h"
#include "framework/TypeName.h"
#include "platform/services/Log.h"

namespace gemhop {

template <class T>
class SingletonBind : public SingletonMono<T> {
public:
    static T* Instance() {
        using Base = SingletonMono<T>;
        if (!Base::instance) {
            platform::Scene* scene = SceneAccess::current(TypeName::fullOf<T>());
            if (scene) Base::instance.reset(scene->template findObjectOfType<T>());
            if (!Base::instance) {
                platform::Log::error("[Singleton] Class {} must be added to scene before run!", TypeName::fullOf<T>());
                return nullptr;
            }
        }
        return Base::instance.get();
    }
};

}  // namespace gemhop
