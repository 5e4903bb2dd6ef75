#pragma once
// The game's own thin logging front: every call writes to the platform log at its
// level with the same text. The `context` forms take the object the message is about;
// our platform log has no place for it, so the message is written unchanged (the
// context is accepted so that callers can say what they mean).
//
// Formats are fmt-style: "{}" or positional "{0}", "{1}".
#include "platform/core/Object.h"
#include "platform/services/Log.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>
#include <utility>

namespace gemhop {

class Logs {
public:
    static constexpr const char* EnableLogsString = "ENABLE_LOGS";

    static bool IsEnable() { return false; }

    static void Log(std::string_view logMsg) { platform::Log::info(logMsg); }
    static void Log(std::string_view message, const platform::Object* /*context*/) { platform::Log::info(message); }
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        platform::Log::info(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogFormat(const platform::Object* /*context*/, fmt::format_string<Args...> format, Args&&... args) {
        platform::Log::info(fmt::format(format, std::forward<Args>(args)...));
    }

    static void LogError(std::string_view message) { platform::Log::error(message); }
    static void LogError(std::string_view message, const platform::Object* /*context*/) {
        platform::Log::error(message);
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        platform::Log::error(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorFormat(const platform::Object* /*context*/, fmt::format_string<Args...> format,
                               Args&&... args) {
        platform::Log::error(fmt::format(format, std::forward<Args>(args)...));
    }

    static void LogException(const std::exception& exception) { platform::Log::exception(exception.what()); }
    static void LogException(const std::exception& exception, const platform::Object* /*context*/) {
        platform::Log::exception(exception.what());
    }

    static void LogWarning(std::string_view message) { platform::Log::warning(message); }
    static void LogWarning(std::string_view message, const platform::Object* /*context*/) {
        platform::Log::warning(message);
    }
    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        platform::Log::warning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarningFormat(const platform::Object* /*context*/, fmt::format_string<Args...> format,
                                 Args&&... args) {
        platform::Log::warning(fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace gemhop
