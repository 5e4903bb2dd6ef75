/*
 * Runs one level from its ready screen through play and pause, with its clock, score and coin
 * labels. awake gathers scene objects and builds the score pop-ups, start decides whether a popup
 * comes before Initialization, and Initialization resets the run and freezes everything in
 * GettingReady. update then acts by gameState: it counts down the ready screen, shows the in-level
 * interface, and runs the clock during play. GameResumes puts the run into play and undoes what
 * Initialization or PauseGame froze. Add-on flags wait until applyPendingAddOns consumes them, at
 * Initialization or at the next resume.
 */
#include "level/LevelManager.h"

#include "ads/AdManager.h"
#include "ads/AdsManager.h"
#include "analytics/GameAnalytics.h"
#include "audio/GameMusicManager.h"
#include "audio/GameSoundManager.h"
#include "enemies/Boss.h"
#include "enemies/Monster.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/services/AppServices.h"
#include "platform/services/Log.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "progress/DataManager.h"
#include "progress/GameManager.h"
#include "ui/GameUIIcons.h"
#include "ui/InternetConnectPopup.h"
#include "ui/OptionsScreen.h"
#include "ui/OtherDialogsManager.h"
#include "ui/PowerFreePopup.h"
#include "world/MovableWorldObject.h"
#include "world/ScoreEarnedText.h"
#include "world/WinningFlag.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace gemhop {

using namespace platform;

// Creation ---------------------------------------------------------------------

void LevelManager::awake() {
    if (AdManager::instance) AdManager::instance->HideBanner();
    gameManager = GameManager::instance;
    if (!gameManager)
        if (Object* o = scene().find("GameManager")) gameManager = o->getComponent<GameManager>();
    if (gameManager) gameManager->PlayerToNormal();
    if (gemInShootObject) gemInShootObject->setActive(true);

    // Zero-padded texts made once (7 becomes "007"), so the clock and the coin counter can pick
    // their label by index instead of formatting it at each change.
    for (int i = 0; i < static_cast<int>(numString.size()); ++i) numString[i] = fmt::format("{:03d}", i);

    mainCam = Camera::main();
    if (scoreEarnedCanvas) {
        // The pop-ups are made up front and kept inactive; IncreaseScore takes the first inactive
        // one, so scoreEarnedCanvasCount limits how many can show at once. The loop ends at the
        // first copy that fails, leaving a shorter pool.
        for (int i = 0; i < scoreEarnedCanvasCount; ++i) {
            Object* popup = scene().instantiate(*scoreEarnedCanvas.get(), {}, 0);
            if (!popup) break;
            popup->setActive(false);
            scoreEarnedCanvases.emplace_back(popup);
        }
    }

    if (mainCam) {
        Object& cam = mainCam->object();
        activator = cam.findChild("Activator");
        leftShredder = cam.findChild("LeftShredder");
        sweepingShredder = cam.findChild("SweepingShredder");
        if (activator) activatorBoxCol = activator->getComponent<BoxCollider>();
        Vec3 right = mainCam->viewportToWorld({1, 0, 0});
        Vec3 left = mainCam->viewportToWorld({0, 0, 0});
        if (activator) {
            Transform& t = activator->transform();
            // Placed relative to the view's edge, so the distances hold for any screen width: with
            // the right edge at x = 9 the activator lands at 9.7 and the sweeping shredder at
            // 12.5. Both use the activator's height, so the sweeping shredder is moved only when
            // there is an activator.
            t.setPosition({right.x + 0.7f, t.position().y, 0});
            if (sweepingShredder) sweepingShredder->transform().setPosition({right.x + 3.5f, t.position().y, 0});
        }
        if (leftShredder) {
            Transform& t = leftShredder->transform();
            t.setPosition({left.x - 2.5f, t.position().y, 0});
        }
    } else {
        Log::error("LevelManager: the level has no main camera");
    }

    // Three sources in order: the assigned reference, the children of the dialog object, then the
    // whole scene. If all fail, the add-on button is hidden.
    if (!otherDialogsManager && otherDialogManagerObject)
        otherDialogsManager = otherDialogManagerObject->getComponentInChildren<OtherDialogsManager>(true);
    if (!otherDialogsManager) otherDialogsManager = scene().findObjectOfType<OtherDialogsManager>(true);
    if (addOnButton) addOnButton->setActive(static_cast<bool>(otherDialogsManager));

    audioSource = getComponent<AudioSource>();
    player = scene().findObjectOfType<PlayerController>();
    winningFlag = scene().findObjectOfType<WinningFlag>();
    if (readyCanvas) readyCanvasAnim = readyCanvas->getComponentInChildren<Animator>(true);
    if (scoreText) scoreTextAnim = scoreText->getComponent<Animator>();
    if (coinsObtainedText) coinsObtainedTextAnim = coinsObtainedText->getComponent<Animator>();

    isFadeIn_hash = Animator::stringToHash("isFadeIn");
    isFadeOut_hash = Animator::stringToHash("isFadeOut");
    isFading_hash = Animator::stringToHash("isFading");
    isHidden_hash = Animator::stringToHash("isHidden");

    // The hurry-up flags, the boss flag and the revive count are cleared here and not in
    // Initialization, so running Initialization again would leave them as they are.
    HurryUpAlready = HurryUpFlashing = false;
    if (HurryUpObject) HurryUpObject->setActive(false);
    bossAppeared = false;
    reviveCount = 0;
    GameAnalytics::Instance().LogStartLevel(levelNumber());
}

