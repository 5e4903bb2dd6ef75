#include "platform/services/Log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <mutex>
#include <vector>

namespace gemhop::platform {
namespace {

// Listeners are held by shared pointers and notified without the lock held, so a listener may
// log (the nested message is delivered in full), add listeners, or remove itself or others while
// it is being notified: a listener removed during a notification is not called afterwards, and
// the one running stays alive until it returns.
struct LogHub {
    struct Entry {
        int id;
        std::shared_ptr<Log::SourcedListener> listener;
    };
    std::mutex mutex;
    std::vector<Entry> listeners;  // in ascending id order (ids only grow)
    int nextId = 1;
    bool console = true;

    // Built before the hub finishes constructing, spdlog's registry outlives the hub: messages
    // logged by other static objects' destructors still have a console to go to.
    LogHub() { spdlog::default_logger(); }

    // The first listener with an id above `after` and below `limit`, or none.
    std::shared_ptr<Log::SourcedListener> next(int after, int limit, int& id) {
        std::lock_guard lock(mutex);
        for (auto& e : listeners) {
            if (e.id > after && e.id < limit) {
                id = e.id;
                return e.listener;
            }
        }
        return nullptr;
    }
};

LogHub& hub() {
    static LogHub h;
    return h;
}

// "src/level/LevelManager.cpp:42": the path within the source tree (from the last of its
// "src/", "tests/" or "bench/" folders; the whole path when it has none), and the line.
std::string sourceText(const std::source_location& where) {
    std::string file = std::string("/") + where.file_name();
    size_t from = 0;
    for (const char* top : {"/src/", "/tests/", "/bench/"}) {
        size_t at = file.rfind(top);
        if (at != std::string::npos) from = std::max(from, at + 1);
    }
    return fmt::format("{}:{}", std::string_view(file).substr(from ? from : 1), where.line());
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

void Log::write(LogType type, std::string_view message, Where where) {
    auto& h = hub();
    bool console;
    int limit;  // listeners added while this message is being delivered do not hear it
    {
        std::lock_guard lock(h.mutex);
        console = h.console;
        limit = h.nextId;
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
    int id = 0;
    std::string source;
    while (auto listener = h.next(id, limit, id)) {
        if (source.empty()) source = sourceText(where);
        // A failing listener must not break the code that logged, nor keep the others from hearing.
        try {
            (*listener)(type, message, source);
        } catch (...) {
        }
    }
}

int Log::addListener(Listener listener) {
    return addListener(SourcedListener(
        [plain = std::move(listener)](LogType type, std::string_view message, std::string_view) { plain(type, message); }));
}

int Log::addListener(SourcedListener listener) {
    auto& h = hub();
    auto shared = std::make_shared<SourcedListener>(std::move(listener));
    std::lock_guard lock(h.mutex);
    int id = h.nextId++;
    h.listeners.push_back({id, std::move(shared)});
    return id;
}

void Log::removeListener(int id) {
    auto& h = hub();
    std::shared_ptr<SourcedListener> removed;  // released after the lock, in case its captures log
    std::lock_guard lock(h.mutex);
    for (auto it = h.listeners.begin(); it != h.listeners.end(); ++it) {
        if (it->id == id) {
            removed = std::move(it->listener);
            h.listeners.erase(it);
            break;
        }
    }
}

void Log::setConsoleOutput(bool enabled) {
    std::lock_guard lock(hub().mutex);
    hub().console = enabled;
}

}  // namespace gemhop::platform
