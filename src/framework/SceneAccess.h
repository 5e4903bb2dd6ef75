#pragma once
// The running engine's scene for the singleton bases, which are asked for their
// instance from anywhere: nullptr (with an error naming `who`) when no engine runs.
#include "platform/core/Scene.h"

#include <string_view>

namespace gemhop {

class SceneAccess {
public:
    static platform::Scene* current(std::string_view who);
};

}  // namespace gemhop
