/*
 * Moves pictures between files or encoded bytes and plain RGBA vectors through stb, and enlarges
 * them by whole numbers. Pixels are four bytes each with no padding between rows, so a vector's
 * size has to equal width × height × 4. The functions share no state, and a failure comes back as
 * false.
 */
#include "platform/render/ImageFile.h"

#include "platform/services/Log.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

namespace gemhop::platform {

std::vector<std::uint8_t> ImageFile::scaledUp(const std::vector<std::uint8_t>& rgba, int width, int height,
                                             int scale) {
    // A size mismatch also returns the input, because the loop below indexes by width and height
    // alone.
    if (scale <= 1 || width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return rgba;
    const int w = width * scale, h = height * scale;
    std::vector<std::uint8_t> out(static_cast<size_t>(w) * h * 4);
    // Integer division picks the source pixel: at scale 3, output columns 0 to 2 read column 0 and
    // 3 to 5 read column 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memcpy(&out[(static_cast<size_t>(y) * w + x) * 4],
                        &rgba[(static_cast<size_t>(y / scale) * width + x / scale) * 4], 4);
    return out;
}

bool ImageFile::savePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::error("PNG '{}' not written: the picture is empty or the wrong size", path);
        return false;
    }
    // The last argument is the row stride in bytes.
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::error("PNG '{}' could not be written", path);
        return false;
    }
    return true;
}

bool ImageFile::load(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    int channels = 0;
    // The final 4 makes stb convert to RGBA whatever the file holds; `channels` receives the
    // file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) return false;
    // stb allocated the buffer, so it is copied before being freed.
    rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return true;
}

bool ImageFile::decode(const std::uint8_t* bytes, size_t size, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    // stb takes the length as an int, so larger sizes are refused before the cast.
    if (!bytes || size == 0 || size > static_cast<size_t>(INT_MAX)) return false;
    int channels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
    if (!data) return false;
    rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace gemhop::platform
