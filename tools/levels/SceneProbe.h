#pragma once
// Reads components of a level by their registered type name and their fields by name, as
// the run's dump writes them. The level tools use it for the kinds they only look at (coins,
// reward boxes, the boss), so they need no header of those kinds and keep working while the
// kinds change: a kind or field the game does not have reads as absent.
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace gemhop::levels {

class SceneProbe {
public:
    // The registered type, or nullptr when the game has no such kind.
    static const platform::TypeInfo* type(std::string_view name) { return platform::TypeRegistry::find(name); }

    // Every live component of that type or a type built on it, active or not.
    static std::vector<platform::Component*> components(const platform::Scene& scene, std::string_view typeName);

    // A field's value as the dump writes it; null when the component's type has no such field.
    static nlohmann::json field(const platform::Component& c, std::string_view name);
    template <class T>
    static T fieldOr(const platform::Component& c, std::string_view name, T fallback) {
        nlohmann::json j = field(c, name);
        if (j.is_null()) return fallback;
        try {
            return j.get<T>();
        } catch (const nlohmann::json::exception&) {
            return fallback;
        }
    }
};

}  // namespace gemhop::levels
