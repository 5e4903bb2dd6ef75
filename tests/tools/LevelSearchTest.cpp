// The replay search on small maps of its own (fixtures/*.tmj, drawn by make_fixtures.py): it
// finds a winning input through pits, past walkers and over a wall under water, and one that
// takes every coin (a box knocked three times among them); what it writes wins again in a
// fresh run; the checker's run reports how a replay ended and names the coins and boxes left.
#include "LevelRun.h"
#include "ReplayCheck.h"
#include "ReplayFile.h"
#include "ReplaySearch.h"
#include "ReplaySimplifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using namespace gemhop::levels;
namespace fs = std::filesystem;

namespace {

const std::string kLevel = "7";

fs::path fixture(const std::string& name) { return fs::path(GEMHOP_TEST_DIR) / "tools" / "fixtures" / (name + ".tmj"); }

struct Found {
    int firstFrame = 0;
    std::vector<Controls> track;
    RunStatus end;
    int changesBefore = 0, changesAfter = 0;
};

int changes(const std::vector<Controls>& track) {
    int n = 0;
    for (size_t i = 1; i < track.size(); ++i) n += track[i] != track[i - 1];
    return n;
}

std::optional<Found> search(const std::string& map, SearchGoal goal, double seconds = 120) {
    LevelRun root({kLevel, fixture(map)});
    if (!root.runUntilPlay(600)) return std::nullopt;
    std::string error;
    if (!root.prepareForFork(error)) {
        ADD_FAILURE() << error;
        return std::nullopt;
    }
    SearchOptions options;
    options.goal = goal;
    options.jobs = 2;
    options.seconds = seconds;
    SearchResult result = ReplaySearch(root, options).run();
    if (!result.found) return std::nullopt;
    Found f{root.frame(), result.track, result.end, changes(result.track), 0};
    ReplaySimplifier::Result simple = ReplaySimplifier(root, goal).simplify(result.track);
    f.track = simple.track;
    f.end = simple.end;
    f.changesAfter = changes(f.track);
    return f;
}

ReplayOutcome replay(const std::string& map, const ReplayFile& file) {
    LevelRun run({kLevel, fixture(map)});
    return ReplayCheck::play(run, file);
}

TEST(LevelSearch, FindsAWinThatWinsAgainInAFreshRun) {
    for (const char* map : {"pits", "enemies", "water"}) {
        SCOPED_TRACE(map);
        auto found = search(map, SearchGoal::Win);
        ASSERT_TRUE(found) << "no win found";
        EXPECT_TRUE(found->end.won);
        EXPECT_LE(found->changesAfter, found->changesBefore);

        ReplayFile file;
        file.scene = kLevel;
        file.events = ReplayFile::eventsFor(found->firstFrame + 1, found->track);
        std::string error;
        auto written = ReplayFile::parse(file.text(), map, error);
        ASSERT_TRUE(written) << error;
        ReplayOutcome again = replay(map, *written);
        EXPECT_TRUE(again.won);
        EXPECT_EQ(again.end.frame, found->end.frame);
        EXPECT_EQ(again.end.x, found->end.x);
    }
}

TEST(LevelSearch, TheCheckersRunSaysHowAReplayEnded) {
    // Holding right runs into the first pit of the pits map.
    ReplayFile runRight;
    runRight.events = ReplayFile::eventsFor(150, std::vector<Controls>(1, control::Right));
    runRight.events.pop_back();  // and keep holding it
    ReplayOutcome fell = replay("pits", runRight);
    EXPECT_FALSE(fell.won);
    EXPECT_TRUE(fell.lost);
    EXPECT_GT(fell.end.x, 12);
    EXPECT_LT(fell.end.x, 17);
    EXPECT_LT(fell.end.frame, fell.frameLimit);

    // Doing nothing: the clock runs out, which the run reports as lost before its limit.
    ReplayOutcome idle = replay("pits", ReplayFile{});
    EXPECT_TRUE(idle.lost);
    EXPECT_LE(idle.end.timeLeft, -1.0f);
    EXPECT_LT(idle.end.frame, idle.frameLimit);

    // A winning replay: one star with no coins registered, the time it had left.
    auto found = search("enemies", SearchGoal::Win);
    ASSERT_TRUE(found);
    ReplayFile win;
    win.events = ReplayFile::eventsFor(found->firstFrame + 1, found->track);
    ReplayOutcome won = replay("enemies", win);
    EXPECT_TRUE(won.won);
    EXPECT_EQ(won.end.stars, 1);
    EXPECT_EQ(won.end.coins, 0);
    EXPECT_GT(won.end.timeLeft, 200);
    EXPECT_TRUE(won.missed.empty());
    ASSERT_EQ(won.storedStars.size(), 100u);
    EXPECT_EQ(won.storedStars[6], 1);
}

TEST(LevelSearch, TakesEveryCoinWithTheBoxKnockedToTheEnd) {
    auto found = search("coins", SearchGoal::AllCoins, 240);
    ASSERT_TRUE(found) << "no run with every coin found";
    EXPECT_TRUE(found->end.won);
    EXPECT_EQ(found->end.coinsRegistered, 3 + 3 + 3 + 2);  // the row, the column, the box's knocks, over the step
    EXPECT_EQ(found->end.coins, found->end.coinsRegistered);

    ReplayFile file;
    file.events = ReplayFile::eventsFor(found->firstFrame + 1, found->track);
    ReplayOutcome again = replay("coins", file);
    EXPECT_TRUE(again.won);
    EXPECT_EQ(again.end.stars, 3);
    EXPECT_TRUE(again.missed.empty());
}

TEST(LevelSearch, TheLedgerNamesEachCoinAndBoxLeft) {
    // Running right under everything: the row is taken on the way, the column and the coins
    // over the step are passed, and the box keeps all three of its knocks.
    ReplayFile runRight;
    runRight.events = ReplayFile::eventsFor(150, std::vector<Controls>(1, control::Right));
    runRight.events.pop_back();
    ReplayOutcome run = replay("coins", runRight);
    ASSERT_FALSE(run.won);  // the step stops it; the clock runs out
    EXPECT_EQ(run.end.coins, 3);
    int coinsMissed = 0, boxes = 0;
    for (const auto& m : run.missed) {
        if (m.what.rfind("coin box", 0) == 0) {
            ++boxes;
            EXPECT_EQ(m.coins, 3) << m.what;
            EXPECT_NE(m.what.find("3 coins left"), std::string::npos) << m.what;
        } else {
            ++coinsMissed;
            EXPECT_EQ(m.coins, 1);
        }
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(coinsMissed, 5);
}

}  // namespace
