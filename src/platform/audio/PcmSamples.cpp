/*
 * Converts float samples to 16-bit values and back, scaled so that the loudest finite sample lands
 * on 32767 or -32767.
 */
#include "platform/audio/PcmSamples.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

PcmSamples::PcmSamples(const std::vector<float>& samples) : values(samples.size()) {
    float peak = 0;
    // NaN and infinity are left out of the peak and stored as 0; an infinite peak would flatten
    // every finite sample to 0.
    for (float s : samples)
        if (std::isfinite(s)) peak = std::max(peak, std::fabs(s));
    if (peak == 0) return;  // silence: every value 0
    scale = peak / 32767.0f;
    const float toValue = 32767.0f / peak;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float s = std::isfinite(samples[i]) ? samples[i] : 0.0f;
        values[i] = static_cast<std::int16_t>(std::clamp(std::lround(s * toValue), -32767L, 32767L));
    }
}

std::vector<float> PcmSamples::toFloats() const {
    std::vector<float> out(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) out[i] = at(i);
    return out;
}

}  // namespace gemhop::platform
