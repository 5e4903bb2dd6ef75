/*
 * Writes a 44-byte WAV header followed by the samples as 16-bit integers. The sizes in the header
 * are computed from the sample count beforehand, so the file is written front to back without
 * seeking.
 */
#include "platform/audio/WavFile.h"

#include "platform/services/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace gemhop::platform {

namespace {

// Splits the value into bytes, low one first, as WAV requires whatever the machine's own byte
// order.
void put16(std::ofstream& out, std::uint16_t v) {
    char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff), static_cast<char>((v >> 16) & 0xff),
                 static_cast<char>(v >> 24)};
    out.write(b, 4);
}

}  // namespace

bool WavFile::write(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        Log::error("cannot write {}", path);
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts everything after this field: 100 samples make 200 data bytes and a value of 236.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : samples) {
        // Scaling by 32767 keeps both ends within 16 bits.
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put16(out, static_cast<std::uint16_t>(v));
    }
    if (!out) {
        Log::error("writing {} failed", path);
        return false;
    }
    return true;
}

}  // namespace gemhop::platform
