/*
 * Converts between encoded picture bytes and a plain RGBA buffer using the stb libraries. decode
 * reads the size from the header, checks it against the limit, and only then decodes and copies
 * the pixels. encodePng goes the other way, collecting the encoder's output in a string.
 */
#include "platform/net/Picture.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>

namespace gemhop::platform {

bool Picture::decode(const std::uint8_t* data, std::size_t size, Picture& out, std::string& error, int maxSide) {
    out = {};
    // stb takes the length as an int, so a larger size must be refused before the casts below.
    if (size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        error = size == 0 ? "the picture is empty" : "the picture is too large";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels)) {
        error = fmt::format("not a picture ({})", stbi_failure_reason() ? stbi_failure_reason() : "unknown format");
        return false;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        error = fmt::format("the picture is {}x{}, more than {} pixels a side", w, h, maxSide);
        return false;
    }
    // The final 4 asks for RGBA whatever the file holds; channels still reports the file's own
    // count.
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) {
        error = fmt::format("the picture is broken ({})", stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return true;
}

std::string Picture::encodePng() const {
    // The buffer must match the size exactly, since the encoder reads by width and height: 4x2
    // needs 32 bytes.
    if (empty() || rgba.size() != static_cast<std::size_t>(width) * height * 4) return {};
    std::string out;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4)) return {};
    return out;
}

}  // namespace gemhop::platform