void LevelManager::start() {
    // Cleared before either path below, because Initialization ends by applying whatever is
    // pending.
    toSuperPending = invinciblePending = false;
    int level = levelNumber();
    bool internet = AdManager::instance && AdManager::instance->CheckInternet();
    AdsManager* ads = AdsManager::Instance();
    bool interstitial = ads && ads->CheckInterstitial();
    int waitSeconds = DataManager::InternetConnectPopupTime();
    PowerFreePopup* powerFree = scene().findObjectOfType<PowerFreePopup>(true);
    InternetConnectPopup* internetPopup = scene().findObjectOfType<InternetConnectPopup>(true);
    // The popup may call back after this object is gone, so the callback holds a Ref and tests it
    // instead of using a raw pointer.
    Ref<LevelManager> self(this);
    auto initialize = [self] {
        if (self) self->Initialization();
    };
    // Below level 4, or once dont_show_power_free is non-zero, this popup is skipped. When it
    // shows, Initialization waits for its callback, and the internet popup gets an empty callback
    // so that the run is not initialized twice.
    if (powerFree && KeyValueStore::instance().getInt("dont_show_power_free", 0) == 0 && level >= 4) {
        powerFree->Show(initialize);
        if (!internet && !interstitial && waitSeconds >= 1 && internetPopup) internetPopup->Show(waitSeconds, {});
    } else if (internet || interstitial || waitSeconds <= 0 || level < 4 || !internetPopup) {
        // Reached when any one reason not to wait holds. With no connection and no interstitial,
        // level 3 still starts directly, while level 7 with a wait of 5 goes to the internet
        // popup, if the scene has one, and starts from its callback.
        Initialization();
    } else {
        internetPopup->Show(waitSeconds, initialize);
    }
    if (bossHPPanel) bossHPPanel->setActive(false);
    AppServices::reclaimMemory();
}

// The whole scene name must be a number: "12" gives 12, while "Menu", "12b" and a number too large
// for int give 0. The end pointer check is what rejects "12b", since from_chars stops at the first
// non-digit without an error.
int LevelManager::levelNumber() const {
    const std::string& name = Engine::current().scenes().activeName();
    int n = 0;
    auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    return ec == std::errc() && ptr == name.data() + name.size() ? n : 0;
}

// The upper bounds belong to the earlier group: level 10 gets 250 seconds, 11 to 20 get 200, and
// 21 onward 175. Level 0, which levelNumber gives for an unnumbered scene, falls in the first
// group.
int LevelManager::GameSecAllowedFor(int n) {
    if (n <= 10) return 250;
    if (n <= 20) return 200;
    return 175;
}

