// The facade's show rules: readiness, the 18-second spacing on the wall clock (the first
// interstitial of a run always passes), "adsDisabled", and delivery of every result on the
// frame loop rather than inside a network's report.
#include "AdsWorld.h"
#include "framework/LogCapture.h"
#include "platform/services/NetworkReachability.h"
#include "platform/store/KeyValueStore.h"
#include "support/AnalyticsLog.h"

#include <gtest/gtest.h>

using namespace adstest;
using gemhop::AdManager;
using gemhop::platform::KeyValueStore;

namespace {

// Shows one interstitial from AdMob and closes it; returns how often `onClosed` ran.
int showAndClose(AdsWorld& w) {
    // Captured by reference, so the callback has to run before this function returns; the step
    // after the close sees to that.
    int closed = 0;
    // A refused request adds no entry to shows, so comparing the size before and after tells a
    // real show from a refusal.
    size_t before = w.net->shows.size();
    w.ads().ShowInterStitital([&] { ++closed; });
    if (w.net->shows.size() == before) return closed;  // nothing shown: it ran at once
    EXPECT_EQ(closed, 0) << "waits for the ad";
    w.lastShow().events.closed(gemhop::platform::AdShowEnd::Completed);
    EXPECT_EQ(closed, 0) << "not inside the network's report";
    w.step();
    EXPECT_EQ(closed, 1) << "in the first frame after the close";
    // Without this answer AdMob would have nothing loaded at the next call, and that call would be
    // refused for readiness before the spacing was ever tested.
    w.net->answer(AdNetwork::AdMob, AdKind::Interstitial, true);  // the one loaded after the close
    w.step();
    return closed;
}

// The limit itself passes: a gap of 18.0 s shows and 17.9 s does not. The wall clock of AdsWorld
// moves in wait() alone, not with frames, so the steps taken inside showAndClose() add nothing to
// the gap.
TEST(AdShowRules, AnInterstitialEighteenSecondsAfterTheLastOneShowsOneSoonerDoesNot) {
    struct Case {
        double gap;
        bool shown;
    };
    for (Case c : {Case{17.9, false}, Case{18.0, true}}) {
        SCOPED_TRACE(c.gap);
        AdsWorld w;
        w.fill(true, false);
        w.wait(1);  // however soon after start, the first one of the run shows
        ASSERT_EQ(showAndClose(w), 1);
        ASSERT_EQ(w.net->shown(AdNetwork::AdMob, AdKind::Interstitial), 1);

        w.wait(c.gap);
        // Opened after the first show, whose success line would otherwise make the check below
        // true in both cases.
        fwtest::LogCapture log;
        EXPECT_EQ(showAndClose(w), 1) << "onClosed runs exactly once either way";
        EXPECT_EQ(w.net->shown(AdNetwork::AdMob, AdKind::Interstitial), c.shown ? 2 : 1);
        EXPECT_EQ(log.contains("Intersitial Show success"), c.shown);
    }
}

TEST(AdShowRules, WithNothingReadyOnClosedRunsAtOnceAndTheFirstNetworkLoadsAgain) {
    AdsWorld w;
    w.fill(false, false);
    // At this point the first load has failed and its retry is 15 s away. No time is stepped
    // before the second count, so the one extra request must come from the show request itself.
    int before = w.net->requests(AdNetwork::AdMob, AdKind::Interstitial);
    int closed = 0;
    w.ads().ShowInterStitital([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(w.net->shows.empty());
    EXPECT_EQ(w.net->requests(AdNetwork::AdMob, AdKind::Interstitial), before + 1);
    // the same for a video, which then reports that none is shown
    int rewarded = 0, videoClosed = 0;
    EXPECT_FALSE(w.ads().ShowRewardedAd([&] { ++rewarded; }, [&] { ++videoClosed; }));
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(videoClosed, 1);
    EXPECT_EQ(AdManager::firstTime, 0) << "the rate check was never reached";
}

TEST(AdShowRules, AdsDisabledSuppressesInterstitialsAndTheBannerLineButNotVideos) {
    AdsWorld w;
    w.fill(true, false);
    // Set after both ads have loaded, so the flag has to take effect when an ad is shown; a
    // missing load cannot be what keeps the interstitial away.
    KeyValueStore::instance().setInt("adsDisabled", 1);
    fwtest::LogCapture log;

    int closed = 0;
    w.ads().ShowInterStitital([&] { ++closed; });
    EXPECT_EQ(closed, 1) << "at once";
    EXPECT_TRUE(w.net->shows.empty());
    EXPECT_EQ(AdManager::firstTime, 1) << "readiness and the rate check still ran, and the show counts for it";
    EXPECT_FALSE(KeyValueStore::instance().hasKey("LastTimeShowInter"));
    // 5 s is below the 18 s spacing, so this request is refused by the rate check. Its callback
    // still runs, which takes closed to 2.
    w.wait(5);
    w.ads().ShowInterStitital([&] { ++closed; });
    EXPECT_EQ(closed, 2);
    // The success line marks a passed rate check, not an ad on screen: it is written once here
    // although no show has reached the network.
    EXPECT_EQ(log.count(gemhop::platform::LogType::Info, "=====Intersitial Show success!====="), 1)
        << "the second one was too soon after the suppressed first";

    w.ads().ShowBanner();
    EXPECT_FALSE(log.contains("Banner Show success"));

    int rewarded = 0;
    EXPECT_TRUE(w.ads().ShowRewardedAd([&] { ++rewarded; }, {}));
    EXPECT_EQ(w.net->shown(AdNetwork::AdMob, AdKind::Rewarded), 1);
}

TEST(AdShowRules, AShownInterstitialRecordsTheGameTimeAndTheBannerOnlyWritesItsLine) {
    AdsWorld w;
    w.fill(true, false);
    fwtest::LogCapture log;
    w.ads().ShowInterStitital({});
    EXPECT_TRUE(KeyValueStore::instance().hasKey("LastTimeShowInter"));
    // The default of -1 fails the comparison, so a missing value cannot pass for a recorded time.
    // The frames stepped by fill() have already moved the game time above zero.
    EXPECT_GT(KeyValueStore::instance().getFloat("LastTimeShowInter", -1), 0);
    w.ads().ShowBanner();
    w.ads().HideBanner();
    EXPECT_TRUE(log.contains("=====Banner Show success!====="));
    EXPECT_FALSE(w.h.engine().system<gemhop::platform::AdNetworkSystem>()->covering());
}

TEST(AdShowRules, FailedShowRequestsGoToAnalyticsWithTheReachabilityAndFailedLoadsAreSilent) {
    using gemhop::platform::NetworkReachability;
    using gemhop::testing::SentEvent;
    for (bool internet : {false, true}) {
        SCOPED_TRACE(internet);
        AdsWorld w;
        // The gate is opened before the loads fail; with a closed gate the empty list below would
        // prove nothing.
        gemhop::testing::openAnalyticsGate();
        NetworkReachability::force(internet);
        w.fill(false, false);  // every load failed: nothing reported for that
        EXPECT_TRUE(gemhop::testing::sentEvents(w.h).empty());

        const char* reachable = internet ? "True" : "False";
        w.ads().ShowInterStitital({});
        w.ads().ShowRewardedAd({}, {});
        // Answers the load that the refused interstitial request above started, so that the next
        // request finds an ad.
        w.net->answer(AdNetwork::AdMob, AdKind::Interstitial, true);
        w.step();
        w.ads().ShowInterStitital({});  // the first of the run: shown, closed, loaded again
        w.lastShow().events.closed(gemhop::platform::AdShowEnd::Completed);
        w.step();
        w.net->answer(AdNetwork::AdMob, AdKind::Interstitial, true);
        w.step();
        // An ad is loaded again and the wall clock has not moved since the last show, so the gap
        // is 0 s and the spacing is what refuses it. With no ad loaded the event would be
        // load_inter_fail instead.
        w.ads().ShowInterStitital({});  // too soon
        EXPECT_EQ(gemhop::testing::sentEvents(w.h),
                  (std::vector<SentEvent>{{"load_inter_fail", {{"internet", reachable}}},
                                          {"load_video_fail", {{"internet", reachable}}},
                                          {"delta_show_inter_fail", {}}}));
        // The forced reachability is static and would outlive this AdsWorld, so it is released
        // before the next case or test.
        NetworkReachability::force(std::nullopt);
        gemhop::testing::resetAnalytics();
    }
}

}  // namespace
