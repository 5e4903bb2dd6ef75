#pragma once
// A picture the drawing backend can draw from: the sprite atlas, the font, a large
// picture of the art kept apart from the atlas, or a picture made at run time (a
// downloaded promotion image). The pixels live here (RGBA, 8 bits each, rows from the
// top); the backend uploads them on first use and again after every change, so a
// texture can be made and filled anywhere, even before a window exists. A texture with
// a source reads its pixels from there whenever they are wanted and not here.
#include <cstdint>
#include <functional>
#include <vector>

namespace gemhop::platform {

class GraphicsDevice;

class Texture {
public:
    Texture() = default;
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Replaces the picture; a size that does not match the pixel count leaves an empty texture.
    void setPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // Exchanges the pixels with `rgba`, which must hold a picture of this size: no copy and no
    // allocation (a video hands its frames over this way). False, and nothing changes, otherwise.
    bool swapPixels(std::vector<std::uint8_t>& rgba);
    // The RGBA value at (x, y); 0 outside.
    std::uint32_t pixel(int x, int y) const;
    // Bumped on every change, so the backend knows when to upload again.
    unsigned version() const { return version_; }
    // A texture that a window's device may hold alone: once uploaded there, the pixels here
    // are let go (the sprite atlas would otherwise be held twice). pixels() is then empty,
    // pixel() reads 0, and no other device can draw it until setPixels.
    void setHeldByWindowOnceUploaded(bool held) { heldByWindow_ = held; }
    bool heldByWindowOnceUploaded() const { return heldByWindow_; }
    void releasePixels() { std::vector<std::uint8_t>().swap(pixels_); }

    // Where the pixels of a width × height picture can be read again (a picture that only some
    // scenes draw can then be let go between them). The source returns the pixels, or nothing
    // when it cannot (it has said why); it is not asked again after that.
    using Source = std::function<std::vector<std::uint8_t>()>;
    void setSource(int width, int height, Source source);
    bool hasSource() const { return static_cast<bool>(source_); }
    // The pixels are here, read from the source when they were not; false when there are none.
    bool ensurePixels();

    // Backend bookkeeping: the uploaded copy and the device that holds it.
    void* backendHandle() const { return handle_; }
    unsigned backendVersion() const { return handleVersion_; }
    GraphicsDevice* backendOwner() const { return owner_; }
    void setBackend(GraphicsDevice* owner, void* handle, unsigned version) {
        owner_ = owner;
        handle_ = handle;
        handleVersion_ = version;
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
    Source source_;
    unsigned version_ = 1;
    GraphicsDevice* owner_ = nullptr;
    void* handle_ = nullptr;
    unsigned handleVersion_ = 0;
    bool heldByWindow_ = false;
};

}  // namespace gemhop::platform
