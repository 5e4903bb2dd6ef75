// Conversions between the viewport, the world and canvas pixels; the main camera.
#include "platform/render/Camera.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace gemhop::platform;
using gemhop::testing::Harness;

namespace {
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Camera, ViewportAndWorldConvertBothWays) {
    Harness h;
    Camera* cam = nullptr;
    h.buildScene("cam", [&](Scene& s) {
        Object* o = s.createObject("Main Camera");
        o->transform().setPosition({10, 3, -10});
        cam = o->addComponent<Camera>();
    });
    // The default size shows 24 x 13.5 units: 16 canvas pixels a unit.
    EXPECT_FLOAT_EQ(cam->size, 6.75f);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 16);
    EXPECT_FLOAT_EQ(cam->halfWidth(), 12);

    struct Case {
        Vec3 viewport, world;
    };
    const Case cases[] = {
        {{0, 0, 0}, {-2, -3.75f, -10}},     // bottom left of the view, on the camera's plane
        {{1, 0, 0}, {22, -3.75f, -10}},     // bottom right
        {{0.42f, 0}, {8.08f, -3.75f, -10}},
        {{0.1f, 0}, {0.4f, -3.75f, -10}},
        {{0.5f, 0.5f, 10}, {10, 3, 0}},     // z is the distance in front of the camera
        {{1, 1, 0}, {22, 9.75f, -10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.viewport.x << ", " << c.viewport.y << ", " << c.viewport.z);
        expectNear(cam->viewportToWorld(c.viewport), c.world);
        expectNear(cam->worldToViewport(c.world), c.viewport);
    }

    // Canvas pixels run from the top left.
    expectNear(cam->screenToWorld({0, 0}), {-2, 9.75f, -10});
    expectNear(cam->screenToWorld({192, 108}), {10, 3, -10});
    Vec2 p = cam->worldToScreen({11, 2, 0});
    EXPECT_FLOAT_EQ(p.x, 208);
    EXPECT_FLOAT_EQ(p.y, 124);
    Rect view = cam->viewBounds();
    EXPECT_EQ(view, (Rect{-2, -3.75f, 24, 13.5f}));

    // A smaller size zooms in.
    cam->size = 3.375f;
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 32);
    expectNear(cam->viewportToWorld({0, 0, 0}), {4, -0.375f, -10});
}

TEST(Camera, MainIsTheTaggedOneElseTheFirstEnabled) {
    Harness h;
    Camera *first = nullptr, *tagged = nullptr;
    h.buildScene("cams", [&](Scene& s) {
        first = s.createObject("Other")->addComponent<Camera>();
        Object* o = s.createObject("Main Camera");
        o->setTag("MainCamera");
        tagged = o->addComponent<Camera>();
    });
    EXPECT_EQ(Camera::main(), tagged);
    tagged->object().setActive(false);
    EXPECT_EQ(Camera::main(), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->object().setActive(true);
    EXPECT_EQ(Camera::main(), tagged);
    h.scene().destroy(&tagged->object());
    h.step();
    EXPECT_EQ(Camera::main(), nullptr);
}
