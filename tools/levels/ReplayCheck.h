#pragma once
// Plays a replay of a level to the end of the run and says how it ended: won or not, the
// frame it ended on, stars, coins taken of coins registered, time left, what coins it
// missed, and the progress stored afterwards. The checker prints it; the replay search uses
// it to prove what it found.
#include "CoinLedger.h"
#include "LevelRun.h"
#include "ReplayFile.h"
#include "RunStatus.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace gemhop::levels {

struct ReplayOutcome {
    RunStatus end;  // the status on the frame the run ended (won, lost, or out of input)
    bool won = false;
    bool lost = false;
    int frameLimit = 0;  // where the run would have been stopped
    double loadMs = 0;
    std::vector<CoinLedger::Missed> missed;
    int levelsUnlocked = 0;
    std::vector<int> storedStars;  // [level - 1]: the best stars stored for each level

    bool allCoins() const { return end.coins == end.coinsRegistered; }
    nlohmann::json toJson() const;
};

class ReplayCheck {
public:
    // The run stops when it is won or lost, or after `frameLimit` frames (0: the replay's
    // "# frames", else the level's time limit and a little more, by which any run has ended).
    static ReplayOutcome play(LevelRun& run, const ReplayFile& replay, int frameLimit = 0);
};

}  // namespace gemhop::levels
