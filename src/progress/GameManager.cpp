/*
 * Keeps the player's progress in memory and mirrors it in the key-value store. The instance that
 * wins the claim in awake fills its fields from the store through LoadGameData; later operations
 * change a field and write the matching key. Gem changes pass through setGems and skin unlocks
 * through unlockSkin, so those two hold the shared write steps. Because loading and saving name
 * their keys separately, a key has to be spelled alike in both places.
 */
#include "progress/GameManager.h"

#include "analytics/GameAnalytics.h"
#include "framework/KeptInstance.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"

#include <string>

namespace gemhop {

using platform::KeyValueStore;

GameManager* GameManager::instance = nullptr;

namespace {
// Builds the key of one level's stars, for example "starsLevel_7" for level 7. Loading, saving and
// summing all use it, so they agree on the name.
std::string starsKey(int level) { return "starsLevel_" + std::to_string(level); }
KeyValueStore& store() { return KeyValueStore::instance(); }
}  // namespace

void GameManager::awake() {
    platform::Time::setTargetFrameRate(60);
    // An instance whose claim is refused stops here and never reads the store. The frame rate
    // above is set either way.
    if (!claimKeptInstance(this, instance)) return;
    LoadGameData();
}

void GameManager::onDestroy() {
    releaseKeptInstance(this, instance);
}

// Adds the length of each frame in seconds, so the value is time that has passed and not a
// timestamp.
void GameManager::update() { secSinceLastInterstitial += platform::Time::deltaTime(); }

// The second argument of getInt is the value for a key that was never written: a new player starts
// with level 1 unlocked, no gems and the sound on. Booleans are kept as integers, hence the
// comparison with 0.
void GameManager::LoadGameData() {
    levelsUnlocked = store().getInt("levelsUnlocked", 1);
    gemsOwned = store().getInt("gemsOwned", 0);
    superPlayer = store().getInt("superPlayer", 0) != 0;
    adsDisabled = store().getInt("adsDisabled", 0) != 0;
    PyjamasUnlocked = store().getInt("PyjamasUnlocked", 0) != 0;
    PirateUnlocked = store().getInt("PirateUnlocked", 0) != 0;
    BearUnlocked = store().getInt("BearUnlocked", 0) != 0;
    GentlemanUnlocked = store().getInt("GentlemanUnlocked", 0) != 0;
    NinjaUnlocked = store().getInt("NinjaUnlocked", 0) != 0;
    skinSelected = store().getInt("skinSelected", 0);
    IsSoundEnabled = store().getInt("IsSoundEnabled", 1) != 0;
    playerRated = store().getInt("playerRated", 0) != 0;
    // Levels count from 1, so slot 0 of the array stays unused and the array has levelCount + 1
    // slots.
    for (int level = 1; level <= levelCount; ++level) starsLevel[level] = store().getInt(starsKey(level), 0);
}

// Keeps the best result only. With 2 stars held for level 5, a call with 1 or 2 returns without
// touching the store, while 3 replaces the value and is flushed. A level outside 1 to 100 is
// ignored, which also keeps the array index in bounds.
void GameManager::SetStarsLevel(int level, int stars) {
    if (level < 1 || level > levelCount) return;
    if (starsLevel[level] >= stars) return;  // stars never go down
    starsLevel[level] = stars;
    store().setInt(starsKey(level), stars);
    store().flush();
}

int GameManager::GetStarsLevel(int level) const {
    return level < 1 || level > levelCount ? 0 : starsLevel[level];
}

int GameManager::StartTotal() const {
    int total = 0;
    for (int level = 1; level <= levelCount; ++level) total += store().getInt(starsKey(level), 0);
    return total;
}

// Counts in memory only, so the number starts again at 0 with the next run.
void GameManager::AddGame() { ++gamesPlayedSession; }

void GameManager::UnlockLevel() {
    ++levelsUnlocked;
    store().setInt("levelsUnlocked", levelsUnlocked);
    store().flush();
}

// The common end of AddGem and ReduceGem: field, store, flush, then the new balance to analytics.
// It does not check the range itself, so a caller has to limit the value first.
void GameManager::setGems(int gems) {
    gemsOwned = gems;
    store().setInt("gemsOwned", gemsOwned);
    store().flush();
    GameAnalytics::Instance().SetUserPropertiesGem(gemsOwned);
}

void GameManager::AddGem(int gemNum) {
    // Summed in 64 bits so a large gift cannot wrap around below the cap.
    long long sum = static_cast<long long>(gemsOwned) + gemNum;
    // With 999999990 gems, a gift of 20 sums to 1000000010 and is stored as 999999999.
    setGems(sum < kMaxGems ? static_cast<int>(sum) : kMaxGems);
}

// A cost above the balance empties it: 30 gems less 50 gives -20, stored as 0. The caller is not
// told of the shortfall, so it has to compare with gemsOwned beforehand if that matters.
void GameManager::ReduceGem(int gemNum) {
    long long difference = static_cast<long long>(gemsOwned) - gemNum;
    setGems(difference < 0 ? 0 : static_cast<int>(difference));
}

void GameManager::PlayerToSuper() {
    superPlayer = true;
    store().setInt("superPlayer", 1);
}

void GameManager::PlayerToNormal() {
    superPlayer = false;
    store().setInt("superPlayer", 0);
    store().flush();
}

void GameManager::DisAbleAds() {
    adsDisabled = true;
    store().setInt("adsDisabled", 1);
    store().flush();
}

// The flag is a reference to the member itself, so the caller's field changes directly. The key
// has to be the one LoadGameData reads for that same field, or the skin would be locked again
// after a restart.
void GameManager::unlockSkin(bool& flag, const char* key) {
    flag = true;
    store().setInt(key, 1);
    store().flush();
}

void GameManager::unlockPyjamas() { unlockSkin(PyjamasUnlocked, "PyjamasUnlocked"); }
void GameManager::unlockPirate() { unlockSkin(PirateUnlocked, "PirateUnlocked"); }
void GameManager::unlockBear() { unlockSkin(BearUnlocked, "BearUnlocked"); }
void GameManager::unlockGentleman() { unlockSkin(GentlemanUnlocked, "GentlemanUnlocked"); }
void GameManager::unlockNinja() { unlockSkin(NinjaUnlocked, "NinjaUnlocked"); }

void GameManager::SelectSkin(int skinNum) {
    skinSelected = skinNum;
    store().setInt("skinSelected", skinNum);
}

void GameManager::TurnSound() {
    IsSoundEnabled = !IsSoundEnabled;
    store().setInt("IsSoundEnabled", IsSoundEnabled ? 1 : 0);
}

void GameManager::PlayerRates() {
    playerRated = true;
    store().setInt("playerRateValue", 1);
}

GEMHOP_COMPONENT(GameManager, platform::Component) {
    t.field("levelsUnlocked", &GameManager::levelsUnlocked);
    t.field("gemsOwned", &GameManager::gemsOwned);
    t.field("superPlayer", &GameManager::superPlayer);
    t.field("skinSelected", &GameManager::skinSelected);
    t.field("IsSoundEnabled", &GameManager::IsSoundEnabled);
    t.field("gamesPlayedSession", &GameManager::gamesPlayedSession);
    t.operation("TurnSound", &GameManager::TurnSound);
}

}  // namespace gemhop
