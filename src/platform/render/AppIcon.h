#pragma once
// The game's icon as pixels, for the window and the desktop's notifications: the first frame of
// the sprite "app_icon" in an art file, scaled up by whole pixels so the pixel art stays sharp.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gemhop::platform {

struct AppIcon {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, four bytes a pixel

    // Nothing, with `error` saying why, when the file cannot be read or has no such sprite.
    static std::optional<AppIcon> load(const std::filesystem::path& art, int scale, std::string& error);
};

}  // namespace gemhop::platform