int LevelManager::musicToPlayFor(int n) {
    // Tested first, so 30 gives 3 although it lies within 21 to 39; 0 is also a multiple of ten
    // and gives 3. Levels in no listed range, such as 5 or 85, get 1.
    if (n % 10 == 0) return 3;
    if (n >= 21 && n <= 39) return 2;
    if (n >= 41 && n <= 59) return 4;
    if (n >= 61 && n <= 79) return 5;
    return 1;
}

// The run -------------------------------------------------------------------------

void LevelManager::Initialization() {
    GameAnalytics::Instance().LogCustomEvent("LevelStarted", {{"level_no", levelNumber()}});
    // The clock is held here and counts only after GameResumes sets GameSecLeftRunning, so the
    // ready screen costs no time.
    GameSecLeftRunning = isTimeFrozen = false;
    coinsObtainedThisLevel = scoreObtainedInLevel = 0;
    gameState = GameStates::GettingReady;
    GameSecLeft = static_cast<float>(GameSecAllowed());
    setLabel(GameSecLeftText, fmt::format("{:03d}", GameSecAllowed()));
    setLabel(scoreText, fmt::format("{:06d}", scoreObtainedInLevel));
    setLabel(coinsObtainedText, fmt::format("{:03d}", coinsObtainedThisLevel));
    setLabel(coinsAvailableText, fmt::format("{:03d}", coinsThisLevel));
    // The level's coin total is only read here, so it has to be counted before this runs; a total
    // of 0 hides the counter.
    if (coinCounter) coinCounter->setActive(coinsThisLevel > 0);
    if (scoreText) scoreTextAnim = scoreText->getComponent<Animator>();
    if (coinsObtainedText) coinsObtainedTextAnim = coinsObtainedText->getComponent<Animator>();
    setLabel(levelNoText, "Level " + std::to_string(levelNumber()));

    if (readyCanvas) readyCanvas->setActive(true);
    for (auto* panel : {&gameUICanvas, &pausedPanel, &gameWonPanel, &gameOverPanel})
        if (*panel) (*panel)->setActive(false);
    if (otherDialogManagerObject) otherDialogManagerObject->setActive(true);
    if (fadePanel) fadePanel->setActive(true);

    FreezeAllObjectsPause();
    if (player) player->FreezeOnPause();
    readyStayLeft = readyStayDuration;
    readyFadeLeft = readyFadeDuration;
    applySoundSwitch();
    if (GameMusicManager::instance) GameMusicManager::instance->Stop();
    applyPendingAddOns();
}

// Each flag is cleared as it is handled, so calling this from both Initialization and GameResumes
// applies an add-on once. The sound plays once even if both are pending.
void LevelManager::applyPendingAddOns() {
    if ((toSuperPending || invinciblePending) && GameSoundManager::instance) GameSoundManager::instance->Play("TransitUp");
    if (toSuperPending) {
        // Only a Normal player is upgraded, but the flag is cleared in any case, so the request
        // does not linger until a later change of state.
        if (player && player->playerState == PlayerController::PlayerStates::Normal) player->UpgradeToSuper();
        toSuperPending = false;
    }
    if (invinciblePending) {
        if (player) player->SetInvincible();
        invinciblePending = false;
    }
}

void LevelManager::update() {
    changeSceneIfFaded();
    // The options screen over the pause panel keeps the Back key to itself.
    bool back = object().scene().engine().input().backPressed() && !OptionsScreen::takesBack();
    float dt = Time::deltaTime();
    switch (gameState) {
        case GameStates::PausedScreen:
            // PauseGame clears pauseCompleted, so Back is ignored until it is set again. Back then
            // closes an open dialog first, and resumes the game only when none is open.
            if (pauseCompleted && back) {
                OtherDialogsManager* dialogs = otherDialogsManager.get();
                if (dialogs && dialogs->anyDialogActive()) dialogs->closeTopDialog();
                else UnPauseGame();
            }
            break;
        case GameStates::InGame:
            // The limit is -1 rather than 0, in step with the label, which turns to 000 when the
            // clock reaches -1 (see DecreaseGameSecleft). This test comes before the countdown, so
            // dying starts on the following frame.
            if (GameSecLeft <= -1) {
                if (player) player->Starts_Dying();
            } else if (GameSecLeftRunning && !isTimeFrozen) {
                DecreaseGameSecleft();
            }
            if (back) PauseGame();
            break;
        case GameStates::GettingReady:
            // Two countdowns run one after the other. readyFadeDuration must be above 0, because
            // the panels are swapped in the frame where readyFadeLeft runs out, and a countdown
            // that starts at 0 never enters its branch. A readyStayDuration of 0 skips the stay
            // and with it the isFading flag.
            if (readyStayLeft > 0) {
                readyStayLeft -= dt;
                if (readyStayLeft <= 0 && readyCanvasAnim) readyCanvasAnim->setBool(isFading_hash, true);
            } else if (readyFadeLeft > 0) {
                readyFadeLeft -= dt;
                if (readyFadeLeft <= 0) {
                    if (readyCanvas) readyCanvas->setActive(false);
                    // The fade-in of this interface leads to GameResumes; gameState stays
                    // GettingReady until then.
                    if (gameUICanvas) gameUICanvas->setActive(true);
                    GemUpdate();
                }
            }
            break;
        case GameStates::Dying:
        case GameStates::Winning:
        case GameStates::WonScreen:
            if (back) closeTopDialog();
            break;
        default:
            break;
    }
}

