#pragma once
// Templates (the app's resources) by resource path, and copies of them placed as
// the template describes. A resource path such as "Prefabs/IngameConsole/IngameConsole"
// names the template by its last part ("IngameConsole").
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

#include <string>
#include <string_view>

namespace gemhop {

class TemplateLookup {
public:
    // The last part of a resource path.
    static std::string nameOf(std::string_view resourcePath);
    // The template named by the path's last part, or nullptr when there is none; a
    // template file that cannot be read also gives nullptr, after an error naming the fault.
    static const platform::Template* byResourcePath(std::string_view resourcePath);
    // A copy at the template's own position and rotation (the origin when it gives none).
    static platform::Object* spawn(platform::Scene& scene, const platform::Template& source);
};

}  // namespace gemhop
