// Every world's background as the levels place it: every depth follows the camera by its
// share, covers the view however far the camera runs while clouds, snow, embers, bubbles
// and the water's surface drift, and recycles its tiles only out of sight.
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Harness.h"
#include "world/ScrollingBackground.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace gemhop::testing {
namespace {

using namespace gemhop::platform;

struct Span {
    float left, right;
};

// The horizontal extents of a depth's pictures, merged where they touch or overlap.
std::vector<Span> coverage(const ScrollingBackground& depth) {
    std::vector<Span> spans;
    std::function<void(const Object&)> collect = [&](const Object& o) {
        if (auto* r = o.getComponent<SpriteRenderer>()) {
            Rect b = r->bounds();
            spans.push_back({b.x, b.x + b.w});
        }
        for (auto& child : o.children()) collect(*child);
    };
    collect(depth.object());
    std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.left < b.left; });
    std::vector<Span> merged;
    for (Span s : spans) {
        if (!merged.empty() && s.left <= merged.back().right + 0.01f) merged.back().right = std::max(merged.back().right, s.right);
        else merged.push_back(s);
    }
    return merged;
}

bool covers(const std::vector<Span>& spans, float left, float right) {
    for (Span s : spans)
        if (s.left <= left && s.right >= right) return true;
    return false;
}

struct BackgroundLook {
    const char* background;
    size_t depths;
};

void PrintTo(const BackgroundLook& look, std::ostream* os) { *os << look.background; }

class WorldBackground : public ::testing::TestWithParam<BackgroundLook> {};

TEST_P(WorldBackground, EveryDepthFollowsItsShareCoversTheViewAndRecyclesOutOfSight) {
    const BackgroundLook look = GetParam();
    Harness h;
    h.buildScene("background", [&](Scene& s) {
        Object* cam = s.createObject("Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({12, 6.75f, -10});
        cam->addComponent<Camera>();
        ASSERT_NE(s.instantiate(look.background, {0, 0}), nullptr);
    });
    std::vector<ScrollingBackground*> depths = h.scene().findObjectsOfType<ScrollingBackground>();
    ASSERT_EQ(depths.size(), look.depths);
    Camera* cam = Camera::main();
    h.step();
    for (auto* d : depths) {  // the first frame moves each depth by the camera's x times its share
        float drift = d->getComponent<Animator>() ? 0.02f : 0.0f;  // and a drifting one by a frame of its drift
        EXPECT_NEAR(d->transform().localPosition().x, 12 * d->ParallaxSpeed, 0.01f + drift) << d->object().name();
    }

    // The camera runs on at the character's top speed for two minutes; the clouds drift
    // eight times faster than in a level, so their drift starts over at many different places.
    for (auto* a : h.scene().findObjectsOfType<Animator>()) a->speed = 8;
    std::map<const SpriteRenderer*, float> lastX;
    std::multimap<std::string, float> lastShown;
    const float step = 10.0f / 60.0f;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        Transform& t = cam->transform();
        t.setPosition(t.position() + Vec3{step, 0, 0});
        h.step();
        Rect view = cam->viewBounds();
        for (auto* d : depths) {
            if (d->object().name() == "Clouds") continue;  // sky between them
            ASSERT_TRUE(covers(coverage(*d), view.x, view.x + view.w))
                << d->object().name() << " leaves a gap at camera x " << t.position().x;
        }
        // A picture that jumped (a tile moved to the other end, or the drift started over)
        // neither comes into sight nor leaves it: where it shows now the same picture stood a
        // frame ago, and where it stood the same picture shows now.
        std::multimap<std::string, float> shown;
        std::vector<SpriteRenderer*> drawing;
        for (SpriteRenderer* r : h.scene().findObjectsOfType<SpriteRenderer>())
            if (r->isActiveAndEnabled()) drawing.push_back(r);
        for (const SpriteRenderer* r : drawing) shown.emplace(r->sprite.name, r->bounds().x);
        auto pictureAt = [](const std::multimap<std::string, float>& pictures, const std::string& name, float x) {
            auto [from, to] = pictures.equal_range(name);
            for (auto i = from; i != to; ++i)
                if (std::abs(i->second - x) < 0.5f) return true;
            return false;
        };
        for (const SpriteRenderer* r : drawing) {
            Rect b = r->bounds();
            auto it = lastX.find(r);
            if (it != lastX.end() && std::abs(b.x - it->second) > 1) {
                bool inViewNow = b.x + b.w > view.x && b.x < view.x + view.w;
                bool inViewBefore = it->second + b.w > view.x && it->second < view.x + view.w;
                ASSERT_TRUE(!inViewNow || pictureAt(lastShown, r->sprite.name, b.x))
                    << r->sprite.name << " came into sight at camera x " << t.position().x;
                ASSERT_TRUE(!inViewBefore || pictureAt(shown, r->sprite.name, it->second))
                    << r->sprite.name << " left the sight at camera x " << t.position().x;
            }
            lastX[r] = b.x;
        }
        lastShown = std::move(shown);
    }
    EXPECT_GT(cam->transform().position().x, 1200);
}

INSTANTIATE_TEST_SUITE_P(Looks, WorldBackground,
                         ::testing::Values(BackgroundLook{"GreenBackground", 4}, BackgroundLook{"CastleBackground", 4},
                                           BackgroundLook{"IceBackground", 5}, BackgroundLook{"DesertBackground", 5},
                                           BackgroundLook{"WaterBackground", 7}, BackgroundLook{"DuskBackground", 5},
                                           BackgroundLook{"NightBackground", 6}),
                         [](const auto& info) { return std::string(info.param.background); });

}  // namespace
}  // namespace gemhop::testing
