/*
 * Turns sprites, texture parts and text into rectangle draws on the device, in canvas pixels. Each
 * picture method works out a source rectangle in texture pixels and a destination rectangle, then
 * hands both over at once, so calls appear in the order they are made. Text is first split into
 * lines and placed in its box, then drawn glyph by glyph from the font's texture. Without a
 * texture, sprites and glyphs draw nothing.
 */
#include "platform/render/Painter.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

void Painter::sprite(const Sprite& s, const RectI& dest, Color tint, bool flipX, bool flipY) {
    if (!s.texture) return;
    // The mirrored rectangle replaces the horizontal flip, so flipX is passed as false; flipping
    // as well would undo the mirroring.
    if (flipX && !s.mirroredRect.empty()) {
        device_.drawTexture(*s.texture, s.mirroredRect, dest, tint, false, flipY);
        return;
    }
    device_.drawTexture(*s.texture, s.rect, dest, tint, flipX, flipY);
}

void Painter::sliced(const Sprite& s, const RectI& d, Color tint) {
    if (!s.texture) return;
    const auto& b = s.border;
    // A destination smaller than its borders would give the middle cells a negative size. An exact
    // fit passes, and its empty middle cells are skipped in the loop.
    if (!b.any() || d.w < b.left + b.right || d.h < b.top + b.bottom) {
        sprite(s, d, tint);
        return;
    }
    const RectI& r = s.rect;
    // Four cut positions per axis bound three cells. A source at x 10, 16 wide with borders of 4,
    // is cut at 10, 14, 22 and 26; a destination at 0, 40 wide, at 0, 4, 36 and 40. The middle 8
    // pixels stretch over 32 while the corners keep their size.
    int sx[4] = {r.x, r.x + b.left, r.right() - b.right, r.right()};
    int sy[4] = {r.y, r.y + b.top, r.bottom() - b.bottom, r.bottom()};
    int dx[4] = {d.x, d.x + b.left, d.right() - b.right, d.right()};
    int dy[4] = {d.y, d.y + b.top, d.bottom() - b.bottom, d.bottom()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            RectI src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            RectI dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (!src.empty() && !dst.empty()) device_.drawTexture(*s.texture, src, dst, tint);
        }
}

void Painter::filledHorizontal(const Sprite& s, const RectI& d, Color tint, float amount) {
    if (!s.texture) return;
    amount = clamp01(amount);
    // Source and destination widths round separately: at 0.25, a sprite 10 wide over 40 pixels
    // shows 3 source pixels across 10.
    int sw = static_cast<int>(std::lround(s.rect.w * amount));
    int dw = static_cast<int>(std::lround(d.w * amount));
    if (sw <= 0 || dw <= 0) return;
    device_.drawTexture(*s.texture, {s.rect.x, s.rect.y, sw, s.rect.h}, {d.x, d.y, dw, d.h}, tint);
}

void Painter::texture(Texture& t, const Rect& uv, const RectI& dest, Color tint) {
    if (t.width() <= 0 || t.height() <= 0) return;
    Rect px{uv.x * t.width(), uv.y * t.height(), uv.w * t.width(), uv.h * t.height()};
    RectI src = px.rounded();
    // Position is clamped before size, since the room left depends on it. On a texture 64 wide, x
    // 48 with width 32 is cut to 16, still stretched over the whole of `dest`.
    src.x = std::clamp(src.x, 0, t.width());
    src.y = std::clamp(src.y, 0, t.height());
    src.w = std::clamp(src.w, 0, t.width() - src.x);
    src.h = std::clamp(src.h, 0, t.height() - src.y);
    device_.drawTexture(t, src, dest, tint);
}

void Painter::fill(const RectI& rect, Color color) { device_.fillRect(rect, color); }
void Painter::outline(const RectI& rect, Color color) { device_.outlineRect(rect, color); }

void Painter::glyphs(std::string_view line, int x, int y, Color color, int scale) {
    Texture* t = font_.texture();
    if (!t) return;
    // `decode` moves `i` past the character it reads, so the loop has no step of its own.
    for (size_t i = 0; i < line.size();) {
        char32_t cp = BitmapFont::decode(line, i);
        const auto& g = font_.glyph(cp);
        // A space draws nothing but still advances x below.
        if (cp != ' ') {
            RectI src = font_.source(g);
            device_.drawTexture(*t, src, {x, y, src.w * scale, src.h * scale}, color);
        }
        x += (g.width + BitmapFont::kSpacing) * scale;
    }
}

void Painter::textAt(std::string_view text, int x, int y, Color color, int scale) {
    // Upper-left alignment reads only the box's corner, so its zero size doesn't matter.
    this->text(text, {x, y, 0, 0}, TextAlign::UpperLeft, color, scale);
}

int Painter::text(std::string_view text, const RectI& box, TextAlign align, Color color, int scale, bool wrap,
                  Color shadow) {
    scale = std::max(1, scale);
    // The alignment value counts row by row, three to a row: 5 gives column 2, row 1, which is
    // right and middle.
    int a = static_cast<int>(align);
    int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // The line count comes first because middle and lower alignment need the block's height before
    // the first line is placed. `forEachLine` then passes each line with its width, which sets
    // that line's own x.
    auto drawLines = [&](int count, auto&& forEachLine) {
        int blockHeight = BitmapFont::textHeight(count, scale);
        int y = row == 0 ? box.y : row == 1 ? box.y + (box.h - blockHeight) / 2 : box.bottom() - blockHeight;
        forEachLine([&](std::string_view line, int width) {
            int x = column == 0 ? box.x : column == 1 ? box.x + (box.w - width) / 2 : box.right() - width;
            if (shadow.a > 0) glyphs(line, x + scale, y + scale, shadow, scale);
            glyphs(line, x, y, color, scale);
            y += BitmapFont::kLineHeight * scale;
        });
        return count;
    };
    if (wrap) {
        auto lines = font_.lines(text, box.w, scale);
        return drawLines(static_cast<int>(lines.size()), [&](auto&& draw) {
            for (auto& l : lines) draw(l.text, l.width);
        });
    }
    // Without wrapping the lines are the text's own, measured in place (no copies are made).
    int count = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return drawLines(count, [&](auto&& draw) {
        size_t start = 0;
        // Empty lines are drawn too, keeping the loop in step with `count`: "a\n\nb" gives three
        // lines, and empty text gives one.
        while (true) {
            size_t end = text.find('\n', start);
            std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
            // Drops the carriage return of a "\r\n" ending so that it is neither measured nor
            // drawn.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            draw(line, font_.measure(line, scale));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    });
}

}  // namespace gemhop::platform
