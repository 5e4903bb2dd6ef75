#pragma once
// The facade every part of the game asks for advertisements. It applies the show rules —
// is an ad ready, has enough wall-clock time passed since the last interstitial (18 s; the
// first one of a run always may), are interstitials switched off ("adsDisabled") — and
// hands what passes to the arbiter (AdsManager), which picks the network. Failed show
// requests are reported to analytics.
//
// Results come back on the game's own frame loop: a network's report only sets one of two
// flags (the interstitial closed, a video was watched to its end), and this component's
// per-frame step then runs the caller's callbacks, never inside the network's report. At
// most one interstitial callback and one pair of video callbacks are held; a new request
// replaces what an earlier one left. A skipped or failed video calls nothing. Callers pass
// callbacks that check their own target is still there (a scene change may have destroyed
// it), so a late result is skipped safely.
//
// One component on an object kept for the whole run (the first claims `instance`; a later
// copy destroys its own object). The rate limiter's state is per run, set when the first
// instance is claimed, and not persisted. The operations the game calls are virtual so that
// a test can stand in for the whole facade.
#include "ads/AdsResult.h"
#include "ads/VideoShowResult.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/WallClock.h"

#include <functional>

namespace gemhop {

class OtherDialogsManager;

class AdManager : public platform::Component {
public:
    static AdManager* instance;
    static inline int firstTime = 0;
    static inline float timeDelayInter = 18;
    static inline platform::WallClock::TimePoint lastTimeShowInter{};

    // Set by a network's report, consumed by the per-frame step.
    bool interCloseCheck = false;
    bool videoRewardCheck = false;

    void awake() override;
    void update() override;
    void onDestroy() override;

    // `onClosed` (may be empty) runs exactly once: at once when no interstitial is shown (none
    // ready, too soon after the last one, or ads disabled), else in the first frame after the
    // ad has closed.
    virtual void ShowInterStitital(std::function<void()> onClosed);
    // True when a video is being shown; `onRewarded` then `onClosed` run only after a video
    // watched to its end. With none ready `onClosed` runs at once and false is returned.
    virtual bool ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onClosed);
    // 8 gems, and the dialog that says so, after a completed video.
    virtual void ShowRewardedVideoBonusGem();
    // The device reports any network reachability.
    static bool CheckInternet();
    // No banner is ever displayed: these only keep the calls of the level flow.
    virtual void ShowBanner();
    virtual void HideBanner();
    void RateGame(std::function<void()> onRateRewarded);

    // The rate limiter: the first call of a run passes; later ones only 18 s (wall clock) after
    // the last one that passed.
    bool CheckCanShowInter();
    void OnFinishInterAds(AdsResult result);
    void OnFinishVideoAds(AdsResult result);
    void OnFinishVideoAds(VideoShowResult result);

    // `action` after an interstitial, or at once when there is no facade.
    static void afterInterstitial(std::function<void()> action);

private:
    static void startRun();

    platform::Ref<OtherDialogsManager> otherDialogsManager;
    std::function<void()> interClosedEvent;
    std::function<void()> videoRewardSuccsess;
    std::function<void()> videoRewardClose;
};

}  // namespace gemhop
