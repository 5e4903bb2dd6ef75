// The art text format, the shelf packer and the atlas built from both.
#include "platform/render/ArtError.h"
#include "platform/render/ArtParser.h"
#include "platform/render/AtlasPacker.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using namespace gemhop::platform;

namespace {

// Puts red in the top byte, so a value reads like #rrggbbaa. Rows are stored from the top, four
// bytes a pixel: in a frame 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. Nothing is
// checked, so x and y must lie inside the frame.
std::uint32_t pixelOf(const ArtSheet::Frame& f, int x, int y) {
    const auto* p = &f.rgba[(static_cast<size_t>(y) * f.width + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Used by the parser test and by an atlas test. Both rely on its exact lines and pixels, so an
// edit here moves their expected values.
const char* kGood = R"(# two sprites
color K #1a1c2c   outline
color y #fc8
color h #ffffff80
sprite coin
pivot bottom
frame
.KK.
KyyK
.hh.

frame
....
KKKK
yyyy

sprite panel
border 1 1 1 1
pivot 1.5 0
frame
   KKK
   KyK
   KKK
)";

}  // namespace

TEST(ArtParser, ReadsPaletteFramesPivotsAndBorders) {
    ArtSheet sheet = ArtParser::parse(kGood, "good.art");
    ASSERT_EQ(sheet.sprites.size(), 2u);

    const auto& coin = sheet.sprites[0];
    EXPECT_EQ(coin.name, "coin");
    // Lines count from 1 and include the comment at the top.
    EXPECT_EQ(coin.line, 5);
    ASSERT_EQ(coin.frames.size(), 2u);
    EXPECT_EQ(coin.frames[0].width, 4);
    EXPECT_EQ(coin.frames[0].height, 3);
    EXPECT_EQ(pixelOf(coin.frames[0], 0, 0), 0u);           // '.' is transparent
    EXPECT_EQ(pixelOf(coin.frames[0], 1, 0), 0x1a1c2cffu);  // #rrggbb
    // Each digit of the short form is doubled, f c 8 to ff cc 88, and a colour without alpha is
    // opaque.
    EXPECT_EQ(pixelOf(coin.frames[0], 1, 1), 0xffcc88ffu);  // #rgb
    EXPECT_EQ(pixelOf(coin.frames[0], 1, 2), 0xffffff80u);  // #rrggbbaa
    // Pivots are in pixels from the top left with y running down: a 4 by 3 frame gives 4 / 2 = 2
    // and the full height, 3.
    EXPECT_EQ(coin.pivot, (Vec2{2, 3}));                    // bottom: middle of the bottom edge
    EXPECT_EQ(coin.frameName(0), "coin_0");
    EXPECT_EQ(coin.frameName(1), "coin_1");

    const auto& panel = sheet.sprites[1];
    EXPECT_EQ(panel.frames[0].width, 3);  // leading spaces are not pixels
    EXPECT_EQ(panel.pivot, (Vec2{1.5f, 0}));
    EXPECT_EQ(panel.border, (ArtSheet::Border{1, 1, 1, 1}));
    // A sprite with a single frame keeps its bare name, with no _0 added.
    EXPECT_EQ(panel.frameName(0), "panel");
}

// The picture is 3 by 2, so its centre is (1.5, 1). A carriage return left on a row would count as
// a fourth character and break the width.
TEST(ArtParser, DefaultPivotIsTheCentreAndCrLfIsAccepted) {
    ArtSheet sheet = ArtParser::parse("color K #000\r\nsprite a\r\nframe\r\nKKK\r\nKKK\r\n", "crlf.art");
    ASSERT_EQ(sheet.sprites.size(), 1u);
    EXPECT_EQ(sheet.sprites[0].pivot, (Vec2{1.5f, 1}));
    EXPECT_EQ(sheet.sprites[0].frames[0].width, 3);
}

TEST(ArtParser, FaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"color K #000\nsprite a\nframe\nKK\nKQ\n", 5, "column 2: 'Q' is not in the palette"},
        {"color K #000\nsprite a\nframe\nKKK\nKK\n", 5, "row is 2 pixels wide, the rows above are 3"},
        {"color K #000\nsprite a\nframe\nK K\n", 4, "column 2: a space is not in the palette"},
        {"color K #000\nsprite a\nframe\nKK\n\nframe\nKKK\n", 6, "frame 2 of 'a' is 3x1, the first frame is 2x1"},
        {"color K #000\nframe\nKK\n", 2, "'frame' must follow a 'sprite <name>' line"},
        {"color K #00g\n", 1, "bad colour '#00g'"},
        {"color KK #000\n", 1, "a palette entry is one character"},
        {"color . #000\n", 1, "'.' is always transparent"},
        {"colour K #000\n", 1, "unknown keyword 'colour'"},
        {"sprite a\nsprite b\n", 1, "sprite 'a' has no frame"},
        {"sprite a\nframe\n\n", 2, "the frame has no rows of pixels"},
        {"color K #000\nsprite a\nborder 1 0 1 0\nframe\nKK\n", 3, "the borders of 'a' leave no middle"},
        // borders whose sum would wrap round to a small number
        {"color K #000\nsprite a\nborder 2147483647 0 2147483647 0\nframe\nKK\n", 3, "border sizes are whole numbers of pixels, 0 to 512"},
        {"color K #000\nsprite a\nframe\nK\n\nsprite a\n", 6, "sprite 'a' is already defined on line 2"},
        {"sprite bad name\n", 1, "expected 'sprite <name>'"},
        {"sprite a\npivot left\n", 2, "unknown pivot 'left'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ArtParser::parse(c.text, "art/bad.art");
            ADD_FAILURE() << "no error";
        } catch (const ArtError& e) {
            EXPECT_EQ(e.file(), "art/bad.art");
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(e.message().find(c.message), std::string::npos) << e.message();
            // rfind with position 0 looks at the start of the text only, so what() has to begin
            // with the file and line, such as "art/bad.art:5: ".
            EXPECT_EQ(std::string(e.what()).rfind("art/bad.art:" + std::to_string(c.line) + ": ", 0), 0u) << e.what();
        }
    }
}

