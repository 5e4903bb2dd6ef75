// The world drawn headless: where sprites land on the canvas, mirroring, sorting,
// colour, the camera, and a whole frame compared with a stored picture.
//
// The stored pictures are in fixtures/; after a deliberate change of the drawing, run
// this program with GEMHOP_UPDATE_FIXTURES=1 to write them anew (and look at them).
#include "platform/core/DataError.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteIndex.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileChunk.h"
#include "platform/services/Log.h"
#include "platform/services/SystemNotice.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace gemhop::platform;
using gemhop::testing::Harness;
using gemhop::testing::HarnessOptions;

namespace {

const std::string kFixtures = std::string(GEMHOP_TEST_DIR) + "/platform/render/fixtures";

HarnessOptions fixtureData() {
    HarnessOptions o;
    o.dataPath = kFixtures + "/data";
    return o;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0}, kWhite{255, 255, 255},
    kBlack{0, 0, 0};

class Drawing : public ::testing::Test {
protected:
    Harness h{fixtureData()};
    Camera* camera = nullptr;

    void SetUp() override {
        h.buildScene("draw", [&](Scene& s) {
            Object* o = s.createObject("Main Camera");
            o->setTag("MainCamera");
            o->transform().setPosition({0, 0, -10});
            camera = o->addComponent<Camera>();
            camera->backgroundColor = {0, 0, 0, 1};
        });
    }

    SpriteRenderer* sprite(const std::string& name, Vec3 position, Object* parent = nullptr) {
        Object* o = h.scene().createObject(name, parent);
        o->transform().setPosition(position);
        auto* r = o->addComponent<SpriteRenderer>();
        EXPECT_TRUE(r->setSprite(name)) << name;
        return r;
    }

    RenderSystem& render() { return *h.engine().system<RenderSystem>(); }

