/*
 * Chooses a network for each show and routes the end of that show back to the caller. The choice
 * reads the loaded state at the moment of the call, and the show helpers then record the network
 * and hand its adapter a callback. Interstitial callbacks are parked in a member that
 * OnInterstitialCompleted reads when the adapter reports, while rewarded callbacks travel down to
 * the adapter itself. ShowRewardAd sits on top of that path and lets only a Finished result
 * through.
 */
#include "ads/AdsManager.h"

#include "ads/Admobs.h"
#include "ads/GameAdConfig.h"
#include "ads/VantaAds.h"
#include "platform/core/Reflection.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/RewardedAd.h"

namespace gemhop {

void AdsManager::LoadAd() {
    if (loaded_) return;
    // Set before the two Setup calls, so that a call made from inside either of them returns at
    // once.
    loaded_ = true;
    if (Admobs* admob = Admobs::Instance()) admob->Setup();
    if (VantaAds* vanta = VantaAds::Instance()) vanta->Setup();
}

// Looks at the adapter's ad object directly; the pointer is empty until the first request, which
// counts as not loaded.
bool AdsManager::admobInterstitialLoaded() const {
    Admobs* admob = Admobs::Instance();
    return admob && admob->interstitialAd && admob->interstitialAd->isLoaded();
}

bool AdsManager::admobRewardedLoaded() const {
    Admobs* admob = Admobs::Instance();
    return admob && admob->rewardedAd && admob->rewardedAd->isLoaded();
}

// The second network is asked only when the first has nothing, so its load is not triggered while
// the first can serve. The answer can be false now and true on a later call, once that load has
// arrived.
bool AdsManager::CheckInterstitial() {
    if (admobInterstitialLoaded()) return true;
    VantaAds* vanta = VantaAds::Instance();
    return vanta && vanta->IsInterstitialAdLoaded();
}

bool AdsManager::CheckVideoRewardReady() {
    if (admobRewardedLoaded()) return true;
    VantaAds* vanta = VantaAds::Instance();
    return vanta && vanta->IsRewardedAdLoaded();
}

void AdsManager::ReLoadAdmobInter() {
    if (Admobs* admob = Admobs::Instance()) admob->RequestAndLoadInterstitialAd();
}

void AdsManager::ReLoadAdmobReward() {
    if (Admobs* admob = Admobs::Instance()) admob->RequestAndLoadRewardedAd();
}

// Interstitials ----------------------------------------------------------------------------

void AdsManager::OnInterstitialCompleted() {
    // The callback is not cleared, so it stays in place until the next ShowInterstitial replaces
    // it.
    if (callbackShowInterstitial) callbackShowInterstitial();
}

void AdsManager::showAdmobInterstitial() {
    Admobs* admob = Admobs::Instance();
    if (!admob) return;
    // Written before the show, so that the callback already reads the right network; it names the
    // network that was asked, whether or not an ad appeared.
    currentInterNet = GameAdConfig::ADMOB;
    platform::Ref<AdsManager> self(this);
    admob->ShowInterstitialAd([self] {
        if (self) self->OnInterstitialCompleted();
    });
}

void AdsManager::showVantaInterstitial() {
    VantaAds* vanta = VantaAds::Instance();
    if (!vanta) return;
    currentInterNet = GameAdConfig::VANTA;
    platform::Ref<AdsManager> self(this);
    vanta->ShowInterstitialAd([self] {
        if (self) self->OnInterstitialCompleted();
    });
}

void AdsManager::ShowAdmobInterstitialBefore() {
    if (admobInterstitialLoaded()) showAdmobInterstitial();
    else showVantaInterstitial();
}

void AdsManager::ShowVantaInterstitialBefore() {
    VantaAds* vanta = VantaAds::Instance();
    // Reads the flag itself, because IsInterstitialAdLoaded() would start a load as a side effect.
    if (vanta && vanta->isLoadedInter) showVantaInterstitial();
    else showAdmobInterstitial();
}

void AdsManager::ShowInterstitial(std::function<void()> callback) {
    // Must come before the choice of network: both adapters receive only a small lambda that leads
    // back to this member.
    callbackShowInterstitial = std::move(callback);
    ShowAdmobInterstitialBefore();
}

// Rewarded videos ----------------------------------------------------------------------------

void AdsManager::showAdmobRewarded(std::function<void(VideoShowResult)> callback) {
    Admobs* admob = Admobs::Instance();
    if (!admob || !admob->rewardedAd) return;
    // Does the same steps as Admobs::ShowRewardedAd through friend access; a change to how a show
    // is prepared there has to be made here as well. The callback and the cleared flag must be in
    // place before show, since the reports rely on both.
    admob->callbackRewardedAdClosed = std::move(callback);
    admob->hasReceivedRewardedAd = false;
    admob->rewardedAd->show();
    currentVideoNet = GameAdConfig::ADMOB;
}

void AdsManager::showVantaRewarded(std::function<void(VideoShowResult)> callback) {
    VantaAds* vanta = VantaAds::Instance();
    if (!vanta) return;
    vanta->ShowRewardedAd(std::move(callback));
    currentVideoNet = GameAdConfig::VANTA;
}

void AdsManager::ShowRewardGoogleAdFirst(std::function<void(VideoShowResult)> callback) {
    if (admobRewardedLoaded()) showAdmobRewarded(std::move(callback));
    else showVantaRewarded(std::move(callback));
}

void AdsManager::ShowRewardVantaAdFirst(std::function<void(VideoShowResult)> callback) {
    VantaAds* vanta = VantaAds::Instance();
    if (vanta && vanta->isLoadedVideo) showVantaRewarded(std::move(callback));
    else showAdmobRewarded(std::move(callback));
}

void AdsManager::ShowVideoReward(std::function<void(VideoShowResult)> callback) {
    ShowRewardGoogleAdFirst(std::move(callback));
}

void AdsManager::ShowRewardAd(std::function<void()> callback) {
    // With no video ready the callback is not stored and nothing is shown, though the check has by
    // then asked the second network to load one.
    if (!CheckVideoRewardReady()) return;
    callbackShowVideoReward = std::move(callback);
    platform::Ref<AdsManager> self(this);
    // For example, with only the second network loaded the check passes, the first is found empty
    // and the second shows. Completed arrives as Finished and runs the callback; Skipped and
    // Failed end here without a word to the caller.
    ShowRewardGoogleAdFirst([self](VideoShowResult result) {
        if (self && result == VideoShowResult::Finished && self->callbackShowVideoReward) self->callbackShowVideoReward();
    });
}

GEMHOP_COMPONENT(AdsManager, platform::Component) {
    t.field("currentInterNet", &AdsManager::currentInterNet);
    t.field("currentVideoNet", &AdsManager::currentVideoNet);
    t.operation("LoadAd", &AdsManager::LoadAd);
}

}  // namespace gemhop
