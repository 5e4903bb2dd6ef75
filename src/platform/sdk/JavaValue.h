#pragma once
// Values that cross the bridge to Java: the argument and result types of the calls the game
// makes (int, long, boolean, String, an object reference, or null).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace gemhop::platform {

// A reference to a Java object held by the bridge: its class and a handle within that class.
struct JavaObject {
    std::string className;
    std::uint64_t handle = 0;
    bool operator==(const JavaObject&) const = default;
};

using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, JavaObject>;
using JavaArgs = std::vector<JavaValue>;

// A Java exception thrown by a call, with Java's text ("java.lang.ClassNotFoundException: …").
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Java's notation of a value, for the call record and messages: 5, 5L, true, "text", null, the object.
std::string describeJavaValue(const JavaValue& value);
// "(5, 1999L, \"text\")"
std::string describeJavaArgs(const JavaArgs& args);

}  // namespace gemhop::platform