    std::vector<std::uint8_t> frame() {
        h.step();
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(render().device()->readCanvas(rgba));
        return rgba;
    }
    static Rgb at(const std::vector<std::uint8_t>& f, int x, int y) {
        const std::uint8_t* p = &f[(static_cast<size_t>(y) * 384 + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

}  // namespace

TEST_F(Drawing, SpritesSitOnThePixelGridAroundTheirPivot) {
    sprite("quad", {0, 0});       // 16x16, pivot in the centre: the canvas centre is (192, 108)
    sprite("white", {3, -2});     // 8x8, pivot at the bottom centre
    sprite("quad", {1.5f, 3.25f});  // 1/16 of a unit is one canvas pixel
    auto f = frame();
    EXPECT_EQ(at(f, 184, 100), kRed);
    EXPECT_EQ(at(f, 199, 100), kGreen);
    EXPECT_EQ(at(f, 184, 115), kBlue);
    EXPECT_EQ(at(f, 199, 115), kYellow);
    EXPECT_EQ(at(f, 183, 100), kBlack);
    EXPECT_EQ(at(f, 200, 115), kBlack);
    EXPECT_EQ(at(f, 184, 99), kBlack);

    // white: bottom centre on (192 + 48, 108 + 32) = (240, 140)
    EXPECT_EQ(at(f, 236, 132), kWhite);
    EXPECT_EQ(at(f, 243, 139), kWhite);
    EXPECT_EQ(at(f, 243, 140), kBlack);
    EXPECT_EQ(at(f, 235, 139), kBlack);

    // (1.5, 3.25) → centre (216, 56): top left (208, 48)
    EXPECT_EQ(at(f, 208, 48), kRed);
    EXPECT_EQ(at(f, 207, 48), kBlack);
}

TEST_F(Drawing, FlipsAndNegativeScalesMirror) {
    struct Case {
        bool flipX, flipY;
        Vec3 scale;
        Rgb topLeft;
    };
    const Case cases[] = {
        {false, false, {1, 1, 1}, kRed},     {true, false, {1, 1, 1}, kGreen},   {false, false, {-1, 1, 1}, kGreen},
        {true, false, {-1, 1, 1}, kRed},     {false, true, {1, 1, 1}, kBlue},    {true, true, {1, 1, 1}, kYellow},
        {false, false, {-1, -1, 1}, kYellow}, {false, true, {1, -1, 1}, kRed},
    };
    std::vector<SpriteRenderer*> quads;
    for (int i = 0; i < 8; ++i) {
        auto* r = sprite("quad", {-10.5f + 3 * i, 0});
        r->flipX = cases[i].flipX;
        r->flipY = cases[i].flipY;
        r->transform().setLocalScale(cases[i].scale);
        quads.push_back(r);
    }
    auto f = frame();
    for (int i = 0; i < 8; ++i) {
        int left = 192 + static_cast<int>((-10.5f + 3 * i) * 16) - 8;
        EXPECT_EQ(at(f, left, 100), cases[i].topLeft) << "case " << i;
        EXPECT_EQ(at(f, left + 4, 104), cases[i].topLeft) << "case " << i;
    }
}

TEST_F(Drawing, ScaleRotationAndParentsFollowTheTransform) {
    Object* parent = h.scene().createObject("Parent");
    parent->transform().setPosition({-6, 0});
    parent->transform().setLocalScale({2, 2, 1});
    sprite("quad", {-6, 0}, parent);  // 32x32 around (96, 108)
    auto* turned = sprite("quad", {6, 0});
    turned->transform().setRotation(90);  // counter-clockwise: the red top left goes to the bottom left
    auto f = frame();
    EXPECT_EQ(at(f, 80, 92), kRed);
    EXPECT_EQ(at(f, 111, 92), kGreen);
    EXPECT_EQ(at(f, 95, 107), kRed);
    EXPECT_EQ(at(f, 96, 108), kYellow);
    EXPECT_EQ(at(f, 112, 108), kBlack);

    // The turned one, centred on (288, 108); look well inside each quadrant.
    EXPECT_EQ(at(f, 284, 112), kRed);
    EXPECT_EQ(at(f, 284, 104), kGreen);
    EXPECT_EQ(at(f, 292, 104), kYellow);
    EXPECT_EQ(at(f, 292, 112), kBlue);
}

TEST_F(Drawing, SortingLayerThenOrderThenDepthThenEnableOrder) {
    struct Case {
        const char* whiteLayer;
        int whiteOrder;
        float whiteZ;
        Rgb seen;
    };
    // "white" is enabled after "quad" and overlaps its green quarter at (192, 104).
    const Case cases[] = {
        {"Default", 0, 0, kWhite},       // same everything: the later one is in front
        {"Default", -1, 0, kGreen},      // a lower order is behind
        {"Background", 50, 0, kGreen},   // a layer further back, whatever the order
        {"Foreground", -50, 0, kWhite},
        {"Default", 0, 1, kGreen},       // farther away (greater z) is behind
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.whiteLayer) + " " + std::to_string(c.whiteOrder) + " z " + std::to_string(c.whiteZ));
        auto* quad = sprite("quad", {0, 0});
        auto* white = sprite("white", {0, 0, c.whiteZ});
        white->sortingLayer = SortingLayer(c.whiteLayer);
        white->order = c.whiteOrder;
        EXPECT_EQ(at(frame(), 192, 104), c.seen);
        h.scene().destroy(&quad->object());
        h.scene().destroy(&white->object());
        h.step();
    }
}

TEST_F(Drawing, ColourAlphaAndVisibility) {
    auto* tinted = sprite("white", {-4, 0});
    tinted->color = {1, 0.5f, 0, 1};
    AlphaTarget* half = sprite("white", {0, 0});
    half->setAlpha(0.5f);
    sprite("white", {4, 0})->setEnabled(false);
    sprite("white", {8, 0})->object().setActive(false);
    auto* invisible = sprite("white", {-8, 0});
    invisible->setAlpha(0);
    auto f = frame();
    EXPECT_EQ(at(f, 128, 104), (Rgb{255, 128, 0}));
    Rgb h50 = at(f, 192, 104);
    EXPECT_NEAR(h50.r, 128, 1);
    EXPECT_EQ(h50.r, h50.g);
    EXPECT_EQ(at(f, 256, 104), kBlack);
    EXPECT_EQ(at(f, 320, 104), kBlack);
    EXPECT_EQ(at(f, 64, 104), kBlack);
    EXPECT_EQ(half->alpha(), 0.5f);
}

TEST_F(Drawing, CameraPositionSizeAndCullingMask) {
    sprite("quad", {0, 0});
    auto* hidden = sprite("quad", {-12, 0});  // half off the left edge: still drawn
    hidden->object().setLayer(5);
    camera->transform().setPosition({0.5f, 0, -10});
    auto f = frame();
    EXPECT_EQ(at(f, 176, 100), kRed);                 // everything moved 8 pixels left
    EXPECT_EQ(at(f, 0, 100), kBlack);                 // 12.5 units left of the camera: just out of view
    camera->transform().setPosition({0, 0, -10});
    f = frame();
    EXPECT_EQ(at(f, 0, 100), kGreen);                 // 12 units: its right half shows at the edge
    camera->cullingMask = LayerMask{~(1u << 5)};
    f = frame();
    EXPECT_EQ(at(f, 0, 100), kBlack);
    camera->cullingMask = LayerMask{0xFFFFFFFFu};
    camera->size = 13.5f;                             // twice as much world: sprites at half size
    f = frame();
    EXPECT_EQ(at(f, 188, 104), kRed);
    EXPECT_EQ(at(f, 195, 111), kYellow);
    EXPECT_EQ(at(f, 196, 104), kBlack);
}

TEST_F(Drawing, SpritesAreAssetsAndDataFilesNameThem) {
    Assets& assets = h.engine().assets();
    ASSERT_TRUE(assets.find<Sprite>("blink"));
    EXPECT_EQ(assets.find<Sprite>("blink")->rect, assets.find<Sprite>("blink_0")->rect);
    EXPECT_TRUE(assets.find<Sprite>("blink_2"));
    EXPECT_FALSE(assets.find<Sprite>("blink_3"));
    EXPECT_EQ(assets.find<Sprite>("white")->worldSize(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(assets.find<Sprite>("white")->normalizedPivot(), (Vec2{0.5f, 0}));

    DataLoader loader(h.engine());
    auto object = loader.buildObject(nlohmann::json::parse(R"({"name": "Coin", "components": [
        {"type": "SpriteRenderer", "sprite": "blink_1", "color": "#ff000080", "flipX": true,
         "sortingLayer": "Foreground", "order": 3}]})"),
                                     "coin.json");
    auto* r = object->getComponent<SpriteRenderer>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sprite.name, "blink_1");
    EXPECT_TRUE(r->flipX);
    EXPECT_EQ(r->order, 3);
    EXPECT_EQ(r->sortingLayer.name(), "Foreground");
    EXPECT_EQ(r->sortingLayer.index(), 2);
    EXPECT_NEAR(r->alpha(), 0.5f, 0.01f);

