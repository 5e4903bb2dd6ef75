/*
 * Maps a sound's name to a JSON file and wraps the parsed data in an AudioClip. load checks the
 * name, looks among the effects and then the themes, and turns errors in the data into a log line
 * and nullptr; effectClip and themeClip let them through to the caller. Each clip gets its frame
 * count at once and a function that renders the samples when called.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/audio/MusicSynth.h"
#include "platform/audio/Synth.h"
#include "platform/core/Assets.h"
#include "platform/core/DataError.h"
#include "platform/core/DataLoader.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace gemhop::platform {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

const char* folder(SoundLibrary::Kind kind) { return kind == SoundLibrary::Kind::Effect ? "effects" : "music"; }

fs::path fileOf(const std::string& dataPath, SoundLibrary::Kind kind, std::string_view name) {
    return fs::path(dataPath) / "sound" / folder(kind) / (std::string(name) + ".json");
}

}  // namespace

// Without dots or slashes a name cannot lead out of the sound folders, so load checks it before
// building any path.
bool SoundLibrary::validName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

std::unique_ptr<AudioClip> SoundLibrary::effectClip(std::string name, const json& data) {
    Effect effect = Synth::parseEffect(data);
    auto frames = Synth::frames(effect);
    // Read before the call below, since function arguments have no fixed order and the effect
    // might already have been moved into the lambda. The lambda owns it and needs neither the JSON
    // nor this scope.
    float volume = effect.volume;
    return std::make_unique<AudioClip>(std::move(name), frames, [effect = std::move(effect)] { return Synth::render(effect); },
                                       volume);
}

std::unique_ptr<AudioClip> SoundLibrary::themeClip(std::string name, const json& data) {
    Song song = MusicSynth::parseSong(data);
    auto frames = MusicSynth::frames(song);
    float volume = song.volume;
    return std::make_unique<AudioClip>(std::move(name), frames, [song = std::move(song)] { return MusicSynth::render(song); },
                                       volume);
}

std::unique_ptr<AudioClip> SoundLibrary::load(const std::string& dataPath, std::string_view name) {
    if (!validName(name)) {
        Log::error("sound '{}': not a sound name (letters, digits, _ and - only)", name);
        return nullptr;
    }
    // When both folders hold the name, the effect wins.
    for (Kind kind : {Kind::Effect, Kind::Theme}) {
        fs::path file = fileOf(dataPath, kind, name);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        try {
            json data = DataLoader::readJsonFile(file.string());
            return kind == Kind::Effect ? effectClip(std::string(name), data) : themeClip(std::string(name), data);
        } catch (const DataError& e) {
            // Logged as it stands, while the two handlers below add the file's path, because the
            // parsers see only the JSON.
            Log::error("{}", e.what());
        } catch (const json::exception& e) {
            Log::error("{}: {}", file.string(), e.what());
        } catch (const FieldError& e) {
            Log::error("{}: {}", file.string(), e.what());
        }
        // A file that exists but is bad ends the search, so a broken effect is not replaced by a
        // theme of the same name.
        return nullptr;
    }
    Log::error("sound '{}': no {} or {}", name, fileOf(dataPath, Kind::Effect, name).string(),
               fileOf(dataPath, Kind::Theme, name).string());
    return nullptr;
}

void SoundLibrary::install(Assets& assets, const std::string& dataPath) {
    // The path is captured by value because the loader is kept after this call returns.
    assets.setLoader<AudioClip>([dataPath](std::string_view name) { return load(dataPath, name); });
}

std::vector<std::string> SoundLibrary::names(const std::string& dataPath, Kind kind) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path dir = fs::path(dataPath) / "sound" / folder(kind);
    // With the error code a missing folder gives an empty list instead of an exception, and an
    // error midway keeps the names found so far.
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        auto stem = it->path().stem().string();
        if (validName(stem)) out.push_back(stem);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace gemhop::platform
