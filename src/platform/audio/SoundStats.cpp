/*
 * Measures peak, loudness, length and zero crossings of a range in one pass over its samples.
 */
#include "platform/audio/SoundStats.h"

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

SoundStats SoundStats::measure(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
    end = std::min(end, samples.size());
    SoundStats s;
    // An empty or reversed range returns all zeros and avoids dividing by n = 0 below.
    if (begin >= end) return s;
    double sum = 0;
    std::size_t crossings = 0;
    float last = 0;
    for (std::size_t i = begin; i < end; ++i) {
        float v = samples[i];
        s.peak = std::max(s.peak, std::fabs(v));
        sum += static_cast<double>(v) * v;
        // Tiny values near zero do not count as a side, so silence does not "cross".
        if (std::fabs(v) > 1e-4f) {
            // `last` is the latest sample clearly on one side, so 0.5, 0, -0.5 counts as one
            // crossing.
            if (last != 0 && (v > 0) != (last > 0)) ++crossings;
            last = v;
        }
    }
    const auto n = static_cast<double>(end - begin);
    s.seconds = static_cast<float>(n / AudioClip::kSampleRate);
    s.rms = static_cast<float>(std::sqrt(sum / n));
    s.zeroCrossingRate = static_cast<float>(crossings / (n / AudioClip::kSampleRate));
    return s;
}

}  // namespace gemhop::platform
