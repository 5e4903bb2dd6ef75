#pragma once
// The argument of an operation called by name (animation events, on-screen
// controls, timed calls): nothing, or one plain value.
#include <string>
#include <variant>

namespace gemhop::platform {

class Object;

using Value = std::variant<std::monostate, bool, int, float, std::string, Object*>;

}  // namespace gemhop::platform
