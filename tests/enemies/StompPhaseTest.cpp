// Falling onto a monster at full fall speed: one frame's fall (a third of a unit) is
// larger than some monsters' stomp window (trigger top to stomp line), so the frame on
// which the contact begins is chance. Whatever the phase of the fall, a stompable
// monster is stomped and a spiked one hurts.
#include "MonsterLevel.h"

#include <memory>
#include <ostream>
#include <string>

namespace gemhop::testing {
namespace {

constexpr float kMonsterX = -5;

// A monster of `kind` that stands still on the floor, awake.
Monster* standingMonster(MonsterLevel& l, const std::string& kind) {
    Monster* m = MonsterLevel::spawn(l.h.scene(), kind, kMonsterX, 0.2f);
    if (!m) return nullptr;
    m->MoveSpeed = 0;
    m->velocityBeforeFreeze = {0, 0};
    m->appeared = true;
    m->Unfreeze();
    l.placePlayer({kMonsterX - 4, 0.02f}, {0, 0});  // out of the way while it lands
    l.h.step(30);
    return m;
}

enum class StompOutcome { Stomped, Hurt, Undecided };

// Drops the character at full fall speed from `phase` (0 to 1) of one frame's fall above
// a height that no fall reaches in one frame.
StompOutcome fallOnto(MonsterLevel& l, Monster* m, float phase) {
    float fall = l.player->maxFallSpeed;  // negative
    float perFrame = -fall * Time::kFrameSeconds;
    float top = m->boxCol->bounds().max.y;
    l.placePlayer({kMonsterX, top + 0.5f + perFrame * phase}, {0, fall});
    for (int i = 0; i < 30; ++i) {
        l.h.step();
        if (m->isStomped) return StompOutcome::Stomped;
        if (l.player->isDying) return StompOutcome::Hurt;
    }
    return StompOutcome::Undecided;
}

struct StompKindCase {
    const char* kind;
    bool stompable;
    int phases;  // a hurt ends the run: a spiked one gets a new level for each
};
void PrintTo(const StompKindCase& c, std::ostream* os) { *os << c.kind; }

class StompAtFullFallSpeed : public ::testing::TestWithParam<StompKindCase> {};

TEST_P(StompAtFullFallSpeed, TheOutcomeDoesNotDependOnTheFramePhase) {
    const StompKindCase& c = GetParam();
    auto level = std::make_unique<MonsterLevel>();
    level->startPlay();
    for (int phase = 0; phase < c.phases; ++phase) {
        Monster* m = standingMonster(*level, c.kind);
        ASSERT_TRUE(m);
        // It stands on the ground, not on the physics skin above it.
        EXPECT_NEAR(MonsterLevel::bodyOf(m).transform().position().y, 0, 0.002f);
        StompOutcome outcome = fallOnto(*level, m, static_cast<float>(phase) / static_cast<float>(c.phases));
        EXPECT_EQ(outcome, c.stompable ? StompOutcome::Stomped : StompOutcome::Hurt) << "phase " << phase << " of " << c.phases;
        MonsterLevel::bodyOf(m).setActive(false);
        if (outcome == StompOutcome::Hurt && phase + 1 < c.phases) {
            level.reset();  // one engine at a time
            level = std::make_unique<MonsterLevel>();
            level->startPlay();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StompAtFullFallSpeed,
                         ::testing::Values(StompKindCase{"Penguin", true, 40}, StompKindCase{"Rabbit", true, 40},
                                           StompKindCase{"Shroom", true, 40}, StompKindCase{"Spiky", false, 8}),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace gemhop::testing