void LevelManager::closeTopDialog() {
    if (OtherDialogsManager* d = otherDialogsManager.get()) d->closeTopDialog();
}

void LevelManager::DecreaseGameSecleft() {
    float old = GameSecLeft;
    float next = old - Time::deltaTime();
    NewGameSecLeft = next;
    int oldWhole = static_cast<int>(old), newWhole = static_cast<int>(next);  // truncated toward zero
    // The label changes only with the whole second and gets the second just left, so the time
    // shown is rounded up: going from 249.01 to 248.99 writes 249. Truncation makes everything
    // between 1 and -1 count as 0, so 001 stays until the clock reaches -1, where 000 is written.
    if (oldWhole != newWhole && oldWhole >= 0 && oldWhole < static_cast<int>(numString.size()))
        setLabel(GameSecLeftText, numString[static_cast<size_t>(oldWhole)]);
    GameSecLeft = next;
    // HurryUpAlready makes the warning fire once, on the first frame whose whole second is below
    // kHurryUpSeconds. HurryUpFlashing stays set so that pausing and resuming know to stop and
    // restart the animation.
    if (newWhole < kHurryUpSeconds && !HurryUpAlready) {
        if (HurryUpObject) HurryUpObject->setActive(true);
        if (HurryUpAnimator) HurryUpAnimator->play("hurryup_flash");
        if (GameSoundManager::instance) GameSoundManager::instance->Play("clockTicking");
        HurryUpAlready = HurryUpFlashing = true;
    }
}

void LevelManager::GameResumes() {
    // The first call follows the ready screen and starts the level's music; later calls end a
    // pause and resume the music that PauseGame held.
    if (firstStart) {
        UnfreezeAppearedMonsterOnStart();
        if (GameMusicManager::instance) GameMusicManager::instance->Play(musicToPlay());
        firstStart = false;
    } else if (GameMusicManager::instance) {
        GameMusicManager::instance->Resume();
    }
    gameState = GameStates::InGame;
    UnfreezeAllObjectsPause();
    if (player) player->UnfreezeAfterPause();
    GameSecLeftRunning = true;
    if (GameSoundManager::instance) GameSoundManager::instance->UnPause();
    // Add-ons still pending from while the game stood still take effect here, once the player is
    // unfrozen.
    applyPendingAddOns();
    if (HurryUpFlashing && HurryUpAnimator) HurryUpAnimator->speed = 1;
    if (bossAppeared)
        if (Boss* boss = scene().findObjectOfType<Boss>(); boss && boss->HPPanelAnim)
            boss->HPPanelAnim->setBool(isHidden_hash, false);
}

