// Anchored rectangles, nesting, transforms and hit tests.
#include "UiTestKit.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace gemhop::platform;
using namespace gemhop::testing;

namespace {
void expectRect(const Rect& a, const Rect& b) {
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
    EXPECT_FLOAT_EQ(a.w, b.w);
    EXPECT_FLOAT_EQ(a.h, b.h);
}
}  // namespace

TEST(UiLayout, AnchorsPivotsAndSizesPlaceRectangles) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect screen;  // canvas pixels from the top left (the canvas is 384 x 216)
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {142, 88, 100, 40}},
        {"moved up and right", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 40}, {152, 68, 100, 40}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {4, -4}, {30, 10}, {4, 4, 30, 10}},
        {"bottom right corner", {1, 0}, {1, 0}, {1, 0}, {-2, 2}, {20, 20}, {362, 194, 20, 20}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5, 364, 206}},
        {"a bar across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 24}, {0, 0, 384, 24}},
        {"left third", {0, 0}, {0.25f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 96, 216}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        UiRect* r = nullptr;
        h.buildScene("ui", [&](Scene& s) {
            Object* canvas = makeCanvas(s, "Canvas");
            r = s.createObject("R", canvas)->addComponent<UiRect>();
            r->anchorMin = c.anchorMin;
            r->anchorMax = c.anchorMax;
            r->pivot = c.pivot;
            r->anchoredPosition = c.position;
            r->sizeDelta = c.sizeDelta;
        });
        expectRect(r->screenRect(), c.screen);
        EXPECT_FLOAT_EQ(r->size().x, c.screen.w);
        EXPECT_FLOAT_EQ(r->size().y, c.screen.h);
    }
}

TEST(UiLayout, NestedRectanglesAndTransformsCompose) {
    Harness h;
    Object *panel = nullptr, *button = nullptr, *label = nullptr, *plain = nullptr;
    h.buildScene("ui", [&](Scene& s) {
        Object* canvas = makeCanvas(s, "Canvas");
        panel = makeRect(s, "Panel", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100});       // (92, 58) 200 x 100
        button = makeRect(s, "Button", panel, {1, 0}, {-10, 10}, {40, 20}, {1, 0});    // bottom right inside
        label = s.createObject("Label", button);
        label->addComponent<UiRect>()->stretch(2);                                     // inset by 2
        plain = s.createObject("Plain", panel);                                        // no UiRect: fills the panel
    });
    auto screen = [](Object* o) { return o->getComponent<UiRect>() ? o->getComponent<UiRect>()->screenRect() : Rect{}; };
    expectRect(screen(panel), {92, 58, 200, 100});
    expectRect(screen(button), {242, 128, 40, 20});
    expectRect(screen(label), {244, 130, 36, 16});
    Rect r;
    ASSERT_TRUE(Ui::screenRectOf(*plain, r));
    expectRect(r, {92, 58, 200, 100});

    // The transform's scale works about the pivot and carries the children; its position moves in pixels.
    panel->transform().setLocalScale({0.5f, 0.5f, 1});
    expectRect(screen(panel), {142, 83, 100, 50});
    expectRect(screen(button), {217, 118, 20, 10});
    panel->transform().setLocalScale({1, 1, 1});
    panel->transform().setLocalPosition({5, -3, 0});
    expectRect(screen(panel), {97, 61, 200, 100});
    expectRect(screen(label), {249, 133, 36, 16});

    // Resizing keeps the anchors.
    button->getComponent<UiRect>()->setSize({60, 30});
    expectRect(screen(button), {227, 121, 60, 30});

    // Not under a canvas: no rectangle.
    panel->setActive(false);
    EXPECT_FALSE(Ui::screenRectOf(*button, r));
}

