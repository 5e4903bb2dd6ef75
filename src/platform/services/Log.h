#pragma once
// The development log: messages at five levels, written to the console sink and
// handed to every listener (the in-game console listens).
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace gemhop::platform {

enum class LogType { Info, Warning, Error, Exception, Assert };

const char* logTypeName(LogType type);

class Log {
public:
    using Listener = std::function<void(LogType, std::string_view)>;

    static void write(LogType type, std::string_view message);
    static void info(std::string_view message) { write(LogType::Info, message); }
    static void warning(std::string_view message) { write(LogType::Warning, message); }
    static void error(std::string_view message) { write(LogType::Error, message); }
    static void exception(std::string_view message) { write(LogType::Exception, message); }
    static void assertion(std::string_view message) { write(LogType::Assert, message); }

    template <class... Args>
    static void info(fmt::format_string<Args...> f, Args&&... args) { write(LogType::Info, fmt::format(f, std::forward<Args>(args)...)); }
    template <class... Args>
    static void warning(fmt::format_string<Args...> f, Args&&... args) { write(LogType::Warning, fmt::format(f, std::forward<Args>(args)...)); }
    template <class... Args>
    static void error(fmt::format_string<Args...> f, Args&&... args) { write(LogType::Error, fmt::format(f, std::forward<Args>(args)...)); }

    // Every message reaches every listener with its type. Returns an id for removal.
    static int addListener(Listener listener);
    static void removeListener(int id);

    // Quiet mode stops the console sink (listeners still hear everything); tests use it.
    static void setConsoleOutput(bool enabled);
};

}  // namespace gemhop::platform
