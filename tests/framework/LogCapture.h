/*
 * Registers a listener with the platform log for exactly the life of the object and stores each
 * message with its type in arrival order, under the same mutex that the queries take.
 */
#pragma once
// Collects the platform log's messages while it lives, also those logged on other threads.
#include "platform/services/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace fwtest {

class LogCapture {
public:
    using Entry = std::pair<gemhop::platform::LogType, std::string>;

    LogCapture() {
        id_ = gemhop::platform::Log::addListener(
            [this](gemhop::platform::LogType type, std::string_view message) {
                std::lock_guard lock(mutex_);
                entries.emplace_back(type, message);
            });
    }
    ~LogCapture() { gemhop::platform::Log::removeListener(id_); }
    // The listener captures this object's address, and a copy would remove the same listener id a
    // second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count(gemhop::platform::LogType type, const std::string& message) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(entries.begin(), entries.end(), Entry{type, message}));
    }
    bool contains(const std::string& part) const {
        std::lock_guard lock(mutex_);
        return std::any_of(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.second.find(part) != std::string::npos; });
    }
    void clear() {
        std::lock_guard lock(mutex_);
        entries.clear();
    }

    // Reading this directly takes no lock, so do it only when no other thread can be logging.
    std::vector<Entry> entries;

private:
    mutable std::mutex mutex_;
    int id_ = 0;
};

}  // namespace fwtest
