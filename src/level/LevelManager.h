#pragma once
// The referee of one run of a level: its state, the ready banner, the clock with its
// hurry-up warning, score, coins and gems and their labels, the pause, the freezing
// of the world, the on-screen controls forwarded to the character, and the run's end
// (death and revive, the win with its stars, leaving the level).
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gemhop::platform {
class Animator;
class AudioSource;
class BoxCollider;
class Button;
class Camera;
class Image;
class Slider;
struct Sprite;
class Text;
}  // namespace gemhop::platform

namespace gemhop {

class GameManager;
class GameMusicManager;
class GameSoundManager;
class GameUIIcons;
class PlayerController;
class WinningFlag;
class OtherDialogsManager;
class PowerFreePopup;
class InternetConnectPopup;

class LevelManager : public platform::Component {
public:
    enum class GameStates : std::uint8_t {
        GettingReady = 1,
        InGame = 2,
        Dying = 3,
        DeadScreen = 4,
        PausedScreen = 5,
        Winning = 6,
        WonScreen = 7,
        BossWinning = 8,
    };

    // The hurry-up warning fires when fewer whole seconds than this are left; a revive
    // that finds the clock run out gives this much back, so the player can still finish.
    static constexpr int kHurryUpSeconds = 50;

    // Run state ------------------------------------------------------------------
    GameStates gameState{};  // 0 until Initialization
    float GameSecLeft = 0;
    float NewGameSecLeft = 0;
    bool GameSecLeftRunning = false;
    bool isTimeFrozen = false;
    bool HurryUpAlready = false;
    bool HurryUpFlashing = false;
    int coinsThisLevel = 0;
    int coinsObtainedThisLevel = 0;
    int scoreObtainedInLevel = 0;
    std::uint8_t starsEarned = 0;  // 1 to 3 once the run is won
    float randNo = 0;              // the last draw of the interstitial rule
    bool firstStart = true;
    bool toSuperPending = false;
    bool invinciblePending = false;
    bool bossAppeared = false;
    bool pauseCompleted = false;
    float readyStayLeft = 0;
    float readyFadeLeft = 0;
    int reviveCount = 0;
    int videoRevive2Count = 2;
    bool stopTimeCount = false;
    bool loadingMenu = false, restarting = false, loadingNextLevel = false;
    bool fadeCompleted = false;
    std::array<std::string, 350> numString;
    int scoreEarnedCanvasCount = 8;
    std::vector<platform::Ref<platform::Object>> scoreEarnedCanvases;
    int isFadeIn_hash = 0, isFadeOut_hash = 0, isFading_hash = 0, isHidden_hash = 0;

    // Set by the level scene ----------------------------------------------------------
    bool isWater = false;
    bool cameraMovable = true;
    float readyStayDuration = 1.2f;
    float readyFadeDuration = 0.5f;
    platform::Ref<platform::Object> gameUICanvas;
    platform::Ref<platform::Text> GameSecLeftText, scoreText, coinsAvailableText, coinsObtainedText, currentGem,
        levelNoText;
    platform::Ref<GameUIIcons> iconTimeLeft, iconCoin;
    // The coin icon and figures together: a level that offers no coins shows none.
    platform::Ref<platform::Object> coinCounter;
    platform::Ref<platform::Object> HurryUpObject;
    platform::Ref<platform::Animator> HurryUpAnimator;
    platform::AssetRef<platform::Template> scoreEarnedCanvas;
    platform::AssetRef<platform::Template> gemEarnedCanvas;
    platform::Ref<platform::Object> readyCanvas;
    platform::Ref<platform::Object> pausedPanel, gameOverPanel, gameWonPanel, fadePanel;
    platform::Ref<platform::Button> soundButton;
    platform::AssetRef<platform::Sprite> mutedSprite, unMutedSprite;
    platform::Ref<platform::Object> otherDialogManagerObject;
    // The dialog layer, the one reference every path uses; when the scene does not set
    // it, it is found once when the level is created (inactive or not).
    platform::Ref<OtherDialogsManager> otherDialogsManager;
    // The in-level add-on control: shown only when there is a dialog layer to open.
    platform::Ref<platform::Object> addOnButton;
    platform::Ref<platform::Object> gemInShootObject;
    platform::Ref<platform::Object> bossHPPanel;
    platform::Ref<platform::Object> RevivePanel, closeRevive;
    platform::Ref<platform::Button> videoReviveButton;
    platform::Ref<platform::Text> gemReviveText, timeText, adsCoutToRevive;
    platform::Ref<platform::Text> wonCoinsObtainedText, wonCoinsAvailableText, wonScoreText, wonGemsText;
    platform::Ref<platform::Slider> coinSlider;

