#pragma once
// Drawing in canvas pixels on top of the device: sprites stretched, sliced or
// partly filled, text in the bitmap font, plain rectangles. The interface and the
// immediate-mode window draw through this.
#include "platform/core/Math.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/Rect.h"

#include <string_view>

namespace gemhop::platform {

class GraphicsDevice;
class Texture;
struct Sprite;

class Painter {
public:
    explicit Painter(GraphicsDevice& device, BitmapFont& font = BitmapFont::builtin())
        : device_(device), font_(font) {}

    GraphicsDevice& device() const { return device_; }
    BitmapFont& font() const { return font_; }

    // The whole sprite stretched over `dest`.
    void sprite(const Sprite& sprite, const RectI& dest, Color tint, bool flipX = false, bool flipY = false);
    // Corners kept at their size, edges and middle stretched (the sprite's border); a sprite
    // without a border, or a rectangle smaller than its corners, is drawn stretched.
    void sliced(const Sprite& sprite, const RectI& dest, Color tint);
    // The left `amount` (0..1) of the sprite, over the same part of `dest`.
    void filledHorizontal(const Sprite& sprite, const RectI& dest, Color tint, float amount);
    // A part of any texture (`uv` in 0..1 of its size, from the top left) over `dest`.
    void texture(Texture& texture, const Rect& uv, const RectI& dest, Color tint);
    void fill(const RectI& rect, Color color);
    void outline(const RectI& rect, Color color);

    // Text in `box`, aligned; lines break at '\n' and, with `wrap`, between words to fit
    // the box's width. A shadow colour with alpha > 0 draws a copy one pixel down and right
    // (times the scale) first. Returns the number of lines drawn.
    int text(std::string_view text, const RectI& box, TextAlign align, Color color, int scale = 1, bool wrap = false,
             Color shadow = {0, 0, 0, 0});
    // Text starting with its first capital's top left at (x, y).
    void textAt(std::string_view text, int x, int y, Color color, int scale = 1);

private:
    void glyphs(std::string_view line, int x, int y, Color color, int scale);

    GraphicsDevice& device_;
    BitmapFont& font_;
};

}  // namespace gemhop::platform