void LevelManager::PauseGame() {
    // Makes repeated calls harmless: the Back key and a move to the background both lead here, and
    // the second call finds PausedScreen and does nothing. It also refuses a pause during the
    // ready screen.
    if (gameState != GameStates::InGame) return;
    pauseCompleted = false;
    gameState = GameStates::PausedScreen;
    GameSecLeftRunning = false;
    if (player) player->FreezeOnPause();
    FreezeAllObjectsPause();
    if (GameSoundManager::instance) GameSoundManager::instance->Pause();
    if (GameMusicManager::instance) GameMusicManager::instance->Pause();
    if (pausedPanel) pausedPanel->setActive(true);
    setFlag(pausedPanel, isFadeIn_hash, true);
    setFlag(gameUICanvas, isFadeOut_hash, true);
    if (AdManager::instance) AdManager::instance->ShowBanner();
    // Speed 0 holds the flashing where it is until GameResumes sets it to 1 again; otherwise it
    // would go on while the clock stands still.
    if (HurryUpFlashing && HurryUpAnimator) HurryUpAnimator->speed = 0;
    if (bossAppeared)
        if (Boss* boss = scene().findObjectOfType<Boss>(); boss && boss->HPPanelAnim)
            boss->HPPanelAnim->setBool(isHidden_hash, true);
}

void LevelManager::UnPauseGame() {
    clickSound();
    // Clearing the flag reverses the fade-out that PauseGame began. The world, the clock and the
    // sounds stay stopped meanwhile, since GameResumes is what restarts them.
    setFlag(gameUICanvas, isFadeOut_hash, false);
    if (pausedPanel && pausedPanel->activeInHierarchy()) setFlag(pausedPanel, isFadeIn_hash, false);
    if (AdManager::instance) AdManager::instance->HideBanner();
    // The state stays PausedScreen until the in-level interface's fade-in calls GameResumes.
}

// Sent to the background or back: either way a run in play pauses.
void LevelManager::onApplicationPause(bool) {
    if (gameState == GameStates::InGame) PauseGame();
}

// Score and coins ------------------------------------------------------------------

void LevelManager::IncreaseScore(int score, Vec3 objectPos) {
    // Unlike the overload without a position, this one also adds and shows zero or negative
    // scores; they only go without the animation and the pop-up.
    scoreObtainedInLevel += score;
    setLabel(scoreText, fmt::format("{:06d}", scoreObtainedInLevel));
    if (score <= 0) return;
    if (scoreTextAnim) scoreTextAnim->play("gameUI_text_shrink", 0);
    for (auto& ref : scoreEarnedCanvases) {
        Object* popup = ref.get();
        if (!popup || popup->activeInHierarchy()) continue;
        popup->transform().setPosition(objectPos);
        if (mainCam) popup->setParent(&mainCam->object());
        popup->setActive(true);
        if (auto* text = popup->getComponent<ScoreEarnedText>()) text->ShowScore(score);
        return;
    }
    // All pop-ups are showing: the score counts without one.
}

void LevelManager::IncreaseScore(int score) {
    // Zero and negative scores are dropped entirely here, so they change neither the total nor the
    // label.
    if (score <= 0) return;
    scoreObtainedInLevel += score;
    setLabel(scoreText, fmt::format("{:06d}", scoreObtainedInLevel));
    if (scoreTextAnim) scoreTextAnim->play("gameUI_text_shrink", 0);
}

void LevelManager::IncreaseCoin(int coinSize) {
    coinsObtainedThisLevel += coinSize;
    // Only the index is clamped, to stay inside the table; the count itself keeps its true value,
    // and one past the table's end shows the last entry.
    int shown = std::clamp(coinsObtainedThisLevel, 0, static_cast<int>(numString.size()) - 1);
    setLabel(coinsObtainedText, numString[static_cast<size_t>(shown)]);
    if (coinsObtainedTextAnim) coinsObtainedTextAnim->play("gameUI_text_shrink", 0);
}

int LevelManager::storedGems() { return KeyValueStore::instance().getInt("gemsOwned", 0); }

void LevelManager::GemUpdate() { setLabel(currentGem, std::to_string(storedGems())); }

void LevelManager::UpdateShootButton(bool status) {
    // The sense is reversed: true hides the object and false shows it, which is also how awake
    // leaves it.
    if (gemInShootObject) gemInShootObject->setActive(!status);
}

// Helpers ----------------------------------------------------------------------

void LevelManager::setLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

void LevelManager::setFlag(const Ref<Object>& panel, int parameterHash, bool value) {
    if (!panel) return;
    // The animator is looked up on the panel itself at each call; a panel without one is left
    // alone.
    if (auto* anim = panel->getComponent<Animator>()) anim->setBool(parameterHash, value);
}