    // Looked up when created -------------------------------------------------------------
    platform::Ref<platform::Camera> mainCam;
    platform::Ref<platform::Object> activator, leftShredder, sweepingShredder;
    platform::Ref<platform::BoxCollider> activatorBoxCol;
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<PlayerController> player;
    platform::Ref<WinningFlag> winningFlag;
    platform::Ref<platform::Animator> readyCanvasAnim;
    platform::Ref<platform::Animator> scoreTextAnim, coinsObtainedTextAnim;
    GameManager* gameManager = nullptr;

    // Lifecycle -------------------------------------------------------------------------
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    // Read-only values
    int levelNumber() const;
    int GameSecAllowed() const { return GameSecAllowedFor(levelNumber()); }
    int musicToPlay() const { return musicToPlayFor(levelNumber()); }
    static int GameSecAllowedFor(int level);
    static int musicToPlayFor(int level);

    void Initialization();
    void GameResumes();
    void PauseGame();
    void UnPauseGame();
    void DecreaseGameSecleft();

    void IncreaseScore(int score, platform::Vec3 objectPos);
    void IncreaseScore(int score);
    void IncreaseCoin(int coinSize);
    void GemUpdate();
    void UpdateShootButton(bool status);

    void FreezeAllObjectsPause();
    void UnfreezeAllObjectsPause();
    void FreezeAllObjectsTransition();
    void UnfreezeAllObjectsTransition();
    void UnfreezeAppearedMonsterOnStart();
    void FreezeAll();
    void UnFreezeAll();
    void FreezeAllObjectsLost();
    void FreezeAllObjectsWon();

    void SetSound();
    void AddOnWithPause();
    void AddOnWithoutPause();
    void SkinButtonPressed();
    void ViewAdPressed();
    void OpenLink(const std::string& url);
    void ShowBanner();

    void SetPlayerJumpButtonDown();
    void SetPlayerJumpButtonUp();
    void SetPlayerShootButtonDown();
    void SetPlayerShootButtonUp();
    void SetPlayerIsMoveLeft();
    void SetPlayerIsMoveRight();
    void SetPlayerNotMoveLeft();
    void SetPlayerNotMoveRight();

    // Leaving the level behind the fade panel.
    void StartLoadMenu();
    void StartRestart();
    void StartNextLevel();

    // Death, the revive offer and game over.
    void GameOver();
    void CheckRevive();
    platform::Routine ShowTimeRevive(int time);
    void OnClickNoRevive();
    void OnClickVideoRevive();
    void OnClickVideoRevive2();
    void OnClickGemRevive();
    void CheckVideoReviveCout();
    void StartRevive();
    void GameOverStarts();

    // Winning: the flag or the boss ends the run with one to three stars.
    void ReachedWinningFlag();
    void BossDead();
    void GetGameWonShowStars();
    void CheckInterstitial();
    // The stars of a won run: 3 for every coin, 2 for at least half, else 1.
    static std::uint8_t StarsFor(int coinsObtained, int coinsAvailable);

private:
    platform::Scene& scene() const { return object().scene(); }
    static int storedGems();
    void clickSound();
    void restoreClockAfterTimeUp();
    void applyPendingAddOns();
    void applySoundSwitch();
    void freezeWorld();
    void freezeObjectsAndFlag();  // the world but for the monsters
    void unfreezeWorld();
    void freezeScorePopups(bool freeze);
    void closeTopDialog();
    void openAddOnDialog();
    void changeSceneIfFaded();
    void setLabel(const platform::Ref<platform::Text>& label, const std::string& text);
    void setFlag(const platform::Ref<platform::Object>& panel, int parameterHash, bool value);
    // What both wins share once play has stopped and the world is frozen.
    void showWonPanel(bool fillCoinSlider);
};

}  // namespace gemhop
