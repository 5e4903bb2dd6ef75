/*
 * Builds a pixel font from glyph pictures written as strings, and measures and wraps text with it.
 * The constructor draws the glyphs into one strip of RGBA pixels and records where each one lies.
 * Text is taken as UTF-8: decode yields one code point at a time, glyph maps it to a picture, and
 * lineWidth adds up the advances, on which measure and lines are built. Widths stay in unscaled
 * font pixels until the end of measure and lines, where the scale is multiplied in.
 */
#include "platform/render/BitmapFont.h"

#include <algorithm>

namespace gemhop::platform {

namespace {

// One entry per character from ' ' to '~', then the replacement glyph. Rows are
// separated by '|': 7 rows from the top of a capital to the baseline, optionally
// 2 more below it. All rows of a glyph are equally wide; '#' is ink.
constexpr const char* kGlyphs[96] = {
    /*   */ "...|...|...|...|...|...|...",
    /* ! */ "#|#|#|#|#|.|#",
    /* " */ "#.#|#.#|...|...|...|...|...",
    /* # */ ".#.#.|.#.#.|#####|.#.#.|#####|.#.#.|.#.#.",
    /* $ */ "..#..|.####|#.#..|.###.|..#.#|####.|..#..",
    /* % */ "##..#|##.#.|...#.|..#..|.#...|.#.##|#..##",
    /* & */ ".##..|#..#.|#.#..|.#...|#.#.#|#..#.|.##.#",
    /* ' */ "#|#|.|.|.|.|.",
    /* ( */ ".#|#.|#.|#.|#.|#.|.#",
    /* ) */ "#.|.#|.#|.#|.#|.#|#.",
    /* * */ ".....|.#.#.|..#..|#####|..#..|.#.#.|.....",
    /* + */ ".....|..#..|..#..|#####|..#..|..#..|.....",
    /* , */ "..|..|..|..|..|.#|.#|#.|..",
    /* - */ "....|....|....|####|....|....|....",
    /* . */ ".|.|.|.|.|.|#",
    /* / */ "....#|....#|...#.|..#..|.#...|#....|#....",
    /* 0 */ ".###.|#...#|#..##|#.#.#|##..#|#...#|.###.",
    /* 1 */ "..#..|.##..|..#..|..#..|..#..|..#..|.###.",
    /* 2 */ ".###.|#...#|....#|...#.|..#..|.#...|#####",
    /* 3 */ "#####|...#.|..#..|...#.|....#|#...#|.###.",
    /* 4 */ "...#.|..##.|.#.#.|#..#.|#####|...#.|...#.",
    /* 5 */ "#####|#....|####.|....#|....#|#...#|.###.",
    /* 6 */ "..##.|.#...|#....|####.|#...#|#...#|.###.",
    /* 7 */ "#####|....#|...#.|..#..|.#...|.#...|.#...",
    /* 8 */ ".###.|#...#|#...#|.###.|#...#|#...#|.###.",
    /* 9 */ ".###.|#...#|#...#|.####|....#|...#.|.##..",
    /* : */ ".|.|#|.|.|#|.",
    /* ; */ "..|..|.#|..|..|.#|.#|#.|..",
    /* < */ "...#|..#.|.#..|#...|.#..|..#.|...#",
    /* = */ ".....|.....|#####|.....|#####|.....|.....",
    /* > */ "#...|.#..|..#.|...#|..#.|.#..|#...",
    /* ? */ ".###.|#...#|....#|...#.|..#..|.....|..#..",
    /* @ */ ".###.|#...#|#.###|#.#.#|#.###|#....|.####",
    /* A */ ".###.|#...#|#...#|#####|#...#|#...#|#...#",
    /* B */ "####.|#...#|#...#|####.|#...#|#...#|####.",
    /* C */ ".###.|#...#|#....|#....|#....|#...#|.###.",
    /* D */ "####.|#...#|#...#|#...#|#...#|#...#|####.",
    /* E */ "#####|#....|#....|####.|#....|#....|#####",
    /* F */ "#####|#....|#....|####.|#....|#....|#....",
    /* G */ ".###.|#...#|#....|#.###|#...#|#...#|.####",
    /* H */ "#...#|#...#|#...#|#####|#...#|#...#|#...#",
    /* I */ "###|.#.|.#.|.#.|.#.|.#.|###",
    /* J */ "..###|...#.|...#.|...#.|#..#.|#..#.|.##..",
    /* K */ "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#",
    /* L */ "#....|#....|#....|#....|#....|#....|#####",
    /* M */ "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#",
    /* N */ "#...#|##..#|##..#|#.#.#|#..##|#..##|#...#",
    /* O */ ".###.|#...#|#...#|#...#|#...#|#...#|.###.",
    /* P */ "####.|#...#|#...#|####.|#....|#....|#....",
    /* Q */ ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#",
    /* R */ "####.|#...#|#...#|####.|#.#..|#..#.|#...#",
    /* S */ ".####|#....|#....|.###.|....#|....#|####.",
    /* T */ "#####|..#..|..#..|..#..|..#..|..#..|..#..",
    /* U */ "#...#|#...#|#...#|#...#|#...#|#...#|.###.",
    /* V */ "#...#|#...#|#...#|#...#|#...#|.#.#.|..#..",
    /* W */ "#...#|#...#|#...#|#.#.#|#.#.#|#.#.#|.#.#.",
    /* X */ "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#",
    /* Y */ "#...#|#...#|.#.#.|..#..|..#..|..#..|..#..",
    /* Z */ "#####|....#|...#.|..#..|.#...|#....|#####",
    /* [ */ "##|#.|#.|#.|#.|#.|##",
    /* \ */ "#....|#....|.#...|..#..|...#.|....#|....#",
    /* ] */ "##|.#|.#|.#|.#|.#|##",
    /* ^ */ "..#..|.#.#.|#...#|.....|.....|.....|.....",
    /* _ */ ".....|.....|.....|.....|.....|.....|.....|#####|.....",
    /* ` */ "#.|.#|..|..|..|..|..",
    /* a */ ".....|.....|.###.|....#|.####|#...#|.####",
    /* b */ "#....|#....|####.|#...#|#...#|#...#|####.",
    /* c */ "....|....|.###|#...|#...|#...|.###",
    /* d */ "....#|....#|.####|#...#|#...#|#...#|.####",
    /* e */ ".....|.....|.###.|#...#|#####|#....|.###.",
    /* f */ "..##|.#..|####|.#..|.#..|.#..|.#..",
    /* g */ ".....|.....|.####|#...#|#...#|#...#|.####|....#|.###.",
    /* h */ "#....|#....|####.|#...#|#...#|#...#|#...#",
    /* i */ ".#.|...|##.|.#.|.#.|.#.|###",
    /* j */ "..#|...|.##|..#|..#|..#|..#|#.#|.#.",
    /* k */ "#...|#...|#..#|#.#.|##..|#.#.|#..#",
    /* l */ "##.|.#.|.#.|.#.|.#.|.#.|###",
    /* m */ ".....|.....|##.#.|#.#.#|#.#.#|#.#.#|#.#.#",
    /* n */ ".....|.....|####.|#...#|#...#|#...#|#...#",
    /* o */ ".....|.....|.###.|#...#|#...#|#...#|.###.",
    /* p */ ".....|.....|####.|#...#|#...#|#...#|####.|#....|#....",
    /* q */ ".....|.....|.####|#...#|#...#|#...#|.####|....#|....#",
    /* r */ "....|....|#.##|##..|#...|#...|#...",
    /* s */ ".....|.....|.####|#....|.###.|....#|####.",
    /* t */ ".#..|.#..|####|.#..|.#..|.#..|..##",
    /* u */ ".....|.....|#...#|#...#|#...#|#...#|.####",
    /* v */ ".....|.....|#...#|#...#|#...#|.#.#.|..#..",
    /* w */ ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#.",
    /* x */ ".....|.....|#...#|.#.#.|..#..|.#.#.|#...#",
    /* y */ ".....|.....|#...#|#...#|#...#|#...#|.####|....#|.###.",
    /* z */ ".....|.....|#####|...#.|..#..|.#...|#####",
    /* { */ "..#|.#.|.#.|#..|.#.|.#.|..#",
    /* | */ "#|#|#|#|#|#|#|#|.",
    /* } */ "#..|.#.|.#.|..#|.#.|.#.|#..",
    /* ~ */ ".....|.....|.#...|#.#.#|...#.|.....|.....",
    /* replacement */ "#####|#...#|#.#.#|#...#|#.#.#|#...#|#####",
};

// The characters from ' ' (32) to '~' (126) take entries 0 to 94, so the replacement comes right
// after them.
constexpr size_t kReplacement = 95;

}  // namespace

// Gathers every fault instead of stopping at the first; an empty list means the table passed. The
// constructor relies on these rules without checking them itself.
std::vector<std::string> BitmapFont::checkGlyphTable() {
    std::vector<std::string> faults;
    for (size_t i = 0; i < 96; ++i) {
        std::string_view rows = kGlyphs[i];
        std::string name = i < 95 ? std::string("'") + static_cast<char>(' ' + i) + "'" : "the replacement glyph";
        size_t width = rows.find('|'), count = 0, start = 0;
        // The last row has no '|' after it: its end is set to rows.size(), which moves start one
        // past that and ends the loop.
        while (start <= rows.size()) {
            size_t end = rows.find('|', start);
            if (end == std::string_view::npos) end = rows.size();
            if (end - start != width) faults.push_back(name + ": row " + std::to_string(count + 1) + " is " +
                                                       std::to_string(end - start) + " wide, the first is " +
                                                       std::to_string(width));
            for (char c : rows.substr(start, end - start))
                if (c != '#' && c != '.') faults.push_back(name + ": stray character '" + std::string(1, c) + "'");
            ++count;
            start = end + 1;
        }
        if (count != kCapHeight && count != kCellHeight)
            faults.push_back(name + ": " + std::to_string(count) + " rows, expected 7 or 9");
    }
    return faults;
}

BitmapFont& BitmapFont::builtin() {
    // Built on the first call and shared by all callers; the language makes this initialisation
    // happen once even with several threads.
    static BitmapFont font;
    return font;
}

// Works in two passes, because the sheet's width, and with it the offset of each pixel, is known
// only after every glyph has its place.
BitmapFont::BitmapFont() {
    // Lay the glyphs out side by side with one empty column between them.
    int x = 0;
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        std::string_view rows = kGlyphs[i];
        // The first row stands for the whole glyph, as all its rows are equally wide.
        int width = static_cast<int>(rows.find('|'));
        glyphs_[i].width = width;
        glyphs_[i].cell = {x, 0, width, kCellHeight};
        // The space is 3 wide at x 0, so '!' starts at 4 and, being 1 wide, puts '"' at 6. The
        // last glyph is followed by an empty column too.
        x += width + 1;
    }
    sheet_.width = x;
    sheet_.height = kCellHeight;
    // Zero bytes are transparent, so only the ink has to be written below.
    sheet_.rgba.assign(static_cast<size_t>(sheet_.width) * sheet_.height * 4, 0);
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        std::string_view rows = kGlyphs[i];
        int row = 0, col = 0;
        for (char c : rows) {
            if (c == '|') {
                ++row;
                col = 0;
                continue;
            }
            // The row test keeps a glyph with too many rows from writing past the end of the
            // sheet.
            if (c == '#' && row < kCellHeight) {
                // Rows before this one, plus the glyph's left edge, plus the column, times four
                // bytes a pixel. For '!' at x 4, the ink in row 2 starts at (2 * width + 4) * 4.
                size_t p = (static_cast<size_t>(row) * sheet_.width + glyphs_[i].cell.x + col) * 4;
                sheet_.rgba[p] = sheet_.rgba[p + 1] = sheet_.rgba[p + 2] = sheet_.rgba[p + 3] = 255;
            }
            ++col;
        }
    }
}

