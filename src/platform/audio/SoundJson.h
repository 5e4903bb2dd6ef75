#pragma once
// Small readers for the sound data files: every key is checked against the ones
// a section allows (so a typo is an error, not a silent default) and every
// number against its range. Errors are FieldErrors naming the key's path.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace gemhop::platform {

class SoundJson {
public:
    static std::string path(std::string_view context, std::string_view key);
    [[noreturn]] static void fail(std::string_view context, std::string_view key, const std::string& message);

    static void expectObject(const nlohmann::json& j, std::string_view context);
    static void allowKeys(const nlohmann::json& object, std::initializer_list<std::string_view> keys,
                          std::string_view context);
    // The number at `key`, or `fallback` when absent; must lie within [lo, hi].
    static float number(const nlohmann::json& object, std::string_view key, float fallback, float lo, float hi,
                        std::string_view context);
    static int integer(const nlohmann::json& object, std::string_view key, int fallback, int lo, int hi,
                       std::string_view context);
    static bool boolean(const nlohmann::json& object, std::string_view key, bool fallback, std::string_view context);
    static std::string text(const nlohmann::json& object, std::string_view key, const std::string& fallback,
                            std::string_view context);
};

}  // namespace gemhop::platform
