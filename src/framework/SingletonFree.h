#pragma once
// A SingletonMono made on first use: Instance() finds a T in the scene, or makes a new
// object named after T (its simple name) and adds a T to it.
#include "framework/SceneAccess.h"
#include "framework/SingletonMono.h"
#include "framework/TypeName.h"
#include "platform/services/Log.h"

namespace gemhop {

template <class T>
class SingletonFree : public SingletonMono<T> {
public:
    static T* Instance() {
        using Base = SingletonMono<T>;
        if (!Base::instance) {
            platform::Scene* scene = SceneAccess::current(TypeName::fullOf<T>());
            if (!scene) return nullptr;
            Base::instance.reset(scene->template findObjectOfType<T>());
            if (!Base::instance) {
                platform::Log::info("[Singleton] Class {} not found! Create empty instance", TypeName::fullOf<T>());
                platform::Object* object = scene->createObject(TypeName::simpleOf<T>());
                // Its awake claims the instance.
                T* made = object->addComponent<T>();
                if (!Base::instance) Base::instance.reset(made);
            }
        }
        return Base::instance.get();
    }
};

}  // namespace gemhop
