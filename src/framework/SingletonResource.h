#pragma once
// A SingletonMono made from a template on first use. ResourcePath() is
// "Prefabs/{T}/{T}" (T's simple name); on our platform templates are found by name,
// and the path's last part is the template's name ("IngameConsole"). Instance()
// spawns a copy of that template and takes its T; a missing template or a copy
// without a T writes an error and gives nullptr (the copy stays).
#include "framework/Logs.h"
#include "framework/SceneAccess.h"
#include "framework/SingletonMono.h"
#include "framework/TemplateLookup.h"
#include "framework/TypeName.h"

#include <fmt/format.h>

#include <string>

namespace gemhop {

template <class T>
class SingletonResource : public SingletonMono<T> {
public:
    static std::string ResourcePath() {
        std::string name = TypeName::simpleOf<T>();
        return fmt::format("Prefabs/{0}/{1}", name, name);
    }

    static T* Instance() {
        using Base = SingletonMono<T>;
        if (Base::instance) return Base::instance.get();
        platform::Scene* scene = SceneAccess::current(TypeName::fullOf<T>());
        if (!scene) return nullptr;
        const std::string path = ResourcePath();
        const platform::Template* source = TemplateLookup::byResourcePath(path);
        if (!source) {
            Logs::LogErrorFormat("[{0}] Wrong resources path: {1}!", TypeName::simpleOf<T>(), path);
            return nullptr;
        }
        platform::Object* copy = TemplateLookup::spawn(*scene, *source);
        T* found = copy ? copy->template getComponent<T>() : nullptr;
        if (!found) {
            Logs::LogErrorFormat("[{0}] Component not found in object: {1}!", TypeName::simpleOf<T>(), path);
            return nullptr;
        }
        // The copy's awake claimed the instance, unless another T already had.
        if (!Base::instance) Base::instance.reset(found);
        return Base::instance.get();
    }
};

}  // namespace gemhop
