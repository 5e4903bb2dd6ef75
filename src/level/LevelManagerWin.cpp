// LevelManager: winning at the flag or against the boss, the stars of the run, the
// unlock of the next level, and the in-level interstitial rule.
#include "ads/AdManager.h"
#include "analytics/GameAnalytics.h"
#include "audio/GameMusicManager.h"
#include "audio/GameSoundManager.h"
#include "level/LevelManager.h"
#include "platform/services/Random.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "progress/GameManager.h"

#include <fmt/format.h>

#include <string>

namespace gemhop {

using namespace platform;

namespace {
constexpr float kSecondsBetweenInterstitials = 75;
constexpr float kFirstRunSkipChance = 0.1f;
constexpr int kMusicFadesOut = 2;

void requestInterstitial() {
    if (AdManager::instance) AdManager::instance->ShowInterStitital({});
}
}  // namespace

std::uint8_t LevelManager::StarsFor(int coinsObtained, int coinsAvailable) {
    // Single precision, as the stored stars have always been decided: 0/0 is not a number
    // and gives one star, some coins of a level that registered none (infinity) two.
    float ratio = static_cast<float>(coinsObtained) / static_cast<float>(coinsAvailable);
    if (ratio == 1.0f) return 3;
    if (ratio >= 0.5f) return 2;
    return 1;
}

void LevelManager::GetGameWonShowStars() { starsEarned = StarsFor(coinsObtainedThisLevel, coinsThisLevel); }

void LevelManager::ReachedWinningFlag() {
    gameState = GameStates::Winning;
    GameSecLeftRunning = false;
    if (player) player->Won();
    freezeWorld();
    showWonPanel(true);
    if (GameSoundManager::instance) {
        GameSoundManager::instance->Stop();
        GameSoundManager::instance->Play("flagPulled");
    }
    if (GameMusicManager::instance) GameMusicManager::instance->state = kMusicFadesOut;
}

// The boss plays its own win sound, and the monsters are left as the fight left them.
void LevelManager::BossDead() {
    bossAppeared = false;
    gameState = GameStates::WonScreen;
    GameSecLeftRunning = false;
    if (player) player->Won();
    freezeObjectsAndFlag();
    showWonPanel(false);
    if (GameMusicManager::instance) GameMusicManager::instance->state = kMusicFadesOut;
}

void LevelManager::showWonPanel(bool fillCoinSlider) {
    GameAnalytics::Instance().LogCustomEvent("LevelEnded", {{"level_no", levelNumber()}});
    setFlag(gameUICanvas, isFadeOut_hash, true);
    if (gameWonPanel) gameWonPanel->setActive(true);
    setFlag(gameWonPanel, isFadeIn_hash, true);

    setLabel(wonCoinsObtainedText, std::to_string(coinsObtainedThisLevel));
    setLabel(wonCoinsAvailableText, std::to_string(coinsThisLevel));
    // The slider runs from 0 to the coins the level offers; ours reads that as 0 to 1.
    if (fillCoinSlider && coinSlider)
        coinSlider->setValue(coinsThisLevel > 0 ? static_cast<float>(coinsObtainedThisLevel) / coinsThisLevel : 0, false);
    setLabel(wonScoreText, std::to_string(scoreObtainedInLevel));
    int gems = gameManager ? gameManager->gemsOwned : KeyValueStore::instance().getInt("gemsOwned", 0);
    setLabel(wonGemsText, fmt::format("{:04d}", gems));  // before the stars' gems are paid

    starsEarned = StarsFor(coinsObtainedThisLevel, coinsThisLevel);
    if (gameManager) {
        // Only winning the frontier opens a level; replaying an older one opens nothing.
        if (gameManager->levelsUnlocked == levelNumber()) gameManager->UnlockLevel();
        gameManager->AddGame();
        gameManager->SetStarsLevel(levelNumber(), starsEarned);
    }
}

void LevelManager::CheckInterstitial() {
    if (!gameManager) return;
    GameManager& gm = *gameManager;
    if (gm.gamesPlayedSession <= 1) {
        randNo = Random::value();
        if (randNo < kFirstRunSkipChance) return;
        requestInterstitial();
        gm.secSinceLastInterstitial = 0;
        gm.interstitialBefore = true;
    } else if (gm.interstitialBefore) {
        if (gm.secSinceLastInterstitial >= kSecondsBetweenInterstitials) {
            requestInterstitial();
            gm.secSinceLastInterstitial = 0;
        }
    } else {
        requestInterstitial();
        gm.secSinceLastInterstitial = 0;
        gm.interstitialBefore = true;
    }
}

}  // namespace gemhop
