// Play stopping, kind by kind: every monster and every hazard the level run freezes
// stands still while the game is paused and goes on when it resumes; the totem, which
// the freezing does not reach, keeps animating.
#include "MonsterLevel.h"

#include "enemies/Cannon.h"
#include "enemies/Jumpy.h"
#include "enemies/Obstacle.h"
#include "enemies/Spike.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"

#include <cmath>
#include <vector>

namespace gemhop::testing {
namespace {

// The monster flag switches on the Monster checks during the pause. Kinds without that component
// must carry false, because the test dereferences the pointer it looks up.
struct FreezeCase {
    const char* kind;
    float y;
    bool monster;
};

void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.kind; }

// Where everything of a copy is and how it is turned, with the cannon's countdown and
// whether its bullets are out: what moves when a kind moves.
std::vector<float> pose(const Object& root) {
    // Both snapshots of a copy walk the same tree in the same order, so equal indexes hold the
    // same quantity as long as the hierarchy does not change in between.
    std::vector<float> out;
    // A lambda cannot name itself, so it is handed in as self; the written return type lets the
    // body call it before any deduction.
    auto walk = [&](auto& self, const Object& o) -> void {
        Vec3 p = o.transform().position();
        out.insert(out.end(), {p.x, p.y, o.transform().rotation()});
        if (auto* c = o.getComponent<Cannon>()) {
            out.push_back(c->ShootGapTimeLeft);
            for (const Ref<Object>& s : c->shells) {
                Vec3 sp = s->transform().position();
                // The active flag becomes 0 or 1, so a bullet fired or returned shows as a
                // difference of at least 1 wherever it is.
                out.insert(out.end(), {static_cast<float>(s->activeInHierarchy()), sp.x, sp.y});
            }
        }
        for (const auto& child : o.children()) self(self, *child);
    };
    walk(walk, root);
    return out;
}

// The largest single difference, not a sum: {0, 2, 90} against {0, 2, 93} gives 3. Positions,
// degrees and seconds share this one scale.
float distance(const std::vector<float>& a, const std::vector<float>& b) {
    float d = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) d = std::max(d, std::fabs(a[i] - b[i]));
    return d;
}

class FrozenWorld : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(FrozenWorld, StandsStillWhilePausedAndGoesOnAfterwards) {
    const FreezeCase& c = GetParam();
    Object* root = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        root = s.instantiate(c.kind, {-4, c.y});
        // Short waits make shots and jumps fall due several times within the 1.5 s pause, so a
        // timer that ran on would show.
        if (auto* cannon = root->getComponent<Cannon>()) cannon->ShootGapDuration = 0.4f;
        if (auto* jumpy = root->getComponentInChildren<Jumpy>()) jumpy->idleDuration = 0.3f;
    });
    ASSERT_TRUE(root);
    l.startPlay();
    l.h.stepSeconds(1);  // well under way: walking, flying, turning, firing

    l.lm->PauseGame();
    // Taken before any further step, so the exact comparison with 0 also covers the first paused
    // frame.
    std::vector<float> still = pose(*root);
    l.h.stepSeconds(1.5);
    EXPECT_EQ(distance(pose(*root), still), 0) << "moved while paused";
    if (c.monster) {
        Monster* m = root->getComponentInChildren<Monster>(true);
        EXPECT_TRUE(m->frozen);
        EXPECT_EQ(m->anim->speed, 0);
    }
    // A spike has no movement to compare, so its collider, off during the pause and on again
    // afterwards, stands in for the pose.
    if (auto* spike = root->getComponent<Spike>()) {
        EXPECT_FALSE(spike->boxCol->enabled());
    }

    l.lm->GameResumes();
    l.h.stepSeconds(1.5);
    if (auto* spike = root->getComponent<Spike>()) {
        EXPECT_TRUE(spike->boxCol->enabled());
    } else {
        EXPECT_GT(distance(pose(*root), still), 0.05f) << "it should go on when play resumes";
    }
}

// The last seven kinds are hazards and skip the Monster checks. The kind doubles as the test name,
// so it must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FrozenWorld,
    ::testing::Values(FreezeCase{"Penguin", 0.02f, true}, FreezeCase{"Rabbit", 0.02f, true},
                      FreezeCase{"Shroom", 0.02f, true}, FreezeCase{"Spiky", 0.02f, true},
                      FreezeCase{"Snail", 0.02f, true}, FreezeCase{"Jumpy", 0.02f, true},
                      FreezeCase{"Birdy", 2, true}, FreezeCase{"BombBird", 2, true},
                      FreezeCase{"LoopingMonster", 2, true}, FreezeCase{"Wasp", 2, true},
                      FreezeCase{"Seahorse", 2, true}, FreezeCase{"Spider", 5, true},
                      FreezeCase{"Fishy", 2, true}, FreezeCase{"Octopus", 1, true},
                      FreezeCase{"Cannon", 0, false}, FreezeCase{"CannonShell", 0.5f, false},
                      FreezeCase{"UpDownFireball", -2, false}, FreezeCase{"RotatingFireStick", 2, false},
                      FreezeCase{"TubeTrap", 0, false}, FreezeCase{"Spike", 0, false},
                      FreezeCase{"Bubble", 0, false}),
    [](const auto& info) { return std::string(info.param.kind); });

TEST(FrozenWorld, TheTotemKeepsAnimating) {
    Obstacle* totem = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) { totem = s.instantiate("Obstacle", {-4, 0})->getComponent<Obstacle>(); });
    l.startPlay();
    l.lm->PauseGame();
    ASSERT_TRUE(totem->anim);
    // Its glow cycle lasts 1.8 s.
    float t0 = totem->anim->normalizedTime();
    // Half of the 1.8 s cycle is 0.5 in normalized time; the tolerance of 0.02 is 0.036 s, about
    // two frames.
    l.h.stepSeconds(0.9);
    EXPECT_NEAR(totem->anim->normalizedTime() - t0, 0.5f, 0.02f);
    EXPECT_FALSE(totem->frozen) << "nothing freezes it";
}

}  // namespace
}  // namespace gemhop::testing
