#pragma once
// The date and time of day, for rules that count in wall-clock time (the spacing of
// full-screen ads, the daily reward) rather than in game or frame time.
//
// Normally the system clock. A headless run installs a clock that starts at the launch
// time and advances with its exact 1/60 s frames, so such a run behaves the same however
// fast the machine plays it; tests install clocks of their own.
#include <chrono>
#include <functional>

namespace gemhop::platform {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint now();
    // Replaces the clock; an empty function goes back to the system clock. Main loop only.
    static void setSource(std::function<TimePoint()> source);
    // Seconds from `earlier` to `later` (negative when the clock went back).
    static double secondsBetween(TimePoint earlier, TimePoint later) {
        return std::chrono::duration<double>(later - earlier).count();
    }
};

}  // namespace gemhop::platform
