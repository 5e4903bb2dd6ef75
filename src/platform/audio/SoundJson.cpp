/*
 * Reads optional values from JSON objects and reports bad ones as a FieldError through fail, which
 * puts the path in front. An absent key gives the fallback, which is not range-checked; a present
 * one is checked for type before it is converted. Call allowKeys or expectObject first: on a value
 * that is no object, find matches nothing and the fallback would hide the mistake.
 */
#include "platform/audio/SoundJson.h"

#include "platform/core/DataError.h"

#include <fmt/format.h>

namespace gemhop::platform {

using json = nlohmann::json;

// "channels[0]" and "volume" give "channels[0].volume"; an empty part leaves no stray dot.
std::string SoundJson::path(std::string_view context, std::string_view key) {
    if (context.empty()) return std::string(key);
    if (key.empty()) return std::string(context);
    return fmt::format("{}.{}", context, key);
}

void SoundJson::fail(std::string_view context, std::string_view key, const std::string& message) {
    std::string where = path(context, key);
    throw FieldError(where.empty() ? message : where + ": " + message);
}

void SoundJson::expectObject(const json& j, std::string_view context) {
    if (!j.is_object()) fail(context, {}, fmt::format("expected an object, got {}", j.type_name()));
}

void SoundJson::allowKeys(const json& object, std::initializer_list<std::string_view> keys, std::string_view context) {
    expectObject(object, context);
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (auto k : keys) known = known || k == it.key();
        if (!known) fail(context, it.key(), "unknown key");
    }
}

float SoundJson::number(const json& object, std::string_view key, float fallback, float lo, float hi,
                        std::string_view context) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) fail(context, key, fmt::format("expected a number, got {}", it->type_name()));
    double v = it->get<double>();
    // Written as a negation so that NaN, which fails both comparisons, is refused too. Both bounds
    // are allowed values.
    if (!(v >= lo && v <= hi)) fail(context, key, fmt::format("{} is outside {}..{}", v, lo, hi));
    return static_cast<float>(v);
}

int SoundJson::integer(const json& object, std::string_view key, int fallback, int lo, int hi,
                       std::string_view context) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    // A number written as 2.0 is refused as well, since the JSON library stores it as a float.
    if (!it->is_number_integer()) fail(context, key, fmt::format("expected an integer, got {}", it->type_name()));
    auto v = it->get<long long>();
    // Compared as long long, before the cast to int could cut a large value down into the range.
    if (v < lo || v > hi) fail(context, key, fmt::format("{} is outside {}..{}", v, lo, hi));
    return static_cast<int>(v);
}

bool SoundJson::boolean(const json& object, std::string_view key, bool fallback, std::string_view context) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) fail(context, key, fmt::format("expected true or false, got {}", it->type_name()));
    return it->get<bool>();
}

std::string SoundJson::text(const json& object, std::string_view key, const std::string& fallback,
                            std::string_view context) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) fail(context, key, fmt::format("expected text, got {}", it->type_name()));
    return it->get<std::string>();
}

}  // namespace gemhop::platform
