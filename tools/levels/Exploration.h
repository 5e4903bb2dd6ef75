#pragma once
// What one forked run of the replay search does: it plays a cell's input to reach the cell,
// then tries a few random ways on from there, each in a copy of its own, and reports where
// every move of every way took the character, with the controls it held on every frame.
//
// The moves are random but not blind: most of them head for the next thing the goal wants
// (the nearest coin or coin box still paying when all coins are wanted, the boss while it
// stands, else the flag), jumps are likelier under something to reach, a move is often
// repeated (runs and jump series), and fire is pressed only while the character is super,
// when a throw costs nothing (so the replay never depends on the gems stored). When all coins
// are wanted, some moves are plans (TargetPlan): knock a box near by until it is empty, go
// for a coin in reach; and every step says how many coins the run has lost for good.
#include "CoinSources.h"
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

// One way tried: where each of its moves ended, and the controls of every frame of it.
struct Way {
    std::vector<RunStatus> steps;
    std::vector<Controls> controls;
};

class Exploration {
public:
    Exploration(LevelRun& run, SearchGoal goal) : run_(run), goal_(goal) {}

    // The level's coins, coin boxes, boss and flag, looked up once before forking.
    void findTargets();
    const std::vector<Target>& targets() const { return targets_; }
    const CoinSources& coinSources() const { return coins_; }

    // Plays `moves` moves from where the run stands; stops early when the run ends.
    Way explore(std::mt19937& rng, int moves);

    // In a forked copy: plays the track, then makes `ways` explorations, each in a copy of its
    // own, and writes them all to `fd` (see readRecords).
    void exploreFrom(const std::vector<Controls>& track, int ways, std::uint64_t seed, int fd, double timeoutSeconds);

    // The explorations a copy wrote.
    static std::vector<Way> readRecords(const std::string& bytes);

    // The run's status with the coins it can no longer take (all coins wanted).
    RunStatus status() const;

private:
    const Target* nextTarget(const RunStatus& s) const;
    int chooseMove(std::mt19937& rng, const RunStatus& s, int previous) const;
    // Plays a plan for the target nearest ahead, when there is one worth trying; false if not.
    bool tryPlan(std::mt19937& rng, const RunStatus& s, Way& way);
    // Holds `c` for one frame and records it; the status after it.
    RunStatus play(Controls c, Way& way);

    LevelRun& run_;
    SearchGoal goal_;
    std::vector<Target> targets_;
    CoinSources coins_;
};

}  // namespace gemhop::levels
