/*
 * Steps a loaded level through a replay until it is won, lost or out of frames, then gathers the
 * end into an outcome that can be turned into JSON. After each step the new status goes to the
 * coin ledger, which supplies the missed coins at the end. Stored progress is read only after the
 * last frame, so it includes what the run itself added.
 */
#include "ReplayCheck.h"

#include "progress/GameManager.h"

#include <algorithm>

namespace gemhop::levels {

namespace {
constexpr int kFramesPerSecond = 60;
// The ready banner, the clock running to -1 and the death's first frame all fit in this.
constexpr int kSecondsPastTheLimit = 15;
}  // namespace

ReplayOutcome ReplayCheck::play(LevelRun& run, const ReplayFile& replay, int frameLimit) {
    ReplayOutcome out;
    out.loadMs = run.loadMilliseconds();
    // The caller's limit comes first, then the replay's, then the level's clock: 200 seconds
    // allowed gives (200 + 15) * 60 = 12900 frames.
    if (frameLimit <= 0) frameLimit = replay.frames > 0 ? replay.frames : (run.timeLimitSeconds() + kSecondsPastTheLimit) * kFramesPerSecond;
    out.frameLimit = frameLimit;
    run.queue(replay);
    CoinLedger ledger(run.engine().scene());
    // Read once before the loop, so the outcome has a real status even if the run already stands
    // at the limit and no step is made.
    RunStatus s = run.status();
    while (run.frame() < frameLimit) {
        run.step();
        s = run.status();
        ledger.observe(s);
        if (s.won || s.lost) break;
    }
    out.end = s;
    out.won = s.won;
    // If one frame reports both, the win takes precedence.
    out.lost = s.lost && !s.won;
    out.missed = ledger.missed();
    if (GameManager* gm = GameManager::instance) {
        out.levelsUnlocked = gm->levelsUnlocked;
        // Levels count from 1 and the vector from 0, so level 5 lands at index 4.
        for (int level = 1; level <= GameManager::levelCount; ++level) out.storedStars.push_back(gm->GetStarsLevel(level));
    }
    return out;
}

nlohmann::json ReplayOutcome::toJson() const {
    nlohmann::json missedCoins = nlohmann::json::array();
    for (const auto& m : missed)
        missedCoins.push_back({{"name", m.name}, {"x", m.x}, {"y", m.y}, {"coins", m.coins}, {"what", m.what}});
    int starsTotal = 0;
    for (int s : storedStars) starsTotal += s;
    return {
        {"won", won},
        {"lost", lost},
        {"state", end.state},
        {"frame", end.frame},
        {"frameLimit", frameLimit},
        {"stars", end.stars},
        {"coins", end.coins},
        {"coinsRegistered", end.coinsRegistered},
        {"score", end.score},
        {"timeLeft", end.timeLeft},
        {"x", end.x},
        {"y", end.y},
        {"loadMs", loadMs},
        {"missed", missedCoins},
        {"levelsUnlocked", levelsUnlocked},
        {"starsStored", storedStars},
        {"starsStoredTotal", starsTotal},
    };
}

}  // namespace gemhop::levels
