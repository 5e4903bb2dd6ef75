// Which network serves, and what the end of a shown video grants: the first network when it
// has an ad loaded, the second as fallback, for both kinds; only a video watched to its end
// grants the reward, once.
#include "AdsWorld.h"

#include <gtest/gtest.h>

using namespace adstest;
using gemhop::platform::AdShowEnd;

namespace {

// The request order is the same in both cases and only AdMob's answer changes, so a different
// serving network can come from nothing else.
TEST(AdNetworkChoice, EachKindComesFromTheFirstNetworkWhenLoadedElseFromTheSecond) {
    struct Case {
        bool admobFills;
        AdNetwork expected;
        const char* name;
    };
    for (Case c : {Case{true, AdNetwork::AdMob, "admob"}, Case{false, AdNetwork::Vanta, "vanta"}}) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        // Vanta is filled in both cases. With admobFills true both networks are ready and AdMob
        // must still be picked, which proves preference and not mere availability.
        w.fill(c.admobFills, true);
        EXPECT_TRUE(w.arbiter().CheckInterstitial());
        w.ads().ShowInterStitital({});
        ASSERT_EQ(w.net->shows.size(), 1u);
        EXPECT_EQ(w.lastShow().network, c.expected);
        EXPECT_EQ(w.lastShow().kind, AdKind::Interstitial);
        EXPECT_EQ(w.arbiter().currentInterNet, c.name);

        // The interstitial above is never reported closed, so the video request must also pass
        // while that show is still open. The scripted network just records the show, as the second
        // entry in shows.
        EXPECT_TRUE(w.ads().ShowRewardedAd({}, {}));
        ASSERT_EQ(w.net->shows.size(), 2u);
        EXPECT_EQ(w.lastShow().network, c.expected);
        EXPECT_EQ(w.lastShow().kind, AdKind::Rewarded);
        EXPECT_EQ(w.arbiter().currentVideoNet, c.name);
    }
}

// How a shown video ends on each network, and whether that is a reward.
struct VideoEnd {
    const char* name;
    AdNetwork network;
    // Plays the network's reports in a fixed order. It runs twice on the same events, so it must
    // not move from them.
    std::function<void(gemhop::platform::AdShowEvents&)> end;
    bool rewarded;
};

// AdMob reports the reward and the close separately, so both orders are listed and both must pay.
// The Vanta rows send no reward report: there a close with Completed has to count as the reward,
// while Skipped, Unknown and a failed show grant nothing.
std::vector<VideoEnd> videoEnds() {
    using E = gemhop::platform::AdShowEvents;
    return {
        {"admob: reward then close", AdNetwork::AdMob, [](E& e) { e.rewardEarned(), e.closed(AdShowEnd::Completed); },
         true},
        {"admob: close then reward, together", AdNetwork::AdMob,
         [](E& e) { e.closed(AdShowEnd::Completed), e.rewardEarned(); }, true},
        {"admob: closed early", AdNetwork::AdMob, [](E& e) { e.closed(AdShowEnd::Skipped); }, false},
        {"admob: failed to show", AdNetwork::AdMob, [](E& e) { e.failed(1, "broken"); }, false},
        {"vanta: completed", AdNetwork::Vanta, [](E& e) { e.started(), e.closed(AdShowEnd::Completed); }, true},
        {"vanta: skipped", AdNetwork::Vanta, [](E& e) { e.started(), e.closed(AdShowEnd::Skipped); }, false},
        {"vanta: unknown", AdNetwork::Vanta, [](E& e) { e.started(), e.closed(AdShowEnd::Unknown); }, false},
        {"vanta: failed to show", AdNetwork::Vanta, [](E& e) { e.failed(3, "not ready"); }, false},
    };
}

TEST(AdNetworkChoice, OnlyAVideoWatchedToItsEndRewardsAndClosesAndNeverTwice) {
    for (const VideoEnd& c : videoEnds()) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        // Refusing AdMob is what steers a Vanta case to Vanta, since a loaded AdMob would win; the
        // network check after the request confirms it.
        w.fill(c.network == AdNetwork::AdMob, true);
        int rewarded = 0, closed = 0;
        ASSERT_TRUE(w.ads().ShowRewardedAd([&] { ++rewarded; }, [&] { ++closed; }));
        ASSERT_EQ(w.lastShow().network, c.network);
        // A copy, because the same callbacks are played twice and elements of shows move when that
        // vector grows.
        auto events = w.lastShow().events;
        c.end(events);
        // All reports of one ending arrive before a frame runs, so a reward that comes just after
        // the close is still counted when the loop delivers the result.
        w.step(2);
        EXPECT_EQ(rewarded, c.rewarded ? 1 : 0);
        EXPECT_EQ(closed, c.rewarded ? 1 : 0) << "a video that is not watched to its end calls neither";
        c.end(events);  // the same report again
        w.step(2);
        EXPECT_EQ(rewarded, c.rewarded ? 1 : 0);
    }
}

TEST(AdNetworkChoice, TheSecondNetworkLoadsOnAReadinessTestAndAFailedShowLeavesItReady) {
    AdsWorld w;
    w.start();
    EXPECT_EQ(w.net->pending(AdNetwork::Vanta, AdKind::Interstitial), 1) << "loaded when it started";
    w.net->answer(AdNetwork::Vanta, AdKind::Interstitial, false);
    w.net->answer(AdNetwork::AdMob, AdKind::Interstitial, false);
    w.step();
    EXPECT_EQ(w.net->requests(AdNetwork::Vanta, AdKind::Interstitial), 1) << "no retry of its own";

    // This test is not a pure query: finding nothing loaded, it starts a Vanta load, which takes
    // pending from 0 to 1, and returns false because the answer comes later. AdMob was refused too
    // and waits 15 s before its retry, so it does not interfere in these few frames.
    EXPECT_FALSE(w.arbiter().CheckInterstitial()) << "the load it starts answers later";
    EXPECT_EQ(w.net->pending(AdNetwork::Vanta, AdKind::Interstitial), 1);
    w.net->answer(AdNetwork::Vanta, AdKind::Interstitial, true);
    w.step();
    EXPECT_TRUE(w.arbiter().CheckInterstitial());

    int closed = 0;
    w.ads().ShowInterStitital([&] { ++closed; });
    w.lastShow().events.failed(1, "video player");
    w.step(2);
    EXPECT_EQ(closed, 1) << "a failed show still ends the request";
    EXPECT_TRUE(w.vanta().isLoadedInter);
    // Counted before the check, because a check that found nothing loaded would add a request, as
    // it did above.
    int requests = w.net->requests(AdNetwork::Vanta, AdKind::Interstitial);
    EXPECT_TRUE(w.arbiter().CheckInterstitial());
    EXPECT_EQ(w.net->requests(AdNetwork::Vanta, AdKind::Interstitial), requests) << "ready at once, no new load";
}

}  // namespace
