// Renders the game's sound data to WAV files and prints what each sounds like in
// numbers: length, peak and RMS level, and the zero-crossing rate overall and in
// the first and last quarter (a rising pitch crosses more often at the end).
//
//     render_sound [--data DIR] [--out DIR] [NAME...]
//
// Built on its own: see CMakeLists.txt beside this file.
//
// Without names every effect and theme is rendered. Exits non-zero when a sound
// fails to load or is silent. The WAV files are 16-bit mono at the mixer's rate,
// at the loudness a source of volume 1 plays them.
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundStats.h"
#include "platform/audio/WavFile.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace gemhop::platform;

int main(int argc, char** argv) {
    std::string data = GEMHOP_DATA_DIR;
    std::string out = "sound-out";
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--data" || a == "--out") && i + 1 < argc) {
            (a == "--data" ? data : out) = argv[++i];
        } else if (a == "-h" || a == "--help") {
            fmt::print("usage: {} [--data DIR] [--out DIR] [NAME...]\n", argv[0]);
            return 0;
        } else {
            names.push_back(a);
        }
    }
    if (names.empty()) {
        for (auto kind : {SoundLibrary::Kind::Effect, SoundLibrary::Kind::Theme})
            for (auto& n : SoundLibrary::names(data, kind)) names.push_back(n);
    }
    std::filesystem::create_directories(out);
    int failures = 0;
    fmt::print("{:<24} {:>7} {:>6} {:>6} {:>6} {:>8} {:>8} {:>8} {:>7}\n", "name", "seconds", "volume", "peak", "rms",
               "zcr", "zcr 1/4", "zcr 4/4", "ms");
    for (auto& name : names) {
        auto clip = SoundLibrary::load(data, name);
        if (!clip) {
            ++failures;
            continue;
        }
        auto t0 = std::chrono::steady_clock::now();
        const auto& s = clip->samples();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // What a source at full volume plays: the samples at the clip's own volume.
        std::vector<float> heard = s.toFloats();
        for (float& v : heard) v *= clip->volume();
        auto all = SoundStats::measure(heard);
        auto first = SoundStats::measure(heard, 0, heard.size() / 4);
        auto last = SoundStats::measure(heard, heard.size() * 3 / 4);
        fmt::print("{:<24} {:7.3f} {:6.2f} {:6.3f} {:6.3f} {:8.0f} {:8.0f} {:8.0f} {:7.1f}\n", name, all.seconds,
                   clip->volume(), all.peak, all.rms, all.zeroCrossingRate, first.zeroCrossingRate,
                   last.zeroCrossingRate, ms);
        if (all.peak < 0.01f) {
            fmt::print("  {} is silent\n", name);
            ++failures;
        }
        if (!WavFile::write((std::filesystem::path(out) / (name + ".wav")).string(), heard, AudioClip::kSampleRate))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
