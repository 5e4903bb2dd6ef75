#pragma once
// What one forked run of the replay search does: it plays a cell's input to reach the cell,
// then tries a few random ways on from there, each in a copy of its own, and reports where
// every move of every way took the character.
//
// The moves are random but not blind: most of them head for the next thing the goal wants
// (the nearest coin or coin box still paying when all coins are wanted, the boss while it
// stands, else the flag), jumps are likelier under something to reach, a move is often
// repeated (runs and jump series), and fire is pressed only while the character is super,
// when a throw costs nothing (so the replay never depends on the gems stored).
#include "LevelRun.h"
#include "Move.h"
#include "RunStatus.h"
#include "SearchCells.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace gemhop::levels {

// Something the moves head for.
struct Target {
    enum Kind { Coin, CoinBox, Boss, Flag } kind;
    platform::Ref<platform::Component> component;
};

struct Step {
    std::int16_t move;
    RunStatus status;
};

class Exploration {
public:
    Exploration(LevelRun& run, SearchGoal goal) : run_(run), goal_(goal) {}

    // The level's coins, coin boxes, boss and flag, looked up once before forking.
    void findTargets();
    const std::vector<Target>& targets() const { return targets_; }

    // Plays `moves` random moves from where the run stands; stops early when the run ends.
    std::vector<Step> explore(std::mt19937& rng, int moves);

    // In a forked copy: plays the track, then makes `ways` explorations, each in a copy of its
    // own, and writes them all to `fd` (see readRecords).
    void exploreFrom(const std::vector<Controls>& track, int ways, std::uint64_t seed, int fd, double timeoutSeconds);

    // The explorations a copy wrote: one list of steps each.
    static std::vector<std::vector<Step>> readRecords(const std::string& bytes);

private:
    const Target* nextTarget(const RunStatus& s) const;
    int chooseMove(std::mt19937& rng, const RunStatus& s, int previous) const;

    LevelRun& run_;
    SearchGoal goal_;
    std::vector<Target> targets_;
};

}  // namespace gemhop::levels