TEST(ArtParser, MissingFilesAndSpecialFilesAreErrors) {
    EXPECT_THROW(ArtParser::parseFile("/nonexistent/x.art"), ArtError);
    try {
        // The kind of file must be checked before the first read. If that order were lost, this
        // test would hang or run out of memory instead of failing.
        ArtParser::parseFile("/dev/zero");  // would be read without end
        ADD_FAILURE() << "no error";
    } catch (const ArtError& e) {
        EXPECT_NE(e.message().find("is not a regular file"), std::string::npos) << e.message();
    }
}

TEST(AtlasPacker, PlacesEverythingApartAndInside) {
    // A fixed seed gives the same sizes on every run of one build. Another standard library may
    // turn the same random numbers into other sizes, so no exact places are expected below.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> side(1, 40);
    std::vector<AtlasPacker::Size> sizes;
    for (int i = 0; i < 300; ++i) sizes.push_back({side(rng), side(rng)});
    // An empty picture still has its entry in places, which keeps the indices of the result in
    // step with those of sizes.
    sizes.push_back({0, 5});  // nothing to place

    auto r = AtlasPacker::pack(sizes, 1, 4096);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->places.size(), sizes.size());
    // Clearing the lowest set bit leaves 0 for a power of two: 512 & 511 is 0, while 384 & 383 is
    // 256.
    EXPECT_EQ(r->width & (r->width - 1), 0) << "power of two";
    EXPECT_LE(r->height, r->width) << "no taller than wide";
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].w == 0) continue;
        const RectI& a = r->places[i];
        EXPECT_EQ(a.w, sizes[i].w);
        EXPECT_EQ(a.h, sizes[i].h);
        EXPECT_GE(a.x, 1);
        // The padding of one pixel is kept along the edges of the texture as well, so 0 is no
        // valid start.
        EXPECT_GE(a.y, 1);
        EXPECT_LE(a.right() + 1, r->width);
        EXPECT_LE(a.bottom() + 1, r->height);
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            if (sizes[j].w == 0) continue;
            const RectI& b = r->places[j];
            // With the padding, two pictures are at least two pixels apart.
            bool apart = a.right() + 2 <= b.x || b.right() + 2 <= a.x || a.bottom() + 2 <= b.y || b.bottom() + 2 <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    // The same input gives the same atlas.
    auto again = AtlasPacker::pack(sizes, 1, 4096);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->places, r->places);
}

TEST(AtlasPacker, TooLargeDoesNotFit) {
    EXPECT_FALSE(AtlasPacker::pack({{300, 10}}, 1, 256));
    // With padding around each, sixteen of these fit side by side in 1024 pixels, and seven such
    // rows hold all hundred. At 256 their area alone, 360,000 pixels, exceeds the 65,536 there
    // are.
    std::vector<AtlasPacker::Size> many(100, AtlasPacker::Size{60, 60});
    EXPECT_FALSE(AtlasPacker::pack(many, 1, 256));
    EXPECT_TRUE(AtlasPacker::pack(many, 1, 1024));
}

