// A level drawn into screens of a phone's shape (19.5:9, 20:9, 16:9, 4:3) and of a few
// sizes: the picture is letterboxed whole, so the interface and the on-screen controls are
// all on the screen, drawn where they are, within a thumb's reach of the lower corners, and
// a touch at a control's place on the screen lands on that control.
#include "../level/RigLevel.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Ui.h"
#include "ui/TouchControls.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace gemhop;
using namespace gemhop::platform;

namespace {

struct PhoneShape {
    const char* name;
    int w, h;
};

const char* const kPhoneControls[] = {"GameUI/Controls/LeftButton", "GameUI/Controls/RightButton",
                                 "GameUI/Controls/FireButton", "GameUI/Controls/JumpButton"};
const char* const kPhoneTopBar[] = {"GameUI/PauseButton", "GameUI/AddOnButton", "GameUI/Score", "GameUI/Clock",
                               "GameUI/Gems"};

TEST(PhoneShapes, TheHudAndTheControlsAreOnTheScreenDrawnAndReachableAtEveryRatio) {
    gemhop::testing::RigLevel s(gemhop::testing::kFlatLevel, [](gemhop::testing::Harness&) {
        KeyValueStore::instance().setInt(TouchControls::kAlwaysOnKey, 1);
    });
    s.runUntil(LevelManager::GameStates::InGame);
    s.h.stepSeconds(1.5);  // past the ready banner
    ASSERT_TRUE(s.shown("GameUI/Controls/JumpButton"));
    auto* render = s.h.engine().system<RenderSystem>();
    ASSERT_NE(render, nullptr);

    const PhoneShape shapes[] = {{"19.5:9", 2340, 1080}, {"20:9", 2400, 1080}, {"16:9", 1920, 1080},
                            {"4:3", 1024, 768},     {"19.5:9 small", 780, 360}, {"4:3 small", 400, 300}};
    for (const PhoneShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        std::string error;
        auto device = GraphicsDevice::openOffscreen(384, 216, shape.w, shape.h, error);
        ASSERT_TRUE(device) << error;
        GraphicsDevice* d = device.get();
        render->replaceDevice(std::move(device));
        s.h.step();
        std::vector<std::uint8_t> out;
        int w = 0, h = 0;
        ASSERT_TRUE(d->readOutput(out, w, h));
        RectI v = d->viewport();
        // The whole picture is on the screen, centred, as large as whole pixels allow.
        EXPECT_GE(v.x, 0);
        EXPECT_GE(v.y, 0);
        EXPECT_LE(v.right(), w);
        EXPECT_LE(v.bottom(), h);
        EXPECT_TRUE(v.w + 384 > w || v.h + 216 > h) << v.w << "x" << v.h;  // a larger whole scale would not fit

        auto onScreen = [&](const std::string& path, Vec2& center) {
            Object* o = s.h.find("LevelRig/" + path);
            Rect r;
            if (!o || !Ui::screenRectOf(*o, r)) return false;
            float k = static_cast<float>(v.w) / 384;
            Rect shown{v.x + r.x * k, v.y + r.y * k, r.w * k, r.h * k};
            EXPECT_GE(shown.x, 0) << path;
            EXPECT_GE(shown.y, 0) << path;
            EXPECT_LE(shown.right(), w) << path;
            EXPECT_LE(shown.bottom(), h) << path;
            center = shown.center();
            // a touch there (as the window reports it, 0..1) lands inside the widget
            Vec2 back = d->normalizedToCanvas({center.x / w, center.y / h});
            EXPECT_TRUE(back.x >= r.x && back.x <= r.right() && back.y >= r.y && back.y <= r.bottom()) << path;
            return true;
        };
        for (const char* path : kPhoneTopBar) {
            Vec2 c;
            EXPECT_TRUE(onScreen(path, c)) << path;
        }
        for (const char* path : kPhoneControls) {
            Vec2 c;
            ASSERT_TRUE(onScreen(path, c)) << path;
            // drawn there: not the black of the bars
            const std::uint8_t* px = &out[(static_cast<size_t>(c.y) * w + static_cast<size_t>(c.x)) * 4];
            EXPECT_GT(px[0] + px[1] + px[2], 60) << path;
            // within a thumb's reach: the lower half, the outer third on its side
            bool left = std::string(path).find("Left") != std::string::npos ||
                        std::string(path).find("Right") != std::string::npos;
            EXPECT_GT(c.y, h * 0.5f) << path;
            if (left) EXPECT_LT(c.x, w / 3.0f) << path;
            else EXPECT_GT(c.x, w * 2 / 3.0f) << path;
        }
    }
}

}  // namespace