// Reads the code point at `i`, which must be inside the string, and moves `i` past it. At least
// one byte is consumed even when the input is malformed, so loops over a string come to an end.
char32_t BitmapFont::decode(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i++);
    if (c < 0x80) return c;
    // The lead byte tells how many bytes follow. A continuation byte in this place (0x80 to 0xBF)
    // gives -1 and becomes U+FFFD.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || c >= 0xF8) return 0xFFFD;
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. For C3
    // A9 that is 3, then 3 * 64 + 41 = 233, which is U+00E9.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so a character that follows a cut-off sequence is
        // still read on the next call.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t cp) const {
    // A few common typographic characters fall back on their plain forms.
    switch (cp) {
        case 0x00D7: cp = 'x'; break;                  // multiplication sign
        case 0x2018: case 0x2019: cp = '\''; break;   // curly quotes
        case 0x201C: case 0x201D: cp = '"'; break;
        case 0x2013: case 0x2014: case 0x2212: cp = '-'; break;
        case 0x00A0: cp = ' '; break;
        default: break;
    }
    if (cp >= 32 && cp <= 126) return glyphs_[cp - 32];
    // Everything else, control characters included, shows the replacement, so each code point has
    // a glyph and a width.
    return glyphs_[kReplacement];
}

int BitmapFont::lineWidth(std::string_view s) const {
    int width = 0;
    // There is no step in the loop header because decode moves `i` itself.
    for (size_t i = 0; i < s.size();) width += advance(decode(s, i));
    // No glyph follows the last one, so one kSpacing comes off; empty text stays at 0 instead of
    // going negative.
    return width > 0 ? width - kSpacing : 0;
}