TEST(SpriteAtlas, PacksFramesMirroredCopiesAndTheFont) {
    SpriteAtlas atlas;
    atlas.add(ArtParser::parse(kGood, "good.art"));
    ASSERT_TRUE(atlas.build(&BitmapFont::builtin()));
    EXPECT_TRUE(atlas.errors().empty());

    for (const char* name : {"coin", "coin_0", "coin_1", "panel"}) EXPECT_TRUE(atlas.find(name)) << name;
    EXPECT_FALSE(atlas.find("coin_2"));
    const Sprite* coin = atlas.find("coin_0");
    EXPECT_EQ(atlas.find("coin")->rect, coin->rect);  // the bare name is the first frame
    EXPECT_EQ(coin->pivot, (Vec2{2, 3}));

    // Pixels arrive unchanged, and the mirrored copy is mirrored.
    const Texture& t = atlas.texture();
    // Only columns are swapped: in a frame 4 wide, column 0 of the copy holds column 3 of the
    // original.
    for (int y = 0; y < coin->rect.h; ++y)
        for (int x = 0; x < coin->rect.w; ++x)
            EXPECT_EQ(t.pixel(coin->mirroredRect.x + x, coin->mirroredRect.y + y),
                      t.pixel(coin->rect.x + coin->rect.w - 1 - x, coin->rect.y + y));
    // A fixed colour is needed as well, since two blank areas would also pass the comparison
    // above.
    EXPECT_EQ(t.pixel(coin->rect.x + 1, coin->rect.y), 0x1a1c2cffu);

    // The font's glyphs sit in the same texture.
    EXPECT_EQ(BitmapFont::builtin().texture(), &atlas.texture());
}

TEST(SpriteAtlas, AWidePictureHasNoMirroredCopyYetDrawsTurned) {
    // 200 pixels wide: red on the left half, blue on the right.
    std::string row = std::string(100, 'R') + std::string(100, 'B');
    SpriteAtlas atlas;
    atlas.add(ArtParser::parse("color R #f00\ncolor B #00f\nsprite wide\nframe\n" + row + "\n" + row + "\n", "w.art"));
    // A narrow picture in the same atlas shows that going without a copy depends on the picture,
    // not on the atlas.
    atlas.add(ArtParser::parse("color K #000\nsprite small\nframe\nK.\n", "s.art"));
    ASSERT_TRUE(atlas.build(nullptr));
    const Sprite* wide = atlas.find("wide");
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wide->mirroredRect.empty());
    EXPECT_FALSE(atlas.find("small")->mirroredRect.empty());

    std::string error;
    // The canvas is exactly as large as the picture, so canvas columns are picture columns.
    // Turned, column 10 shows column 189, which is blue.
    auto device = GraphicsDevice::openHeadless(200, 2, error);
    ASSERT_TRUE(device) << error;
    device->beginFrame(Color{0, 0, 0, 1});
    Painter(*device).sprite(*wide, RectI{0, 0, 200, 2}, Color{1, 1, 1, 1}, true);
    device->endFrame();
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(device->readCanvas(rgba));
    // Both rows are alike, so the first row of the canvas is enough; red is the first of each
    // pixel's four bytes.
    auto red = [&](int x) { return rgba[static_cast<size_t>(x) * 4]; };
    // The black background has no red either, so this check needs the next one to prove that the
    // picture was drawn at all.
    EXPECT_EQ(red(10), 0) << "turned: blue on the left";
    EXPECT_EQ(red(190), 255) << "and red on the right";
}

