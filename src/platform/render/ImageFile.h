#pragma once
// PNG files: writing frames (screenshots) and reading pictures (test fixtures, art previews).
#include <cstdint>
#include <string>
#include <vector>

namespace gemhop::platform {

class ImageFile {
public:
    // RGBA rows from the top. False (and a log message) on failure.
    static bool savePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
    // Any picture stb reads, as RGBA; false when the file is missing or not a picture.
    static bool load(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba);
    // The picture `scale` times as wide and tall, each pixel a scale × scale square (pixel art
    // stays sharp); a scale of 1 or less gives the picture back unchanged.
    static std::vector<std::uint8_t> scaledUp(const std::vector<std::uint8_t>& rgba, int width, int height, int scale);
    // A decoded picture from memory (downloads).
    static bool decode(const std::uint8_t* data, size_t size, int& width, int& height, std::vector<std::uint8_t>& rgba);
};

}  // namespace gemhop::platform
