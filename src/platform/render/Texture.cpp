/*
 * Holds a picture's pixels, or a source to read them from, and raises version_ whenever new pixels
 * arrive so that an uploaded copy can be told to be stale. Pixels set directly replace any source,
 * while pixels read through ensurePixels() leave it in place for another reading after
 * releasePixels().
 */
#include "platform/render/Texture.h"

#include "platform/render/GraphicsDevice.h"

namespace gemhop::platform {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba) { setPixels(width, height, std::move(rgba)); }

Texture::~Texture() {
    if (owner_) owner_->forget(*this);
}

void Texture::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // Widened to size_t before multiplying, so large sizes do not overflow int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        width = height = 0;
        rgba.clear();
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    source_ = nullptr;
    ++version_;
}

void Texture::setSource(int width, int height, Source source) {
    // Clears the old pixels and source first; setPixels() resets source_, so the new one must be
    // stored after it.
    setPixels(0, 0, {});
    if (width <= 0 || height <= 0 || !source) return;
    width_ = width;
    height_ = height;
    source_ = std::move(source);
}

bool Texture::ensurePixels() {
    if (!pixels_.empty()) return true;
    if (!source_) return false;
    std::vector<std::uint8_t> rgba = source_();
    // A source is stored only with a positive size, so an empty result always fails here.
    if (rgba.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
        source_ = nullptr;  // it has said why; asking again every frame would say it again
        return false;
    }
    pixels_ = std::move(rgba);
    ++version_;
    return true;
}

bool Texture::swapPixels(std::vector<std::uint8_t>& rgba) {
    if (width_ <= 0 || rgba.size() != pixels_.size()) return false;
    pixels_.swap(rgba);
    ++version_;
    return true;
}

std::uint32_t Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return 0;
    const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace gemhop::platform
