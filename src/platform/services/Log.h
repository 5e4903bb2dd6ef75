#pragma once
// The development log: messages at five levels, written to the console sink and
// handed to every listener (the in-game console listens).
#include <fmt/format.h>

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

namespace gemhop::platform {

enum class LogType { Info, Warning, Error, Exception, Assert };

const char* logTypeName(LogType type);

// A format string with the place in the source that logged it.
template <class... Args>
struct LogFormat {
    fmt::format_string<Args...> format;
    std::source_location where;

    template <class S>
        requires std::is_convertible_v<const S&, std::string_view>
    consteval LogFormat(const S& s, std::source_location at = std::source_location::current())
        : format(s), where(at) {}
};

class Log {
public:
    using Listener = std::function<void(LogType, std::string_view)>;
    // Also hears where the message was logged: "src/level/LevelManager.cpp:42".
    using SourcedListener = std::function<void(LogType, std::string_view message, std::string_view source)>;
    using Where = std::source_location;

    static void write(LogType type, std::string_view message, Where where = Where::current());
    static void info(std::string_view message, Where where = Where::current()) { write(LogType::Info, message, where); }
    static void warning(std::string_view message, Where where = Where::current()) {
        write(LogType::Warning, message, where);
    }
    static void error(std::string_view message, Where where = Where::current()) { write(LogType::Error, message, where); }
    static void exception(std::string_view message, Where where = Where::current()) {
        write(LogType::Exception, message, where);
    }
    static void assertion(std::string_view message, Where where = Where::current()) {
        write(LogType::Assert, message, where);
    }

    template <class... Args>
    static void info(LogFormat<std::type_identity_t<Args>...> f, Args&&... args) {
        write(LogType::Info, fmt::format(f.format, std::forward<Args>(args)...), f.where);
    }
    template <class... Args>
    static void warning(LogFormat<std::type_identity_t<Args>...> f, Args&&... args) {
        write(LogType::Warning, fmt::format(f.format, std::forward<Args>(args)...), f.where);
    }
    template <class... Args>
    static void error(LogFormat<std::type_identity_t<Args>...> f, Args&&... args) {
        write(LogType::Error, fmt::format(f.format, std::forward<Args>(args)...), f.where);
    }

    // Every message reaches every listener with its type. Returns an id for removal.
    static int addListener(Listener listener);
    static int addListener(SourcedListener listener);
    static void removeListener(int id);

    // Quiet mode stops the console sink (listeners still hear everything); tests use it.
    static void setConsoleOutput(bool enabled);
};

}  // namespace gemhop::platform
