#include "platform/services/Log.h"

#include <spdlog/spdlog.h>

#include <mutex>
#include <vector>

namespace gemhop::platform {
namespace {

struct LogHub {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool console = true;
};

LogHub& hub() {
    static LogHub h;
    return h;
}

}  // namespace

const char* logTypeName(LogType type) {
    switch (type) {
        case LogType::Info: return "info";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Exception: return "exception";
        case LogType::Assert: return "assert";
    }
    return "info";
}

void Log::write(LogType type, std::string_view message) {
    auto& h = hub();
    std::vector<std::pair<int, Listener>> listeners;
    bool console;
    {
        std::lock_guard lock(h.mutex);
        listeners = h.listeners;
        console = h.console;
    }
    if (console) {
        switch (type) {
            case LogType::Info: spdlog::info("{}", message); break;
            case LogType::Warning: spdlog::warn("{}", message); break;
            case LogType::Error: spdlog::error("{}", message); break;
            case LogType::Exception:
            case LogType::Assert: spdlog::critical("{}", message); break;
        }
    }
    for (auto& [id, listener] : listeners) listener(type, message);
}

int Log::addListener(Listener listener) {
    auto& h = hub();
    std::lock_guard lock(h.mutex);
    int id = h.nextId++;
    h.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::removeListener(int id) {
    auto& h = hub();
    std::lock_guard lock(h.mutex);
    std::erase_if(h.listeners, [id](auto& p) { return p.first == id; });
}

void Log::setConsoleOutput(bool enabled) {
    std::lock_guard lock(hub().mutex);
    hub().console = enabled;
}

}  // namespace gemhop::platform
