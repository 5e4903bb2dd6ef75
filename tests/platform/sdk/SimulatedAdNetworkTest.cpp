// The simulated networks: start-ups (the first from a thread of its own), answers after the
// latency at the configured share, and shown ads that end as the outcome or the person says.
#include "platform/input/Input.h"
#include "platform/sdk/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <thread>

using namespace gemhop::platform;

namespace {

// Gives every network and ad kind the same short timings, from which the tests below take their
// expected times: start-up 0.5, answer 1, interstitial closed after 2, rewarded video 4 long and
// skippable after 1. Only the outcome and the fill share vary.
AdNetworkConfig config(AdOutcome outcome, double fill = 1) {
    AdNetworkConfig c;
    for (auto& n : c.networks) {
        n.initLatency = 0.5;
        for (auto& k : n.kinds) {
            k.fill = fill;
            k.latency = 1;
            k.outcome = outcome;
            k.closeAfter = 2;
            k.videoLength = 4;
            k.skipAfter = 1;
        }
    }
    return c;
}

// What a shown ad reported, in order.
struct AdEventRecorder {
    std::vector<std::string> events;
    // The callbacks hold `this`, so the recorder must not move or go away while an ad can still
    // report to it.
    AdShowEvents listen() {
        AdShowEvents e;
        e.started = [this] { events.push_back("started"); };
        e.clicked = [this] { events.push_back("clicked"); };
        e.rewardEarned = [this] { events.push_back("reward"); };
        e.closed = [this](AdShowEnd end) {
            events.push_back(end == AdShowEnd::Completed ? "completed" : end == AdShowEnd::Skipped ? "skipped" : "unknown");
        };
        e.failed = [this](int code, const std::string&) { events.push_back("failed " + std::to_string(code)); };
        return e;
    }
};

// Runs the network frame by frame for `seconds` from `from`, with no input; returns the end time.
double run(SimulatedAdNetwork& net, double from, double seconds) {
    Input none;
    double t = from;
    // The small margin keeps rounding in the summed steps from adding a frame: 0.1 seconds from 0
    // is six updates, at 0 to 5/60. The returned time has not been updated yet, so a following run
    // can start from it without repeating a frame.
    for (; t < from + seconds - 1e-9; t += 1.0 / 60) net.update(t, none);
    return t;
}

TEST(SimulatedAdNetwork, TheFirstNetworkStartsOnAThreadOfItsOwnAfterItsLatencyTheSecondOnTheMainLoop) {
    SimulatedAdNetwork net(config(AdOutcome::Watch), 1, {});
    Input none;
    net.update(0, none);
    // A default thread id stands for no thread, so comparing with it below tells whether a
    // callback has run at all.
    std::thread::id first, second;
    bool ready = false;
    net.initialize(AdNetwork::AdMob, [&](bool r, const std::string&) {
        ready = r;
        first = std::this_thread::get_id();
    });
    net.initialize(AdNetwork::Vanta, [&](bool, const std::string&) { second = std::this_thread::get_id(); });
    net.update(0.49, none);
    EXPECT_EQ(first, std::thread::id{});
    EXPECT_EQ(second, std::thread::id{});
    net.update(0.5, none);
    // `first` and `ready` are plain variables written on the other thread. Reading them here
    // relies on that callback having finished by the time update() returns.
    EXPECT_NE(first, std::thread::id{});
    EXPECT_NE(first, std::this_thread::get_id());
    EXPECT_TRUE(ready);
    EXPECT_EQ(second, std::this_thread::get_id());
}

TEST(SimulatedAdNetwork, RequestsAreAnsweredAfterTheirLatencyAtTheConfiguredShareTheSameForTheSameSeed) {
    // Collects the answers of a fresh network for one seed. All 1000 requests are made before any
    // update and share a latency of 1, so the update at 0.99 answers none and the one at 1.0
    // answers them all.
    auto fills = [](std::uint64_t seed) {
        SimulatedAdNetwork net(config(AdOutcome::Watch, 0.3), seed, {});
        std::vector<bool> filled;
        for (int i = 0; i < 1000; ++i)
            net.load(AdNetwork::Vanta, AdKind::Rewarded, "PimoReward", [&](const AdLoadResult& r) {
                filled.push_back(r.filled);
                if (!r.filled) {
                    EXPECT_EQ(r.errorMessage, "No fill");
                }
            });
        Input none;
        net.update(0.99, none);
        EXPECT_TRUE(filled.empty()) << "not before the latency";
        net.update(1.0, none);
        return filled;
    };
    auto a = fills(7), b = fills(7), c = fills(8);
    ASSERT_EQ(a.size(), 1000u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // With 1000 requests at 0.3 the standard deviation of the share is about 0.0145, so 0.05
    // allows more than three of them. The fixed seed makes the result the same on each run.
    auto share = std::count(a.begin(), a.end(), true) / 1000.0;
    EXPECT_NEAR(share, 0.3, 0.05);
}

TEST(SimulatedAdNetwork, AShownAdEndsAsItsOutcomeSays) {
    struct Case {
        AdKind kind;
        AdOutcome outcome;
        std::vector<std::string> events;
        double endsAfter;  // seconds after it appeared
    };
    using K = AdKind;
    using O = AdOutcome;
    // The end times follow from config(): interstitials end at closeAfter (2) whether watched or
    // skipped, a rewarded video at videoLength (4), or at skipAfter (1) when skipped. A reward
    // comes only with a rewarded ad watched to its end.
    for (const Case& c : {
             Case{K::Interstitial, O::Watch, {"started", "completed"}, 2},
             Case{K::Interstitial, O::Skip, {"started", "skipped"}, 2},
             Case{K::Interstitial, O::Fail, {"failed 1"}, 0},
             Case{K::Rewarded, O::Watch, {"started", "reward", "completed"}, 4},
             Case{K::Rewarded, O::Skip, {"started", "skipped"}, 1},
             Case{K::Rewarded, O::Unknown, {"started", "unknown"}, 4},
             Case{K::Rewarded, O::Fail, {"failed 1"}, 0},
         }) {
        SCOPED_TRACE(std::string(adKindName(c.kind)) + " " + adOutcomeName(c.outcome));
        SimulatedAdNetwork net(config(c.outcome), 1, {});
        AdEventRecorder r;
        net.show(AdNetwork::AdMob, c.kind, "unit", r.listen());
        Input none;
        net.update(0, none);  // it appears
        if (c.outcome != O::Fail) {
            EXPECT_TRUE(net.covering());
        }
        // Stops just short of the end, then the run below crosses it. For an end at 2, the frames
        // here go up to 117/60 and the next six go from 118/60 to 123/60. A failing ad has an end
        // of 0, so the negative length runs no frame and returns 1/60.
        double end = run(net, 1.0 / 60, c.endsAfter - 0.05);
        if (c.outcome != O::Fail) {
            EXPECT_EQ(r.events.size(), 1u) << "still showing just before its end";
        }
        run(net, end, 0.1);
        EXPECT_EQ(r.events, c.events);
        EXPECT_FALSE(net.covering());
    }
}

TEST(SimulatedAdNetwork, ThePersonClosesOrSkipsOnlyWhenTheAdOffersIt) {
    SimulatedAdNetwork net(config(AdOutcome::User), 1, {});
    AdEventRecorder r;
    net.show(AdNetwork::Vanta, AdKind::Rewarded, "PimoReward", r.listen());
    AdEventRecorder second;
    // Asked for while the first ad is still pending, this one must fail with code 2 and never
    // start, leaving the first untouched.
    net.show(AdNetwork::Vanta, AdKind::Interstitial, "PimoInter", second.listen());
    Input none;
    net.update(0, none);
    EXPECT_EQ(second.events, std::vector<std::string>{"failed 2"}) << "one ad at a time";

    // This input with Escape pressed is used twice: at 0.5, before skipAfter (1), it must do
    // nothing, and at the end the same key closes the ad.
    Input back;
    back.apply(InputEvent::keyDown(Key::Escape));
    net.update(0.5, back);
    EXPECT_EQ(r.events, std::vector<std::string>{"started"}) << "no skipping yet";
    ASSERT_TRUE(net.overlay()->skipControl().empty());

    RectI action = net.overlay()->actionControl();
    Input tap;
    // Two pixels in from the corner is inside the control. Down and up go into one Input, so a
    // single update sees the whole tap.
    tap.apply(InputEvent::touch(0, InputEvent::Phase::Down, {action.x + 2.0f, action.y + 2.0f}));
    tap.apply(InputEvent::touch(0, InputEvent::Phase::Up, {action.x + 2.0f, action.y + 2.0f}));
    net.update(0.6, tap);
    EXPECT_EQ(r.events.back(), "clicked");

    // Runs from 0.7 to about 4.1, just past the video length of 4. The last event being the reward
    // shows that the ad has not reported its close yet.
    double t = run(net, 0.7, 3.4);  // the video runs to its end by itself, then waits to be closed
    EXPECT_EQ(r.events.back(), "reward");
    ASSERT_FALSE(net.overlay()->closeControl().empty());
    EXPECT_TRUE(net.overlay()->skipControl().empty()) << "nothing to skip once the reward is earned";
    run(net, t, 5);
    EXPECT_TRUE(net.covering()) << "it stays until the person closes it";
    // The run above ended about 5 seconds after `t`, so `t + 6` keeps the time moving forward.
    // Closing now counts as completed because the video has played out.
    net.update(t + 6, back);
    EXPECT_EQ(r.events.back(), "completed");
    EXPECT_FALSE(net.covering());
}

}  // namespace
