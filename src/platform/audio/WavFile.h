#pragma once
// Writes clips as 16-bit PCM WAV files, for listening to what the synthesiser
// makes and for measuring it with ordinary tools.
#include <string>
#include <vector>

namespace gemhop::platform {

class WavFile {
public:
    // Mono samples in -1..1 (clamped); false, with an error in the log, when the file cannot be written.
    static bool write(const std::string& path, const std::vector<float>& samples, int sampleRate);
};

}  // namespace gemhop::platform