    struct Bad {
        const char* component;
        const char* field;
        const char* message;
    };
    const Bad bad[] = {
        {R"({"type": "SpriteRenderer", "sprite": "nope"})", "SpriteRenderer.sprite", "no asset named 'nope'"},
        {R"({"type": "SpriteRenderer", "sortingLayer": "Front"})", "SpriteRenderer.sortingLayer", "unknown sorting layer 'Front'"},
        {R"({"type": "SpriteRenderer", "order": "first"})", "SpriteRenderer.order", "expected an integer"},
        {R"({"type": "Camera", "size": true})", "Camera.size", "expected a number"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.component);
        try {
            loader.buildObject(nlohmann::json::parse(std::string(R"({"name": "X", "components": [)") + b.component + "]}"),
                               "bad.json");
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.field(), b.field);
            EXPECT_NE(e.message().find(b.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(Drawing, SystemNoticesShowAtTheBottomMiddleAboveEverything) {
    sprite("quad", {0, -6});  // a sprite where the notice goes: the notice is drawn over it
    auto count = [](const std::vector<std::uint8_t>& f, Rgb c, int top) {
        int n = 0;
        for (int y = top; y < 216; ++y)
            for (int x = 0; x < 384; ++x) n += at(f, x, y) == c;
        return n;
    };
    auto before = frame();
    SystemNotice::set("test", "Progress cannot be saved this session");
    auto shown = frame();
    SystemNotice::clear("test");
    auto after = frame();
    EXPECT_EQ(count(before, kWhite, 190), 0);
    EXPECT_GT(count(shown, kWhite, 190), 100);  // the letters, in the bottom strip only
    EXPECT_EQ(count(shown, kWhite, 0) - count(shown, kWhite, 190), 0);
    EXPECT_EQ(after, before);
}

TEST_F(Drawing, AFrameMatchesTheStoredPicture) {
    camera->backgroundColor = {0.36f, 0.62f, 0.90f, 1};
    for (int i = -12; i < 12; ++i) sprite("quad", {i + 0.5f, -6.25f})->sortingLayer = SortingLayer("Background");
    sprite("quad", {-8, -2})->transform().setLocalScale({3, 3, 1});
    auto* mirrored = sprite("quad", {-3, -2});
    mirrored->transform().setLocalScale({-2, 2, 1});
    auto* glass = sprite("glass", {-3.5f, -1.5f});
    glass->transform().setLocalScale({4, 4, 1});
    glass->sortingLayer = SortingLayer("Foreground");
    sprite("white", {2, -5.75f})->color = {0.2f, 0.8f, 0.4f, 1};
    for (int i = 0; i < 3; ++i) sprite("blink_" + std::to_string(i), {4.0f + i, -5.5f})->transform().setLocalScale({4, 4, 1});
    // The interface on top: a sliced frame and text.
    const Sprite* frame9 = h.engine().assets().find<Sprite>("frame9");
    ASSERT_TRUE(frame9);
    render().addOverlay(0, [frame9](GraphicsDevice& d) {
        Painter p(d);
        p.sliced(*frame9, {200, 10, 170, 60}, {1, 1, 1, 1});
        p.text("Level 17  000  000000", {200, 10, 170, 30}, TextAlign::MiddleCenter, {1, 1, 1, 1}, 1, false,
               {0, 0, 0, 1});
        p.text("x2 +100 -5 50% 3/4 ok? yes! a:b", {10, 10, 180, 40}, TextAlign::UpperLeft, {1, 0.9f, 0.3f, 1});
        p.text("Big", {200, 40, 170, 30}, TextAlign::LowerRight, {0.1f, 0.1f, 0.2f, 1}, 2);
        p.text("gjpqy wraps between words here", {10, 30, 90, 60}, TextAlign::UpperLeft, {1, 1, 1, 1}, 1, true);
    });

    h.step();
    const auto path = std::filesystem::temp_directory_path() / "gemhop-render-frame.png";
    ASSERT_TRUE(h.engine().saveScreenshot(path.string()));
    int w = 0, ht = 0;
    std::vector<std::uint8_t> actual;
    ASSERT_TRUE(ImageFile::load(path.string(), w, ht, actual));
    ASSERT_EQ(w, 384);
    ASSERT_EQ(ht, 216);

    const std::string stored = kFixtures + "/frame.png";
    if (std::getenv("GEMHOP_UPDATE_FIXTURES")) {
        std::filesystem::copy_file(path, stored, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote " << stored;
    }
    int sw = 0, sh = 0;
    std::vector<std::uint8_t> expected;
    ASSERT_TRUE(ImageFile::load(stored, sw, sh, expected)) << "no stored picture; run with GEMHOP_UPDATE_FIXTURES=1";
    ASSERT_EQ(sw, w);
    ASSERT_EQ(sh, ht);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < ht; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = (static_cast<size_t>(y) * w + x) * 4;
            if (std::equal(&actual[i], &actual[i] + 4, &expected[i])) continue;
            if (differing++ == 0) firstX = x, firstY = y;
        }
    EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << "); this frame is " << path;
}

// Drawing looks only at what can show in the view, and misses nothing that does: a far
// sprite whose picture reaches into the view, one that moves into it, a new scene's.
TEST_F(Drawing, OnlyWhatCanShowIsLookedAtAndNothingThatShowsIsMissed) {
    SpriteIndex& index = SpriteIndex::instance();
    for (int i = 0; i < 500; ++i) sprite("quad", {40.0f + static_cast<float>(i), 0});  // far right, standing
    Object* wide = h.scene().createObject("wide");
    wide->transform().setPosition({-30, 5, 0});
    wide->transform().setLocalScale({40, 1, 1});  // 40 units wide: reaches x = -10
    wide->addComponent<SpriteRenderer>()->setSprite("quad");
    auto* visitor = sprite("quad", {200, -5});
    EXPECT_EQ(index.moving(), 0u);
    EXPECT_EQ(index.standing(), 502u);

    auto f = frame();
    EXPECT_EQ(render().spritesDrawn(), 1);
    EXPECT_NE(at(f, 0, 24), kBlack);  // the wide one, at the left edge

    visitor->transform().setPosition({0, -5, 0});  // moves into the view
    f = frame();
    EXPECT_EQ(index.moving(), 1u);
    EXPECT_EQ(render().spritesDrawn(), 2);
    EXPECT_EQ(at(f, 184, 180), kRed);

    camera->transform().setPosition({48, 0, -10});  // over the far row
    frame();
    EXPECT_EQ(render().spritesDrawn(), 21);  // x = 40 … 60 of the view's 36 … 60, the last cut by the edge

    // A new scene: the old renderers all leave the index, the new ones come in.
    h.buildScene("next", [&](Scene& s) {
        Object* o = s.createObject("Main Camera");
        o->transform().setPosition({0, 0, -10});
        o->addComponent<Camera>();
        s.createObject("one")->addComponent<SpriteRenderer>()->setSprite("quad");
    });
    EXPECT_EQ(index.standing() + index.moving(), 1u);
    frame();
    EXPECT_EQ(render().spritesDrawn(), 1);
}

// A chunk of tiles draws exactly what the same tiles as sprites one by one would.
TEST_F(Drawing, ATileChunkDrawsWhatItsTilesWouldOneByOne) {
    const int tiles[][3] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {0, 1, 1}, {3, 2, 0}, {17, 1, 1}};
    DataLoader loader(h.engine());
    nlohmann::json list = nlohmann::json::array();
    for (auto& t : tiles)
        for (int n : t) list.push_back(n);
    auto built = loader.buildObject(
        {{"name", "chunk"}, {"position", {-10, 4}},
         {"components", {{{"type", "TileChunk"}, {"sprites", {"quad", "white"}}, {"tiles", list}}}}},
        "chunk.json");
    std::vector<std::unique_ptr<Object>> one;
    one.push_back(std::move(built));
    h.scene().adopt(std::move(one));
    auto chunked = frame();
    EXPECT_EQ(render().spritesDrawn(), 6);

    h.scene().destroy(h.find("chunk"));
    h.step();
    const char* names[] = {"quad", "white"};
    for (auto& t : tiles) sprite(names[t[2]], {-10 + t[0] + 0.5f, 4 - (t[1] + 0.5f)});
    auto single = frame();
    EXPECT_EQ(render().spritesDrawn(), 6);
    EXPECT_EQ(chunked, single);
}

// Tiles that name no picture, or numbers that do not make up a tile, are left out and said.
TEST_F(Drawing, ATileChunkLeavesOutWhatItCannotDraw) {
    std::vector<std::string> errors;
    int id = Log::addListener([&](LogType t, std::string_view m) {
        if (t == LogType::Error) errors.emplace_back(m);
    });
    Object* o = h.scene().createObject("chunk");
    auto* c = o->addComponent<TileChunk>();  // awake has run: nothing to draw yet
    EXPECT_FALSE(c->showing());
    Object* bad = h.scene().makeDetached("bad").release();
    auto* chunk = bad->addComponent<TileChunk>();
    chunk->sprites.push_back({h.engine().assets().find<Sprite>("quad"), "quad"});
    chunk->tiles = {0, 0, 0, 1, 0, 3, 2, 0, -1, 3, 0};  // one good, two that name nothing, one short
    std::vector<std::unique_ptr<Object>> one;
    one.emplace_back(bad);
    h.scene().adopt(std::move(one));
    Log::removeListener(id);
    EXPECT_EQ(chunk->tileCount(), 1u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("not three a tile"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("2 tiles name no picture"), std::string::npos) << errors[1];
    frame();
    EXPECT_EQ(render().spritesDrawn(), 1);
}
