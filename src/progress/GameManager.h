#pragma once
// The one holder of the player's progress and settings for the whole run of the
// app. Every change goes through an operation that writes its key at once.
#include "platform/core/Component.h"

#include <array>

namespace gemhop {

class GameManager : public platform::Component {
public:
    static constexpr int levelCount = 100;
    static GameManager* instance;

    // Counters of this app start only (the in-level interstitial rule).
    int gamesPlayedSession = 0;
    bool interstitialBefore = false;
    double secSinceLastInterstitial = 0;

    std::array<int, levelCount + 1> starsLevel{};  // [1..100]: best stars of each level
    int levelsUnlocked = 1;
    int gemsOwned = 0;
    bool superPlayer = false;
    bool adsDisabled = false;
    bool PyjamasUnlocked = false;
    bool PirateUnlocked = false;
    bool BearUnlocked = false;
    bool GentlemanUnlocked = false;
    bool NinjaUnlocked = false;
    int skinSelected = 0;
    bool IsSoundEnabled = true;
    bool playerRated = false;

    static constexpr int kMaxGems = 999999999;

    void awake() override;
    void update() override;
    void onDestroy() override;

    void LoadGameData();
    void SetStarsLevel(int level, int stars);
    int GetStarsLevel(int level) const;
    // The sum of the stored stars of every level, read from the store itself.
    int StartTotal() const;
    void AddGame();
    void UnlockLevel();
    void AddGem(int gemNum);
    void ReduceGem(int gemNum);
    void PlayerToSuper();
    void PlayerToNormal();
    void DisAbleAds();
    void unlockPyjamas();
    void unlockPirate();
    void unlockBear();
    void unlockGentleman();
    void unlockNinja();
    void SelectSkin(int skinNum);
    void TurnSound();
    void PlayerRates();

private:
    void setGems(int gems);
    void unlockSkin(bool& flag, const char* key);
};

}  // namespace gemhop
