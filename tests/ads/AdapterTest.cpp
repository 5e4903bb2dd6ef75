// The first network's adapter: nothing loads before its SDK has started (a report that
// arrives on another thread), failed loads are retried 15 s apart at most five times in a
// row, and every closed ad is followed at once by a new load.
#include "AdsWorld.h"
#include "platform/sdk/MainLoopHandOver.h"

#include <gtest/gtest.h>

#include <thread>

using namespace adstest;
using gemhop::platform::AdShowEnd;

namespace {

TEST(AdMobAdapter, FailedLoadsAreRetriedFifteenSecondsApartFiveTimesThenOnlyWhenTheFacadeAsks) {
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        SCOPED_TRACE(gemhop::platform::adKindName(kind));
        AdsWorld w;
        w.start();
        ASSERT_EQ(w.net->requests(AdNetwork::AdMob, kind), 1);
        for (int failure = 1; failure <= 6; ++failure) {
            ASSERT_EQ(w.net->answer(AdNetwork::AdMob, kind, false), 1);
            w.step();
            w.h.stepSeconds(14.9);
            EXPECT_EQ(w.net->requests(AdNetwork::AdMob, kind), failure) << "no retry before 15 s";
            w.h.stepSeconds(0.2);
            EXPECT_EQ(w.net->requests(AdNetwork::AdMob, kind), std::min(failure + 1, 6))
                << "after failure " << failure;
        }
        w.h.stepSeconds(60);
        EXPECT_EQ(w.net->requests(AdNetwork::AdMob, kind), 6) << "five retries, then none";

        // a show request that finds nothing asks again; a success resets the count
        if (kind == AdKind::Interstitial) w.ads().ShowInterStitital({});
        else w.ads().ShowRewardedAd({}, {});
        EXPECT_EQ(w.net->requests(AdNetwork::AdMob, kind), 7);
        w.net->answer(AdNetwork::AdMob, kind, true);
        w.step();
        EXPECT_EQ(kind == AdKind::Interstitial ? w.admob().numReqInter : w.admob().numReqVideo, 0);
    }
}

TEST(AdMobAdapter, EveryClosedAdIsFollowedAtOnceByANewLoad) {
    AdsWorld w;
    w.fill(true, false);
    w.ads().ShowInterStitital({});
    w.lastShow().events.closed(AdShowEnd::Completed);
    w.step();
    EXPECT_EQ(w.net->pending(AdNetwork::AdMob, AdKind::Interstitial), 1);
    w.ads().ShowRewardedAd({}, {});
    w.lastShow().events.closed(AdShowEnd::Skipped);
    w.step();
    EXPECT_EQ(w.net->pending(AdNetwork::AdMob, AdKind::Rewarded), 1);
}

TEST(AdMobAdapter, NothingLoadsBeforeTheSdkReportsItStarted) {
    AdsWorld w;
    w.step(30);
    EXPECT_EQ(w.net->requests(AdNetwork::AdMob, AdKind::Interstitial), 0);
    EXPECT_EQ(w.net->requests(AdNetwork::AdMob, AdKind::Rewarded), 0);
    EXPECT_EQ(w.net->requests(AdNetwork::AdMob, AdKind::Banner), 0) << "no banner is ever asked for";
    w.start();
    EXPECT_EQ(w.net->requests(AdNetwork::AdMob, AdKind::Interstitial), 1);
    EXPECT_EQ(w.net->requests(AdNetwork::AdMob, AdKind::Rewarded), 1);
}

// The SDK's start-up report comes from threads of its own; many at once, from many threads,
// all reach the main loop (run under the thread sanitizer: no race).
TEST(AdMobAdapter, StartUpReportsFromManyThreadsAllReachTheMainLoop) {
    AdsWorld w;
    w.step();
    constexpr int kThreads = 8, kReportsEach = 25;
    for (int i = 1; i < kThreads * kReportsEach; ++i) w.admob().Setup();  // one start-up each
    auto& startUps = w.net->startUps;
    std::vector<std::function<void(bool, const std::string&)>> reports;
    for (auto& s : startUps)
        if (s.network == AdNetwork::AdMob) reports.push_back(std::exchange(s.done, nullptr));
    ASSERT_EQ(reports.size(), static_cast<size_t>(kThreads * kReportsEach));

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&reports, t] {
            for (int i = 0; i < kReportsEach; ++i) reports[static_cast<size_t>(t * kReportsEach + i)](true, "Ready");
        });
    // the main loop keeps running while they report
    for (int frame = 0; frame < 100000 && w.net->requests(AdNetwork::AdMob, AdKind::Interstitial) < kThreads * kReportsEach;
         ++frame)
        w.step();
    for (auto& t : threads) t.join();
    w.step();
    EXPECT_EQ(w.net->requests(AdNetwork::AdMob, AdKind::Interstitial), kThreads * kReportsEach);
    EXPECT_EQ(w.net->requests(AdNetwork::AdMob, AdKind::Rewarded), kThreads * kReportsEach);
    EXPECT_EQ(gemhop::platform::MainLoopHandOver::shared().pending(), 0u);
}

}  // namespace