// Ties text names to members, fields first and then operations. The strings are separate from the
// C++ names, so a member can be renamed without changing the name it is registered under.
GEMHOP_COMPONENT(LevelManager, platform::Component) {
    t.field("isWater", &LevelManager::isWater);
    t.field("cameraMovable", &LevelManager::cameraMovable);
    t.field("readyStayDuration", &LevelManager::readyStayDuration);
    t.field("readyFadeDuration", &LevelManager::readyFadeDuration);
    t.field("scoreEarnedCanvasCount", &LevelManager::scoreEarnedCanvasCount);
    t.field("gameUICanvas", &LevelManager::gameUICanvas);
    t.field("GameSecLeftText", &LevelManager::GameSecLeftText);
    t.field("scoreText", &LevelManager::scoreText);
    t.field("coinsAvailableText", &LevelManager::coinsAvailableText);
    t.field("coinsObtainedText", &LevelManager::coinsObtainedText);
    t.field("currentGem", &LevelManager::currentGem);
    t.field("levelNoText", &LevelManager::levelNoText);
    t.field("iconTimeLeft", &LevelManager::iconTimeLeft);
    t.field("iconCoin", &LevelManager::iconCoin);
    t.field("coinCounter", &LevelManager::coinCounter);
    t.field("HurryUpObject", &LevelManager::HurryUpObject);
    t.field("HurryUpAnimator", &LevelManager::HurryUpAnimator);
    t.field("scoreEarnedCanvas", &LevelManager::scoreEarnedCanvas);
    t.field("gemEarnedCanvas", &LevelManager::gemEarnedCanvas);
    t.field("readyCanvas", &LevelManager::readyCanvas);
    t.field("pausedPanel", &LevelManager::pausedPanel);
    t.field("gameOverPanel", &LevelManager::gameOverPanel);
    t.field("gameWonPanel", &LevelManager::gameWonPanel);
    t.field("fadePanel", &LevelManager::fadePanel);
    t.field("soundButton", &LevelManager::soundButton);
    t.field("mutedSprite", &LevelManager::mutedSprite);
    t.field("unMutedSprite", &LevelManager::unMutedSprite);
    t.field("otherDialogManagerObject", &LevelManager::otherDialogManagerObject);
    t.field("otherDialogsManager", &LevelManager::otherDialogsManager);
    t.field("addOnButton", &LevelManager::addOnButton);
    t.field("gemInShootObject", &LevelManager::gemInShootObject);
    t.field("bossHPPanel", &LevelManager::bossHPPanel);
    t.field("RevivePanel", &LevelManager::RevivePanel);
    t.field("closeRevive", &LevelManager::closeRevive);
    t.field("videoReviveButton", &LevelManager::videoReviveButton);
    t.field("gemReviveText", &LevelManager::gemReviveText);
    t.field("timeText", &LevelManager::timeText);
    t.field("adsCoutToRevive", &LevelManager::adsCoutToRevive);
    // awake sets this to 0, so a value loaded earlier does not last into the run.
    t.field("reviveCount", &LevelManager::reviveCount);
    t.field("wonCoinsObtainedText", &LevelManager::wonCoinsObtainedText);
    t.field("wonCoinsAvailableText", &LevelManager::wonCoinsAvailableText);
    t.field("wonScoreText", &LevelManager::wonScoreText);
    t.field("wonGemsText", &LevelManager::wonGemsText);
    t.field("coinSlider", &LevelManager::coinSlider);
    // Run state, for snapshots.
    t.field("gameState", &LevelManager::gameState);
    // Initialization replaces the clock, the score and the collected coins, so values restored
    // before it runs are lost.
    t.field("GameSecLeft", &LevelManager::GameSecLeft);
    t.field("GameSecLeftRunning", &LevelManager::GameSecLeftRunning);
    t.field("isTimeFrozen", &LevelManager::isTimeFrozen);
    t.field("HurryUpAlready", &LevelManager::HurryUpAlready);
    t.field("coinsThisLevel", &LevelManager::coinsThisLevel);
    t.field("coinsObtainedThisLevel", &LevelManager::coinsObtainedThisLevel);
    t.field("scoreObtainedInLevel", &LevelManager::scoreObtainedInLevel);
    t.field("pauseCompleted", &LevelManager::pauseCompleted);
    t.field("fadeCompleted", &LevelManager::fadeCompleted);
    t.field("starsEarned", &LevelManager::starsEarned);
    t.field("randNo", &LevelManager::randNo);
    t.field("bossAppeared", &LevelManager::bossAppeared);
    t.field("firstStart", &LevelManager::firstStart);
    t.field("loadingMenu", &LevelManager::loadingMenu);
    t.field("restarting", &LevelManager::restarting);
    t.field("loadingNextLevel", &LevelManager::loadingNextLevel);
    t.field("winningFlag", &LevelManager::winningFlag);

    // These are the same methods the code calls directly, so a call by name meets the same guards,
    // such as the state check in PauseGame.
    t.operation("Initialization", &LevelManager::Initialization);
    t.operation("GameResumes", &LevelManager::GameResumes);
    t.operation("PauseGame", &LevelManager::PauseGame);
    t.operation("UnPauseGame", &LevelManager::UnPauseGame);
    t.operation("SetSound", &LevelManager::SetSound);
    t.operation("AddOnWithPause", &LevelManager::AddOnWithPause);
    t.operation("AddOnWithoutPause", &LevelManager::AddOnWithoutPause);
    t.operation("SkinButtonPressed", &LevelManager::SkinButtonPressed);
    t.operation("ViewAdPressed", &LevelManager::ViewAdPressed);
    t.operation("OpenLink", &LevelManager::OpenLink);
    t.operation("ShowBanner", &LevelManager::ShowBanner);
    t.operation("StartLoadMenu", &LevelManager::StartLoadMenu);
    t.operation("StartRestart", &LevelManager::StartRestart);
    t.operation("StartNextLevel", &LevelManager::StartNextLevel);
    t.operation("GemUpdate", &LevelManager::GemUpdate);
    t.operation("UpdateShootButton", &LevelManager::UpdateShootButton);
    t.operation("SetPlayerJumpButtonDown", &LevelManager::SetPlayerJumpButtonDown);
    t.operation("SetPlayerJumpButtonUp", &LevelManager::SetPlayerJumpButtonUp);
    t.operation("SetPlayerShootButtonDown", &LevelManager::SetPlayerShootButtonDown);
    t.operation("SetPlayerShootButtonUp", &LevelManager::SetPlayerShootButtonUp);
    t.operation("SetPlayerIsMoveLeft", &LevelManager::SetPlayerIsMoveLeft);
    t.operation("SetPlayerIsMoveRight", &LevelManager::SetPlayerIsMoveRight);
    t.operation("SetPlayerNotMoveLeft", &LevelManager::SetPlayerNotMoveLeft);
    t.operation("SetPlayerNotMoveRight", &LevelManager::SetPlayerNotMoveRight);
    t.operation("FreezeAllObjectsLost", &LevelManager::FreezeAllObjectsLost);
    t.operation("CheckRevive", &LevelManager::CheckRevive);
    t.operation("OnClickNoRevive", &LevelManager::OnClickNoRevive);
    t.operation("OnClickVideoRevive", &LevelManager::OnClickVideoRevive);
    t.operation("OnClickVideoRevive2", &LevelManager::OnClickVideoRevive2);
    t.operation("OnClickGemRevive", &LevelManager::OnClickGemRevive);
    t.operation("CheckVideoReviveCout", &LevelManager::CheckVideoReviveCout);
    t.operation("StartRevive", &LevelManager::StartRevive);
    t.operation("GameOverStarts", &LevelManager::GameOverStarts);
    t.operation("FreezeAllObjectsWon", &LevelManager::FreezeAllObjectsWon);
    t.operation("ReachedWinningFlag", &LevelManager::ReachedWinningFlag);
    t.operation("BossDead", &LevelManager::BossDead);
    t.operation("GetGameWonShowStars", &LevelManager::GetGameWonShowStars);
    t.operation("CheckInterstitial", &LevelManager::CheckInterstitial);
}

}  // namespace gemhop
