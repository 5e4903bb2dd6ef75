// Measuring and breaking text in the bitmap font.
#include "platform/render/BitmapFont.h"

#include <gtest/gtest.h>

using namespace gemhop::platform;

namespace {
const BitmapFont& font() { return BitmapFont::builtin(); }

// Whether the glyph of `c` has ink at (x, y) of its cell.
bool ink(char c, int x, int y) {
    const auto& g = font().glyph(static_cast<char32_t>(c));
    const auto& sheet = font().glyphSheet();
    return sheet.rgba[(static_cast<size_t>(y) * sheet.width + g.cell.x + x) * 4 + 3] != 0;
}
}  // namespace

TEST(BitmapFont, MeasuresProportionalLettersAndEvenDigits) {
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {
        {"", 0},      {"A", 5},        {"AB", 11},      {"i", 3},     {"l!", 5},
        {"000", 17},  {"111", 17},     {"349", 17},     {" ", 3},     {"Level 17", 43},
        {"a\nbcd", 16}, {"A\xC3\xA9", 11},  // an unknown character is drawn as a 5-wide box
    };
    for (const auto& c : cases) EXPECT_EQ(font().measure(c.text), c.width) << '"' << c.text << '"';
    EXPECT_EQ(font().measure("AB", 3), 33);
    EXPECT_EQ(BitmapFont::textHeight(1), 7);
    EXPECT_EQ(BitmapFont::textHeight(3, 2), (2 * 10 + 7) * 2);
}

TEST(BitmapFont, EveryPrintableCharacterHasItsOwnGlyph) {
    const auto& replacement = font().glyph(0x2603);
    for (char c = '!'; c <= '~'; ++c) {
        const auto& g = font().glyph(static_cast<char32_t>(c));
        EXPECT_NE(&g, &replacement) << c;
        EXPECT_GE(g.width, 1) << c;
        bool anyInk = false;
        for (int y = 0; y < BitmapFont::kCellHeight; ++y)
            for (int x = 0; x < g.width; ++x) anyInk |= ink(c, x, y);
        EXPECT_TRUE(anyInk) << c;
    }
    // Capitals and digits stand on the baseline; descenders go below it.
    for (char c : std::string("AZ09")) EXPECT_FALSE(ink(c, 2, BitmapFont::kCapHeight)) << c;
    EXPECT_TRUE(ink('g', 1, BitmapFont::kCapHeight + 1));
    EXPECT_TRUE(ink('y', 1, BitmapFont::kCapHeight + 1));
}

TEST(BitmapFont, GlyphTableRowsAreConsistent) {
    for (auto& fault : BitmapFont::checkGlyphTable()) ADD_FAILURE() << fault;
}

TEST(BitmapFont, BreaksLinesBetweenWordsToFit) {
    auto lines = font().lines("Tap to continue the level", 60);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (auto& l : lines) {
        EXPECT_LE(l.width, 60) << l.text;
        EXPECT_EQ(l.width, font().measure(l.text));
        joined += (joined.empty() ? "" : " ") + l.text;
    }
    EXPECT_EQ(joined, "Tap to continue the level");

    // A word wider than the line is cut between glyphs; explicit breaks are kept.
    auto cut = font().lines("WWWWWWWWWW", 20);
    EXPECT_GT(cut.size(), 1u);
    for (auto& l : cut) EXPECT_LE(l.width, 20);
    EXPECT_EQ(font().lines("a\n\nb").size(), 3u);
    EXPECT_EQ(font().lines("no limit at all", 0).size(), 1u);
    // The width limit counts scaled pixels.
    for (auto& l : font().lines("Tap to continue the level", 120, 2)) EXPECT_LE(l.width, 120);
}

TEST(BitmapFont, DecodesUtf8AndSurvivesBadBytes) {
    std::string s = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x99\x82\xFF\xC3";
    std::vector<char32_t> cps;
    for (size_t i = 0; i < s.size();) cps.push_back(BitmapFont::decode(s, i));
    EXPECT_EQ(cps, (std::vector<char32_t>{'a', 0xE9, 0x20AC, 0x1F642, 0xFFFD, 0xFFFD}));
    EXPECT_EQ(font().measure("\xFF\xFE"), 11);
}
