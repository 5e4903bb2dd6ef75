// LevelManager: the character's death, the revive offer and the game over.
#include "ads/AdManager.h"
#include "analytics/GameAnalytics.h"
#include "audio/GameMusicManager.h"
#include "level/LevelManager.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "progress/GameManager.h"
#include "ui/OtherDialogsManager.h"

#include <fmt/format.h>

namespace gemhop {

using namespace platform;

namespace {
void show(const Ref<Object>& o, bool visible) {
    if (o) o->setActive(visible);
}
// Switches the parent of the component's object, so whatever else sits under that parent appears
// and disappears with the label.
template <class C>
void showParent(const Ref<C>& c, bool visible) {
    if (c && c->object().parent()) c->object().parent()->setActive(visible);
}
}  // namespace

// Stops play at once but makes the revive offer 1.5 seconds later, counted in real time. The
// routine takes its reference as a parameter, which its own frame keeps, and tests it after the
// wait because the level may be gone by then.
void LevelManager::GameOver() {
    if (gameManager) gameManager->PlayerToNormal();
    show(gemInShootObject, true);
    setFlag(gameUICanvas, isFadeOut_hash, true);
    FreezeAll();
    Ref<LevelManager> self(this);
    struct Wait {
        static Routine run(Ref<LevelManager> lm) {
            co_await WaitForSecondsRealtime{1.5f};
            if (lm) lm->CheckRevive();
        }
    };
    startRoutine(Wait::run(self));
}

// Chooses the offer by the revives already used: the first costs 10 gems or one video and runs
// against a countdown, the second costs 15 gems or two videos with no countdown, and after that
// the run goes straight to game over.
void LevelManager::CheckRevive() {
    if (auto* d = otherDialogsManager.get()) d->GemIndicatorFadedIn();
    // A video control without an ad facade to play the video could only stop the countdown.
    bool videos = AdManager::instance != nullptr;
    if (reviveCount == 0) {
        if (videoReviveButton) videoReviveButton->object().setActive(videos);
        setLabel(gemReviveText, "-10");
        show(RevivePanel, true);
        startRoutine(ShowTimeRevive(5));
    } else if (reviveCount == 1) {
        setLabel(timeText, "!");
        videoRevive2Count = 2;
        if (videoReviveButton) videoReviveButton->object().setActive(false);
        showParent(adsCoutToRevive, videos);
        showParent(gemReviveText, true);
        setLabel(adsCoutToRevive, fmt::format("ADS({})", videoRevive2Count));
        setLabel(gemReviveText, "-15");
        show(RevivePanel, true);
    } else {
        show(RevivePanel, false);
        GameOverStarts();
    }
}

// Started with 5, it counts 4, 3, 2, 1, 0 at one-second steps and waits one more second before
// refusing on the player's behalf, about six seconds in all. Setting stopTimeCount ends it at the
// next check, and either way out shows closeRevive.
Routine LevelManager::ShowTimeRevive(int time) {
    float count = static_cast<float>(time);
    for (;;) {
        if (stopTimeCount) {
            show(closeRevive, true);
            co_return;
        }
        co_await WaitForSecondsRealtime{1};
        count -= 1;
        setLabel(timeText, fmt::format("{}", count));
        if (count <= 0) break;
    }
    co_await WaitForSecondsRealtime{1};
    // Tested again because a revive may have been chosen during the last waits, after the loop's
    // own check.
    if (!stopTimeCount) OnClickNoRevive();
    show(closeRevive, true);
}

void LevelManager::OnClickNoRevive() {
    GameAnalytics::Instance().LogButtonCLicked("btn_revive_no");
    clickSound();
    GameOverStarts();
    show(RevivePanel, false);
}

void LevelManager::OnClickVideoRevive() {
    GameAnalytics::Instance().LogButtonCLicked("btn_revive_video");
    clickSound();
    // Stops the countdown before the ad is requested, or it could end the run while the video
    // plays. The revive itself waits for the callback, which does nothing if the level is gone.
    stopTimeCount = true;
    Ref<LevelManager> self(this);
    if (AdManager::instance)
        AdManager::instance->ShowRewardedAd([self] { if (self) self->StartRevive(); }, {});
}

void LevelManager::OnClickVideoRevive2() {
    GameAnalytics::Instance().LogButtonCLicked("btn_revive_video_2");
    clickSound();
    Ref<LevelManager> self(this);
    if (AdManager::instance)
        AdManager::instance->ShowRewardedAd([self] { if (self) self->CheckVideoReviveCout(); }, {});
}

// Runs once for each ad callback of the second offer: the first takes the count from 2 to 1 and
// relabels the control, the second reaches 0 and revives.
void LevelManager::CheckVideoReviveCout() {
    videoRevive2Count -= 1;
    if (videoRevive2Count <= 0) StartRevive();
    else setLabel(adsCoutToRevive, fmt::format("ADS({})", videoRevive2Count));
}

void LevelManager::OnClickGemRevive() {
    GameAnalytics::Instance().LogButtonCLicked("btn_revive_gem");
    clickSound();
    // These prices must match the "-10" and "-15" labels that CheckRevive sets for the same
    // reviveCount.
    int price = reviveCount == 1 ? 15 : 10;
    // Owning exactly the price is enough; with less, the offer stays open and the countdown goes
    // on.
    if (KeyValueStore::instance().getInt("gemsOwned", 0) >= price) {
        if (auto* d = otherDialogsManager.get()) d->CallUpdateGemsText2();
        if (gameManager) gameManager->ReduceGem(price);
        stopTimeCount = true;
        StartRevive();
    }
    GemUpdate();
}

void LevelManager::StartRevive() {
    // Every paid way back ends here, and counting it now is what makes the next death get the next
    // offer.
    reviveCount += 1;
    restoreClockAfterTimeUp();
    if (player) player->RespawnJake();
    setFlag(gameUICanvas, isFadeOut_hash, false);
    UnFreezeAll();
    show(RevivePanel, false);
    if (auto* d = otherDialogsManager.get()) d->GemIndicatorFadedOut();
}

// With less than a whole second left the character would die of the time again on the
// first frame back, after the player has paid for the revive: give a short clock back.
void LevelManager::restoreClockAfterTimeUp() {
    // With 0.9 seconds left the clock goes back to 50; with 1 or more it is left as it is.
    if (GameSecLeft >= 1) return;
    GameSecLeft = static_cast<float>(kHurryUpSeconds);
    setLabel(GameSecLeftText, numString[kHurryUpSeconds]);
}

void LevelManager::GameOverStarts() {
    show(gameOverPanel, true);
    setFlag(gameOverPanel, isFadeIn_hash, true);
    // State 2 is the value the winning code names kMusicFadesOut.
    if (GameMusicManager::instance) GameMusicManager::instance->state = 2;
    if (gameManager) {
        gameManager->PlayerToNormal();
        gameManager->AddGame();
    }
    show(gemInShootObject, true);
    // The method is named by a string, so renaming ShowBanner means changing it here too.
    invoke("ShowBanner", 1.0f);
}

}  // namespace gemhop