// A large picture of an art folder is a texture of its own that holds pixels only while it is
// drawn: read from its file when first drawn, let go between scenes, read again when drawn next.
// Should the file have changed since start-up, it is left out rather than drawn wrong.
TEST(SpriteAtlas, LargePicturesAreReadFromTheirFileWhenDrawnAndLetGoBetweenScenes) {
    auto dir = std::filesystem::temp_directory_path() / "gemhop atlas pictures test";
    // Clears what a run that stopped early may have left behind.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string row = std::string(100, 'R') + std::string(100, 'B');
    auto write = [&](const std::string& text) { std::ofstream(dir / "wide.art") << text; };
    write("color R #f00\ncolor B #00f\nsprite wide\nframe\n" + row + "\n" + row + "\n");
    std::ofstream(dir / "small.art") << "color K #000\nsprite small\nframe\nK.\n";

    SpriteAtlas atlas;
    // Added from a folder and not as a parsed sheet, so that there is a file to read the pixels
    // from later.
    atlas.addDirectory(dir.string());
    ASSERT_TRUE(atlas.build(nullptr));
    const Sprite* wide = atlas.find("wide");
    ASSERT_TRUE(wide);
    EXPECT_NE(wide->texture, &atlas.texture());
    EXPECT_EQ(atlas.find("small")->texture, &atlas.texture());
    EXPECT_LT(atlas.texture().width(), 200) << "the large picture takes no room in the atlas";
    EXPECT_TRUE(wide->texture->pixels().empty()) << "nothing is read before it is drawn";

    std::string error;
    auto device = GraphicsDevice::openHeadless(200, 2, error);
    ASSERT_TRUE(device) << error;
    // Draws one whole frame and gives the red at column x, or -1 if the canvas could not be read,
    // which matches neither 0 nor 255. EXPECT is used because ASSERT cannot stand in a function
    // that returns a value.
    auto drawnRed = [&](int x) {
        device->beginFrame(Color{0, 0, 0, 1});
        Painter(*device).sprite(*wide, RectI{0, 0, 200, 2}, Color{1, 1, 1, 1});
        device->endFrame();
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(device->readCanvas(rgba));
        return rgba.empty() ? -1 : int{rgba[static_cast<size_t>(x) * 4]};
    };
    EXPECT_EQ(drawnRed(10), 255);
    EXPECT_EQ(drawnRed(190), 0);

    atlas.letGoOfPictures(device.get());
    EXPECT_TRUE(wide->texture->pixels().empty());
    EXPECT_EQ(drawnRed(10), 255) << "read again when drawn after a scene change";

    // The new text is still valid art, but 2 by 1 instead of 200 by 2, so it is the difference
    // that keeps it from being drawn and not a parse error.
    write("color R #f00\nsprite wide\nframe\nRR\n");  // changed under the running game
    atlas.letGoOfPictures(device.get());
    // Column 10 is red in the old picture, so 0 here is the cleared background.
    EXPECT_EQ(drawnRed(10), 0) << "a picture no longer as it was is not drawn";
    EXPECT_FALSE(wide->texture->hasSource()) << "and its file is not read again every frame";
    std::filesystem::remove_all(dir);
}

TEST(SpriteAtlas, DuplicateNamesAndBadFilesAreReportedNotFatal) {
    SpriteAtlas atlas;
    atlas.add(ArtParser::parse("color K #000\nsprite a\nframe\nK\n", "one.art"));
    // The second 'a' is white where the first is black, so the colour tells which of them was
    // kept.
    atlas.add(ArtParser::parse("color K #fff\nsprite a\nframe\nK\n\nsprite b\nframe\nK\n", "two.art"));
    atlas.addDirectory("/nonexistent/art");
    ASSERT_TRUE(atlas.build(nullptr));
    // One error for the second 'a' and one for the missing folder, in the order of the calls;
    // build() succeeds all the same.
    ASSERT_EQ(atlas.errors().size(), 2u);
    EXPECT_NE(atlas.errors()[0].find("two.art:2: sprite 'a' is already defined in one.art"), std::string::npos)
        << atlas.errors()[0];
    // Only the repeated sprite is dropped: 'b' from the same file is still found.
    EXPECT_EQ(atlas.texture().pixel(atlas.find("a")->rect.x, atlas.find("a")->rect.y), 0x000000ffu);  // the first wins
    EXPECT_TRUE(atlas.find("b"));
}

TEST(SpriteAtlas, TheGamesArtLoadsWithoutFaults) {
    SpriteAtlas atlas;
    atlas.addDirectory(std::string(GEMHOP_DATA_DIR) + "/art");
    ASSERT_TRUE(atlas.build(&BitmapFont::builtin()));
    // build() can succeed with errors on the list, so each is reported as a failure of its own and
    // one run shows them all.
    for (auto& e : atlas.errors()) ADD_FAILURE() << e;
    // A picture deleted from the folder causes no error when loading, so some names are asked for
    // directly.
    for (const char* name : {"tile_ground", "tile_brick", "coin_0", "coin_3", "jake_idle", "jake_walk_1", "ui_panel",
                             "ui_button"})
        EXPECT_TRUE(atlas.find(name)) << name;
}
