#pragma once
// Sound as the mixer holds it: 16-bit samples and the scale that turns them back into the
// synthesiser's floats, taken from the loudest sample so that nothing clips and a quiet clip
// keeps its detail. Half the memory of floats: a level's theme holds 2 MiB instead of 4.
//
// Made of: the values and their scale. Life: made once from rendered samples, then only read
// (shared by the clip and the voices that play it, on the main and the audio thread).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gemhop::platform {

struct PcmSamples {
    std::vector<std::int16_t> values;
    float scale = 0;  // a value times this is the sample

    PcmSamples() = default;
    explicit PcmSamples(const std::vector<float>& samples);

    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }
    float at(std::size_t i) const { return static_cast<float>(values[i]) * scale; }
    std::vector<float> toFloats() const;
};

}  // namespace gemhop::platform
