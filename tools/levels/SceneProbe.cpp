/*
 * Both lookups go through reflection data: a type name resolves to a TypeInfo whose isA() selects
 * components, a field name to a FieldInfo whose write() yields json.
 */
#include "SceneProbe.h"

#include "platform/core/Object.h"

#include <typeindex>

namespace gemhop::levels {

using namespace platform;

std::vector<Component*> SceneProbe::components(const Scene& scene, std::string_view typeName) {
    std::vector<Component*> out;
    const TypeInfo* wanted = type(typeName);
    if (!wanted) return out;
    scene.forEachObject([&](Object& o) {
        for (auto& c : o.components())
            if (!c->destroyed() && c->typeInfo() && c->typeInfo()->isA(wanted->type)) out.push_back(c.get());
    });
    return out;
}

nlohmann::json SceneProbe::field(const Component& c, std::string_view name) {
    const TypeInfo* t = c.typeInfo();
    const FieldInfo* f = t ? t->findField(name) : nullptr;
    // A default-constructed json is null, which fieldOr() turns into its fallback.
    return f ? f->write(c) : nlohmann::json();
}

}  // namespace gemhop::levels