int BitmapFont::measure(std::string_view s, int scale) const {
    int widest = 0;
    size_t start = 0;
    while (true) {
        size_t end = s.find('\n', start);
        widest = std::max(widest, lineWidth(s.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return widest * scale;
}

// Breaks at each newline, and between words where maxWidth demands it. An empty paragraph still
// yields an empty line, so the result has at least one entry.
std::vector<BitmapFont::Line> BitmapFont::lines(std::string_view s, int maxWidth, int scale) const {
    std::vector<Line> out;
    // Zero stands for no wrapping. Otherwise the limit is converted to font pixels, rounded down:
    // 100 at scale 3 allows 33. The minimum of 1 keeps a width smaller than the scale from turning
    // wrapping off.
    int limit = maxWidth > 0 ? std::max(1, maxWidth / std::max(1, scale)) : 0;
    size_t start = 0;
    while (true) {
        size_t end = s.find('\n', start);
        std::string_view para = s.substr(start, end == std::string_view::npos ? end : end - start);
        // Removed before measuring, or the '\r' of a CRLF line end would count as a replacement
        // glyph.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (limit == 0 || lineWidth(para) <= limit) {
            out.push_back({std::string(para), lineWidth(para)});
        } else {
            // Greedy: words are added while the line fits; a word too long on its own is cut.
            std::string line;
            size_t i = 0;
            while (i < para.size()) {
                size_t wordEnd = para.find(' ', i);
                if (wordEnd == std::string_view::npos) wordEnd = para.size();
                std::string_view word = para.substr(i, wordEnd - i);
                // A second space in a row gives an empty word, which adds just a space, so double
                // spaces within a line survive. At the start of a line it adds nothing.
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                if (lineWidth(candidate) <= limit) {
                    line = std::move(candidate);
                } else if (!line.empty() && lineWidth(word) <= limit) {
                    // The word opens the next line, and the space before it is dropped at the
                    // break.
                    out.push_back({line, lineWidth(line)});
                    line = std::string(word);
                } else {
                    // A word that has to be cut starts on a line of its own rather than filling up
                    // the current one.
                    if (!line.empty()) {
                        out.push_back({line, lineWidth(line)});
                        line.clear();
                    }
                    size_t k = 0;
                    while (k < word.size()) {
                        size_t next = k;
                        // Stepping by decoded characters keeps a cut from falling inside a UTF-8
                        // sequence.
                        decode(word, next);
                        std::string longer = line + std::string(word.substr(k, next - k));
                        // An empty line accepts a character even if it is wider than the limit;
                        // otherwise the loop would never advance. After a break `k` is unchanged,
                        // so the same character is tried again on the new line.
                        if (!line.empty() && lineWidth(longer) > limit) {
                            out.push_back({line, lineWidth(line)});
                            line.clear();
                            continue;
                        }
                        line = std::move(longer);
                        k = next;
                    }
                }
                // Steps over the one space that ended the word; at the end of the paragraph there
                // is none, and `i` equals its size. The tail of a cut word is still in `line`, so
                // the next word may join it.
                i = wordEnd + (wordEnd < para.size() ? 1 : 0);
            }
            out.push_back({line, lineWidth(line)});
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Scaled only now, since all the comparisons with the limit were made in font pixels.
    for (auto& l : out) l.width *= scale;
    return out;
}

}  // namespace gemhop::platform