TEST(UiLayout, WorldCanvasesFollowTheirObjectThroughTheCamera) {
    Harness h;
    Object* popup = nullptr;
    h.buildScene("ui", [&](Scene& s) {
        Object* cam = s.createObject("Main Camera");
        cam->transform().setPosition({2, 1, -10});
        cam->addComponent<Camera>();
        popup = s.createObject("ScorePopup");
        auto* canvas = popup->addComponent<Canvas>();
        canvas->renderMode = CanvasMode::World;
        popup->addComponent<UiRect>()->sizeDelta = {32, 16};
        popup->transform().setPosition({3, 2, 0});
        makeRect(s, "Text", popup, {0, 0}, {0, 0}, {8, 8}, {0, 0});
    });
    // One unit right of and above the camera: 16 pixels right of and above the centre (192, 108).
    Rect r;
    ASSERT_TRUE(Ui::screenRectOf(*popup, r));
    expectRect(r, {192, 84, 32, 16});
    ASSERT_TRUE(Ui::screenRectOf(*popup->findChild("Text"), r));
    expectRect(r, {192, 92, 8, 8});
}

TEST(UiHitTest, TheTopmostWidgetThatCatchesTouchesIsHit) {
    Harness h;
    Image *back = nullptr, *front = nullptr, *passThrough = nullptr, *overlay = nullptr, *child = nullptr;
    CanvasGroup* group = nullptr;
    h.buildScene("ui", [&](Scene& s) {
        Object* low = makeCanvas(s, "Low", 0);
        Object* high = makeCanvas(s, "High", 5);
        back = makeImage(s, "Back", low, {0.5f, 0.5f}, {0, 0}, {200, 100});
        front = makeImage(s, "Front", low, {0.5f, 0.5f}, {50, 0}, {40, 40});
        child = makeImage(s, "Child", &back->object(), {0, 1}, {10, -10}, {20, 20});
        passThrough = makeImage(s, "Label", low, {0.5f, 0.5f}, {-50, 0}, {40, 40});
        passThrough->raycastTarget = false;
        overlay = makeImage(s, "Overlay", high, {0, 0}, {0, 0}, {60, 60});  // bottom left quarter-ish: (-30..30)
        group = overlay->object().addComponent<CanvasGroup>();
    });
    struct Case {
        Vec2 point;
        Image* expected;
    };
    const Case cases[] = {
        {{192, 108}, back},        // the middle of the back panel
        {{242, 108}, front},       // a later sibling is on top
        {{142, 108}, back},        // the label lets touches through to the back
        {{105, 68}, child},        // a child is on top of its parent
        {{10, 200}, overlay},      // a canvas with a higher order is on top
        {{300, 10}, nullptr},
    };
    for (const auto& c : cases) {
        Object* hit = Ui::widgetAt(c.point);
        EXPECT_EQ(hit, c.expected ? &c.expected->object() : nullptr) << c.point.x << ", " << c.point.y;
    }
    // A group that does not block lets touches through everything inside it.
    group->blocksRaycasts = false;
    EXPECT_EQ(Ui::widgetAt({10, 200}), nullptr);
    group->blocksRaycasts = true;
    overlay->object().setActive(false);
    EXPECT_EQ(Ui::widgetAt({10, 200}), nullptr);
    overlay->object().setActive(true);
    overlay->setEnabled(false);
    EXPECT_EQ(Ui::widgetAt({10, 200}), nullptr);
    overlay->setEnabled(true);

    // The pointer test looks at every current touch; the mouse is touch 0.
    EXPECT_FALSE(Ui::isPointerOverWidget());
    h.touchDown(3, {300, 10});
    h.step();
    EXPECT_FALSE(Ui::isPointerOverWidget());
    h.touchDown(0, {192, 108});
    h.step();
    EXPECT_TRUE(Ui::isPointerOverWidget());
    EXPECT_TRUE(Ui::isPointerOverWidget(0));
    EXPECT_FALSE(Ui::isPointerOverWidget(3));
    EXPECT_FALSE(Ui::isPointerOverWidget(7));
}
