/*
 * Cuts a resource path down to its last part, looks that name up among the running engine's
 * assets, and places copies of the template it finds where the template's description says.
 */
#include "framework/TemplateLookup.h"

#include "platform/core/Engine.h"
#include "platform/services/Log.h"

#include <exception>

namespace gemhop {

// Trailing slashes go first, so "Prefabs/Coin/" gives "Coin"; a path of slashes alone gives an
// empty name, which byResourcePath answers with nullptr.
std::string TemplateLookup::nameOf(std::string_view resourcePath) {
    while (!resourcePath.empty() && resourcePath.back() == '/') resourcePath.remove_suffix(1);
    size_t slash = resourcePath.rfind('/');
    return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
}

const platform::Template* TemplateLookup::byResourcePath(std::string_view resourcePath) {
    if (!platform::Engine::exists()) return nullptr;
    std::string name = nameOf(resourcePath);
    if (name.empty()) return nullptr;
    try {
        return platform::Engine::current().assets().find<platform::Template>(name);
    } catch (const std::exception& e) {
        platform::Log::error("Template '{}' could not be read: {}", name, e.what());
        return nullptr;
    }
}

platform::Object* TemplateLookup::spawn(platform::Scene& scene, const platform::Template& source) {
    platform::Vec3 position{};
    float rotation = 0;
    const auto& d = source.description;
    if (d.is_object()) {
        // Unless the first two entries are numbers the whole position stays at the origin; the
        // third is optional, so [2, 5] becomes (2, 5, 0).
        if (auto p = d.find("position"); p != d.end() && p->is_array() && p->size() >= 2 && (*p)[0].is_number() &&
                                         (*p)[1].is_number()) {
            position.x = (*p)[0].get<float>();
            position.y = (*p)[1].get<float>();
            if (p->size() > 2 && (*p)[2].is_number()) position.z = (*p)[2].get<float>();
        }
        if (auto r = d.find("rotation"); r != d.end() && r->is_number()) rotation = r->get<float>();
    }
    return scene.instantiate(source, position, rotation);
}

}  // namespace gemhop
