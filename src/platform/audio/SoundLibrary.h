#pragma once
// Finds sounds by name in the data folder and synthesises them: an effect is
// <data>/sound/effects/<name>.json, a theme <data>/sound/music/<name>.json.
// Installed as the Assets loader for AudioClip, so
// Engine::current().assets().find<AudioClip>("playerJumps") works and caches.
#include "platform/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class Assets;

class SoundLibrary {
public:
    enum class Kind { Effect, Theme };

    // The clip of that name, or nullptr (with an error in the log naming the file
    // and what is wrong) when there is no such sound or its data is bad.
    static std::unique_ptr<AudioClip> load(const std::string& dataPath, std::string_view name);
    static void install(Assets& assets, const std::string& dataPath);

    // The names of every sound of a kind in the data folder, sorted.
    static std::vector<std::string> names(const std::string& dataPath, Kind kind);

    // Clips from data already read; throw FieldError when the data is bad.
    static std::unique_ptr<AudioClip> effectClip(std::string name, const nlohmann::json& data);
    static std::unique_ptr<AudioClip> themeClip(std::string name, const nlohmann::json& data);

    // Names are letters, digits, '_' and '-': never a path.
    static bool validName(std::string_view name);
};

}  // namespace gemhop::platform
