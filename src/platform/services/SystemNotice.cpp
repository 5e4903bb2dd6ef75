/*
 * Keeps at most one line of text per source in a process-wide list, with a counter that moves when
 * the list changes. Writers update both under one mutex. A reader polls the counter, which is
 * atomic and needs no lock, and copies the lines when the number differs from the one it saw last.
 */
#include "platform/services/SystemNotice.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace gemhop::platform {
namespace {

struct Notices {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> lines;  // source, text
    std::atomic<unsigned long> version{0};
};

Notices& notices() {
    static Notices n;
    return n;
}

}  // namespace

void SystemNotice::set(std::string_view source, std::string_view text) {
    // clear() takes the same mutex, which is not recursive, so this returns before the lock is
    // taken.
    if (text.empty()) return clear(source);
    Notices& n = notices();
    std::lock_guard lock(n.mutex);
    for (auto& [s, t] : n.lines)
        if (s == source) {
            // Repeating the current text leaves the version alone, so readers do not copy the
            // lines again.
            if (t != text) ++n.version;
            t = std::string(text);
            return;
        }
    n.lines.emplace_back(std::string(source), std::string(text));
    ++n.version;
}

void SystemNotice::clear(std::string_view source) {
    Notices& n = notices();
    std::lock_guard lock(n.mutex);
    if (std::erase_if(n.lines, [&](const auto& entry) { return entry.first == source; }) > 0) ++n.version;
}

void SystemNotice::clearAll() {
    Notices& n = notices();
    std::lock_guard lock(n.mutex);
    if (!n.lines.empty()) ++n.version;
    n.lines.clear();
}

std::vector<std::string> SystemNotice::lines() {
    Notices& n = notices();
    std::lock_guard lock(n.mutex);
    std::vector<std::string> out;
    out.reserve(n.lines.size());
    for (auto& [s, t] : n.lines) out.push_back(t);
    return out;
}

std::string SystemNotice::line(std::string_view source) {
    Notices& n = notices();
    std::lock_guard lock(n.mutex);
    for (auto& [s, t] : n.lines)
        if (s == source) return t;
    return {};
}

unsigned long SystemNotice::version() { return notices().version.load(); }

}  // namespace gemhop::platform
