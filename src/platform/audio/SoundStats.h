#pragma once
// Plain measures of a stretch of samples: what a listener would first check
// (is it silent, how long, how loud, how high or noisy).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gemhop::platform {

struct SoundStats {
    float seconds = 0;
    float peak = 0;
    float rms = 0;
    // Sign changes per second: about twice the pitch of a clean tone, very high for noise.
    float zeroCrossingRate = 0;

    // Frames [begin, end) of `samples` (end clamped to the size).
    static SoundStats measure(const std::vector<float>& samples, std::size_t begin = 0, std::size_t end = SIZE_MAX);
};

}  // namespace gemhop::platform
