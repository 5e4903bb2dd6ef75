/*
 * Turns an event value into text for logging by trying one known type after another.
 */
#include "framework/EventValue.h"

#include "framework/TypeName.h"

#include <fmt/format.h>

#include <cstdint>
#include <string_view>

namespace gemhop {

std::string describeEventValue(const EventValue& value) {
    if (!value.has_value()) return "null";
    // any_cast matches the exact type without conversion, so each type needs its own line: an int
    // 5 gives "5", while a short 5 falls through to its type name in angle brackets.
    if (auto* v = std::any_cast<int>(&value)) return std::to_string(*v);
    if (auto* v = std::any_cast<long>(&value)) return std::to_string(*v);
    if (auto* v = std::any_cast<long long>(&value)) return std::to_string(*v);
    if (auto* v = std::any_cast<unsigned>(&value)) return std::to_string(*v);
    if (auto* v = std::any_cast<std::uint64_t>(&value)) return std::to_string(*v);
    if (auto* v = std::any_cast<float>(&value)) return fmt::format("{}", *v);
    if (auto* v = std::any_cast<double>(&value)) return fmt::format("{}", *v);
    if (auto* v = std::any_cast<bool>(&value)) return *v ? "true" : "false";
    if (auto* v = std::any_cast<char>(&value)) return std::string(1, *v);
    if (auto* v = std::any_cast<std::string>(&value)) return *v;
    if (auto* v = std::any_cast<std::string_view>(&value)) return std::string(*v);
    // A std::string must not be built from a null pointer, so that case gives "null".
    if (auto* v = std::any_cast<const char*>(&value)) return *v ? std::string(*v) : "null";
    return "<" + TypeName::full(value.type()) + ">";
}

}  // namespace gemhop
