// The interface drawn headless: rectangles, tints, group alpha, text, sliced images,
// the immediate-mode window, and a stored picture of a small dialog.
//
// After a deliberate change of the drawing, run with GEMHOP_UPDATE_FIXTURES=1 to
// write fixtures/dialog.png anew (and look at it).
#include "UiTestKit.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/ImageFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gui.h"
#include "platform/ui/GuiClient.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace gemhop::platform;
using namespace gemhop::testing;

namespace {

// Channels are ints, so a failed check prints them as numbers and not as characters. Alpha is left
// out: the checks are about the colour that ends up on the canvas.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// GoogleTest uses this operator to print both colours when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// Default options except for the data folder. The path starts from GEMHOP_TEST_DIR, so the tests
// do not depend on the folder they are started from.
gemhop::testing::HarnessOptions fixtureData() {
    gemhop::testing::HarnessOptions o;
    o.dataPath = std::string(GEMHOP_TEST_DIR) + "/platform/ui/fixtures/data";
    return o;
}

// A scene with a camera and an empty canvas, to which each test adds its own elements. The
// background is opaque black, so a pixel that nothing covers reads (0, 0, 0) and a half
// transparent white one reads about half of 255.
class UiDrawing : public ::testing::Test {
protected:
    Harness h{fixtureData()};
    Object* canvas = nullptr;
    void SetUp() override {
        h.buildScene("draw", [&](Scene& s) {
            Object* cam = s.createObject("Main Camera");
            cam->addComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
            canvas = makeCanvas(s, "Canvas");
        });
    }
    // Runs one step and reads the finished canvas back as RGBA bytes. Changes made to the scene
    // before the call are in the picture, and each call moves the engine on by one step, so two
    // calls return two different frames.
    std::vector<std::uint8_t> frame() {
        h.step();
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(h.engine().system<RenderSystem>()->device()->readCanvas(rgba));
        return rgba;
    }
    // The rows are 384 pixels wide, the top one first, with four bytes per pixel: (10, 10) starts
    // at byte (10 * 384 + 10) * 4 = 15400. The coordinates are not checked, so they must lie on
    // the canvas.
    static Rgb at(const std::vector<std::uint8_t>& f, int x, int y) {
        const std::uint8_t* p = &f[(static_cast<size_t>(y) * 384 + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

}  // namespace

TEST_F(UiDrawing, ImagesFillTheirRectanglesTintedAndFaded) {
    Scene& s = h.scene();
    makeImage(s, "Red", canvas, {0, 1}, {20, -20}, {20, 20}, {1, 0, 0, 1});  // (10, 10) .. (30, 30)
    auto* pressed = makeImage(s, "Grey", canvas, {0, 1}, {60, -20}, {20, 20});
    auto* button = pressed->object().addComponent<Button>();
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // Pressed from code, so the button stays held through the frame with no finger on it, until
    // release() is called below.
    button->press();
    auto* faded = makeImage(s, "Faded", canvas, {0, 1}, {100, -20}, {20, 20});
    auto* group = faded->object().addComponent<CanvasGroup>();
    group->setAlpha(0.5f);
    auto* off = makeImage(s, "Off", canvas, {0, 1}, {140, -20}, {20, 20});
    off->object().addComponent<Button>()->interactable = false;  // disabled tint: 0.78 grey at half alpha
    auto f = frame();
    // The edges are half open: 10 and 29 are the first and last pixels covered, 9 and 30 are
    // already background. An image shifted by a single pixel would fail here.
    EXPECT_EQ(at(f, 10, 10), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(f, 29, 29), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(f, 30, 30), (Rgb{0, 0, 0}));
    EXPECT_EQ(at(f, 9, 10), (Rgb{0, 0, 0}));
    // A white image times the pressed colour of 0.5 gives 127.5, drawn as 128.
    EXPECT_EQ(at(f, 60, 20), (Rgb{128, 128, 128}));
    Rgb half = at(f, 100, 20);
    EXPECT_NEAR(half.r, 128, 1);
    Rgb disabled = at(f, 140, 20);
    // The tint and its alpha both count: 0.78 * 0.5 * 255 is about 99 over black. The tolerance
    // leaves room for rounding in the blend.
    EXPECT_NEAR(disabled.r, 100, 2);
    button->release();
    EXPECT_EQ(at(frame(), 60, 20), (Rgb{255, 255, 255}));
}

TEST_F(UiDrawing, TextIsDrawnAlignedInItsRectangle) {
    Object* o = makeRect(h.scene(), "Label", canvas, {0, 1}, {0, 0}, {100, 20}, {0, 1});  // (0, 0) .. (100, 20)
    auto* text = o->addComponent<Text>();
    text->text = "I";
    text->color = {0, 1, 0, 1};
    struct Case {
        TextAlign align;
        int x, y;  // the top left of the 'I' (3 wide, 7 tall)
    };
    // Where the 3 by 7 glyph lands in the 100 by 20 rectangle. Centred, it has 97 and 13 pixels to
    // spare, and half of each is rounded down: 48 and 6. Lower right takes all of the spare room:
    // 97 and 13.
    const Case cases[] = {{TextAlign::UpperLeft, 0, 0},     {TextAlign::MiddleCenter, 48, 6},
                          {TextAlign::LowerRight, 97, 13},  {TextAlign::UpperRight, 97, 0}};
    for (const auto& c : cases) {
        text->alignment = c.align;
        auto f = frame();
        // The four pixels pin down the letter's shape and place: both ends of its top bar, the
        // middle of its bottom bar, and the gap beside the stem in the second row, which must stay
        // background.
        EXPECT_EQ(at(f, c.x, c.y), (Rgb{0, 255, 0})) << static_cast<int>(c.align);
        EXPECT_EQ(at(f, c.x + 2, c.y), (Rgb{0, 255, 0})) << static_cast<int>(c.align);
        EXPECT_EQ(at(f, c.x + 1, c.y + 6), (Rgb{0, 255, 0})) << static_cast<int>(c.align);
        EXPECT_EQ(at(f, c.x, c.y + 1), (Rgb{0, 0, 0})) << static_cast<int>(c.align);  // only the middle stroke
    }
    text->scale = 2;
    text->alignment = TextAlign::UpperLeft;
    auto f = frame();
    // At scale 2 each glyph pixel is a 2 by 2 block, so the top bar covers x from 0 to 5 and y
    // from 0 to 1. The preferred width doubles with it, from 3 to 6.
    EXPECT_EQ(at(f, 5, 1), (Rgb{0, 255, 0}));
    EXPECT_EQ(at(f, 6, 1), (Rgb{0, 0, 0}));
    EXPECT_EQ(text->preferredWidth(), 6);
}

// A label wrapped whole in a colour tag is drawn in that colour without its tags; anything else
// is drawn as written.
TEST_F(UiDrawing, WholeTextColourTagsColourTheLabel) {
    Object* o = makeRect(h.scene(), "Label", canvas, {0, 1}, {0, 0}, {100, 20}, {0, 1});
    auto* text = o->addComponent<Text>();
    text->color = {0, 1, 0, 1};
    struct Case {
        const char* text;
        bool rich;
        Rgb colour;     // of the first stroke drawn
        // -1 marks a label that has to be shown exactly as written.
        int width;      // preferred width: the tags are not measured
    };
    // The tag counts only when rich text is on, the colour is known and the pair encloses the
    // whole text. The other rows break one of these each: text before the tag, an unknown colour,
    // rich text off, no closing tag.
    const Case cases[] = {
        {"<color=#ff0000>I</color>", true, {255, 0, 0}, 3},
        {"I<color=#ff0000>I</color>", true, {0, 255, 0}, -1},
        {"<color=nonsense>I</color>", true, {0, 255, 0}, -1},
        {"<color=#ff0000>I</color>", false, {0, 255, 0}, -1},
        {"<color=#ff0000>I", true, {0, 255, 0}, -1},
    };
    for (const auto& c : cases) {
        text->text = c.text;
        text->richText = c.rich;
        // shown() takes the colour by reference and may replace it, so it is handed a copy and the
        // label's own colour stays as set. It returns the text to draw, and any difference from
        // the input means the tags were taken off.
        Color shown = text->color;
        bool stripped = text->shown(shown) != std::string_view(c.text);
        EXPECT_EQ(stripped, c.width > 0) << c.text;
        if (c.width > 0) {
            EXPECT_EQ(text->preferredWidth(), c.width) << c.text;
            auto f = frame();
            EXPECT_EQ(at(f, 0, 0), c.colour) << c.text;
        }
    }
    text->text = "<color=yellow>Comet Courier</color>";
    text->richText = true;
    // Starts as the label's green, so the last check proves that the named colour was written into
    // it.
    Color yellow = text->color;
    EXPECT_EQ(text->shown(yellow), "Comet Courier");
    EXPECT_EQ(yellow, (Color{1, 0.92f, 0.016f, 1}));
}

TEST_F(UiDrawing, RawImagesShowPicturesHandedOver) {
    Object* o = makeRect(h.scene(), "Picture", canvas, {0, 1}, {0, 0}, {40, 20}, {0, 1});
    auto* raw = o->addComponent<RawImage>();
    // Two by two pixels need 16 bytes. Data of the wrong size is refused with false.
    EXPECT_FALSE(raw->setPicture(2, 2, std::vector<std::uint8_t>(3)));
    std::vector<std::uint8_t> px{255, 0, 0, 255, 0, 0, 255, 255};  // red | blue
    ASSERT_TRUE(raw->setPicture(2, 1, px));
    auto f = frame();
    // Two pixels are stretched over a width of 40, so each covers 20. The samples at 5 and 35 are
    // well away from the border between them, where filtering could mix the colours.
    EXPECT_EQ(at(f, 5, 10), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(f, 35, 10), (Rgb{0, 0, 255}));
    // x, y, width and height as fractions of the picture. Only the right half is shown, now across
    // the whole rectangle, so the point that was red turns blue.
    raw->uvRect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(at(frame(), 5, 10), (Rgb{0, 0, 255}));
}

namespace {
// Fixed content for the immediate-mode part of the stored picture. Each begin call needs its
// matching end call, in reverse order, as the layout is built up while the calls run.
struct Window : GuiClient {
    void onGui(Gui& gui) override {
        gui.window(1, {200, 120, 170, 80}, "Console", [](Gui& g) {
            // A local that starts at zero in each pass, so the view stays at the top and the
            // picture is the same in every run.
            Vec2 scroll{};
            g.beginScrollView(scroll, 40);
            g.label("0.00: Level 17 started", {1, 1, 1, 1});
            g.label("1.25: ad not loaded", {1, 1, 0, 1});
            g.label("2.50: download failed: timeout", {1, 0.3f, 0.3f, 1});
            g.label("3.75: more", {1, 1, 1, 1});
            g.endScrollView();
            g.beginHorizontal();
            g.button("Clear");
            g.button("Hide");
            g.toggle(true, "Collapse");
            g.endHorizontal();
        });
    }
};
}  // namespace

// Puts many kinds of drawing into one frame and compares it with a stored file, pixel by pixel.
// Anything that changes from run to run, such as a clock or a random value, must stay out of this
// scene.
TEST_F(UiDrawing, ADialogMatchesTheStoredPicture) {
    Scene& s = h.scene();
    h.find("Main Camera")->getComponent<Camera>()->backgroundColor = {0.36f, 0.62f, 0.90f, 1};
    auto* panel = makeImage(s, "Panel", canvas, {0.5f, 0.5f}, {-90, 0}, {180, 120});
    ASSERT_TRUE(panel->setSprite("ui_panel"));
    panel->type = ImageType::Sliced;
    auto* title = makeRect(s, "Title", &panel->object(), {0.5f, 1}, {0, -14}, {160, 12})->addComponent<Text>();
    title->text = "Paused";
    title->alignment = TextAlign::MiddleCenter;
    title->scale = 2;
    title->shadowColor = {0, 0, 0, 1};
    auto* body = makeRect(s, "Body", &panel->object(), {0.5f, 0.5f}, {0, 4}, {160, 30})->addComponent<Text>();
    body->text = "Coins 042   Score 001250\nTime 349";
    body->alignment = TextAlign::MiddleCenter;
    body->color = {1, 0.88f, 0.54f, 1};
    const char* names[] = {"Resume", "Menu"};
    for (int i = 0; i < 2; ++i) {
        // The offsets are -40 and +40 from the middle of the panel. With a width of 70, this
        // leaves a gap of 10 between the buttons.
        auto* b = makeImage(s, names[i], &panel->object(), {0.5f, 0}, {-40.0f + 80 * i, 22}, {70, 18});
        ASSERT_TRUE(b->setSprite("ui_button"));
        b->type = ImageType::Sliced;
        b->object().addComponent<Button>();
        auto* label = s.createObject("Label", &b->object());
        // The label fills its button, so centring the text in the label centres it on the button.
        label->addComponent<UiRect>()->stretch();
        auto* t = label->addComponent<Text>();
        t->text = names[i];
        t->alignment = TextAlign::MiddleCenter;
        t->color = {0.1f, 0.11f, 0.17f, 1};
    }
    // One button is disabled so that the picture holds the normal and the disabled tint side by
    // side.
    h.find("Canvas/Panel/Menu")->getComponent<Button>()->interactable = false;
    // A filled bar and a faded group.
    auto* bar = makeImage(s, "Bar", canvas, {0, 1}, {60, -10}, {100, 8}, {0.9f, 0.3f, 0.3f, 1});
    ASSERT_TRUE(bar->setSprite("ui_button"));
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.6f;
    auto* ghost = makeImage(s, "Ghost", canvas, {1, 1}, {-40, -30}, {60, 40}, {1, 1, 1, 1});
    ghost->object().addComponent<CanvasGroup>()->alphaValue = 0.4f;
    // The left control: the right arrow mirrored by a negative scale.
    auto* control = makeImage(s, "Left", canvas, {0, 0}, {20, 20}, {22, 22});
    ASSERT_TRUE(control->setSprite("ui_control"));
    auto* arrow = makeImage(s, "Arrow", &control->object(), {0.5f, 0.5f}, {0, 0}, {10, 9});
    ASSERT_TRUE(arrow->setSprite("icon_arrow_right"));
    arrow->object().transform().setLocalScale({-1, 1, 1});
    Window window;
    // Registered by address: the window is a local, so it has to be removed again before this
    // function returns.
    Gui::addClient(&window);
    h.step();
    const auto path = std::filesystem::temp_directory_path() / "gemhop-ui-dialog.png";
    bool saved = h.engine().saveScreenshot(path.string());
    // Removed before the result is checked, because a failed ASSERT leaves the function at once
    // and would keep a pointer to a destroyed window registered.
    Gui::removeClient(&window);
    ASSERT_TRUE(saved);

    const std::string stored = std::string(GEMHOP_TEST_DIR) + "/platform/ui/fixtures/dialog.png";
    // Only the presence of the variable counts, so setting it to 0 also rewrites the picture. The
    // test then ends as skipped and not as passed, since nothing was compared.
    if (std::getenv("GEMHOP_UPDATE_FIXTURES")) {
        std::filesystem::create_directories(std::filesystem::path(stored).parent_path());
        std::filesystem::copy_file(path, stored, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote " << stored;
    }
    int w = 0, ht = 0, sw = 0, sh = 0;
    std::vector<std::uint8_t> actual, expected;
    ASSERT_TRUE(ImageFile::load(path.string(), w, ht, actual));
    ASSERT_TRUE(ImageFile::load(stored, sw, sh, expected)) << "no stored picture; run with GEMHOP_UPDATE_FIXTURES=1";
    // Both sizes must agree before the loop, which uses the index of one picture to read the
    // other.
    ASSERT_EQ(w, sw);
    ASSERT_EQ(ht, sh);
    // Counts pixels, not channels: a pixel differs if any of its four bytes does, alpha included.
    // There is no tolerance. The new frame stays in the temporary folder, so it can be looked at
    // after a failure.
    int differing = 0;
    for (size_t i = 0; i < actual.size(); i += 4)
        if (!std::equal(&actual[i], &actual[i] + 4, &expected[i])) ++differing;
    EXPECT_EQ(differing, 0) << "this frame is " << path;
}
