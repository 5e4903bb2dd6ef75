#pragma once
// The game's own pixel font: capitals 7 pixels tall, lower case with 2 pixels of
// descenders, proportional letters and equally wide digits (so counters do not
// jitter). Covers printable ASCII; other characters are shown as '?'.
//
// Measuring and line breaking need nothing else; drawing uses the glyph picture
// (`glyphSheet`) once it has been placed in a texture (`placeIn`).
#include "platform/render/ArtSheet.h"
#include "platform/render/Rect.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class Texture;

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                       LowerCenter, LowerRight };

class BitmapFont {
public:
    static constexpr int kCapHeight = 7;   // capitals and digits
    static constexpr int kDescent = 2;     // below the baseline (g, j, p, q, y , ;)
    static constexpr int kCellHeight = kCapHeight + kDescent;
    static constexpr int kLineHeight = 10;  // baseline to baseline
    static constexpr int kSpacing = 1;      // between glyphs

    struct Glyph {
        int width = 0;   // pixels
        RectI cell;      // in the glyph sheet, kCellHeight tall
    };
    struct Line {
        std::string text;
        int width = 0;   // pixels at the scale asked for
    };

    // The font every text is drawn with.
    static BitmapFont& builtin();

    // Width of the widest line in pixels (lines end at '\n'); no spacing after the last glyph.
    int measure(std::string_view utf8, int scale = 1) const;
    // Height of `lines` lines: from the top of the first capital to the last baseline.
    static int textHeight(int lines, int scale = 1) { return ((lines - 1) * kLineHeight + kCapHeight) * scale; }
    // Splits into lines at '\n' and, when maxWidth > 0, between words so that no line is wider
    // (a single word wider than maxWidth is cut between glyphs).
    std::vector<Line> lines(std::string_view utf8, int maxWidth = 0, int scale = 1) const;

    // The glyph of a code point ('?' when the font has none).
    const Glyph& glyph(char32_t codepoint) const;
    int advance(char32_t codepoint) const { return glyph(codepoint).width + kSpacing; }
    // Faults in the glyph table (rows of unequal width, wrong row counts); empty when sound.
    static std::vector<std::string> checkGlyphTable();
    // Decodes one UTF-8 code point at `i`, advancing it; bad bytes read as U+FFFD.
    static char32_t decode(std::string_view s, size_t& i);

    // All glyphs as one white-on-transparent picture, for packing into the atlas.
    const ArtSheet::Frame& glyphSheet() const { return sheet_; }
    // Where the glyph sheet was placed; drawing reads glyphs from there.
    void placeIn(Texture* texture, int x, int y) { texture_ = texture; origin_ = {x, y, sheet_.width, sheet_.height}; }
    Texture* texture() const { return texture_; }
    // A glyph's rectangle in the texture it was placed in.
    RectI source(const Glyph& g) const { return {origin_.x + g.cell.x, origin_.y + g.cell.y, g.cell.w, g.cell.h}; }

private:
    BitmapFont();
    int lineWidth(std::string_view utf8) const;

    std::array<Glyph, 96> glyphs_{};  // ' ' .. '~', then the replacement glyph
    ArtSheet::Frame sheet_;
    Texture* texture_ = nullptr;
    RectI origin_{};
};

}  // namespace gemhop::platform
