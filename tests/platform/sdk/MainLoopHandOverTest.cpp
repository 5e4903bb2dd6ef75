// The hand-over from other threads to the main loop: everything posted runs once, on the
// thread that drains, in the order each thread posted it (run under the thread sanitizer:
// no race).
#include "platform/sdk/MainLoopHandOver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using gemhop::platform::MainLoopHandOver;

TEST(MainLoopHandOver, WhatManyThreadsPostRunsOnceEachOnTheDrainingThreadInTheirOrder) {
    MainLoopHandOver handOver;
    constexpr int kThreads = 8, kEach = 2000;
    std::vector<std::vector<int>> seen(kThreads);  // written by the draining thread only
    std::atomic<int> started{0};
    const auto main = std::this_thread::get_id();
    bool offMain = false;

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            started.fetch_add(1);
            for (int i = 0; i < kEach; ++i)
                handOver.post([&, t, i] {
                    offMain = offMain || std::this_thread::get_id() != main;
                    seen[static_cast<size_t>(t)].push_back(i);
                });
        });
    size_t ran = 0;
    while (ran < static_cast<size_t>(kThreads * kEach)) ran += handOver.drain();
    for (auto& t : threads) t.join();

    EXPECT_EQ(handOver.drain(), 0u);
    EXPECT_FALSE(offMain);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[static_cast<size_t>(t)].size(), static_cast<size_t>(kEach));
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[static_cast<size_t>(t)][static_cast<size_t>(i)], i);
    }
}

TEST(MainLoopHandOver, AnActionPostedWhileOthersRunWaitsForTheNextDrainAndClearDropsWhatWaits) {
    MainLoopHandOver handOver;
    int second = 0;
    handOver.post([&] { handOver.post([&] { ++second; }); });
    EXPECT_EQ(handOver.drain(), 1u);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(handOver.pending(), 1u);
    handOver.clear();
    EXPECT_EQ(handOver.drain(), 0u);
    EXPECT_EQ(second, 0);
}
