/*
 * Gives the time from an installed function when there is one and from the system clock otherwise;
 * both methods share one function object without a lock.
 */
#include "platform/services/WallClock.h"

namespace gemhop::platform {
namespace {
std::function<WallClock::TimePoint()>& source() {
    static std::function<WallClock::TimePoint()> s;
    return s;
}
}  // namespace

WallClock::TimePoint WallClock::now() {
    auto& s = source();
    return s ? s() : std::chrono::system_clock::now();
}

void WallClock::setSource(std::function<TimePoint()> s) { source() = std::move(s); }

}  // namespace gemhop::platform
