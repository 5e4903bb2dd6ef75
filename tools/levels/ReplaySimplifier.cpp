/*
 * Shortens a winning input through nested forks. simplify() calls pass() until nothing more drops;
 * pass() walks the level in a child, and test() forks again from that child at the frame under
 * trial. Each child advances its own copy of root_, so the calling process keeps it at the first
 * frame of play, where every pass and the final play() start. Results return as raw bytes, in an
 * order that put() and take() must share.
 */
#include "ReplaySimplifier.h"

#include "ForkPool.h"
#include "ReplaySearch.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace gemhop::levels {

namespace {

constexpr double kTimeout = 600;
constexpr int kGrace = 120;  // frames a shortened input may run on, without input, to its end

// Plays from the run's state: the track from `from` on, then nothing for a little while.
RunStatus playOn(LevelRun& run, const std::vector<Controls>& track, size_t from) {
    RunStatus s = run.status();
    // Stops early on a win or a loss. With 200 controls and from = 150 it makes at most 50 + 120 =
    // 170 steps.
    for (size_t i = from; i < track.size() + kGrace; ++i) {
        run.hold(i < track.size() ? track[i] : control::None);
        run.step();
        s = run.status();
        if (s.won || s.lost) break;
    }
    return s;
}

template <class T>
void put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T take(const std::string& in, size_t& at) {
    T value{};
    if (at + sizeof value > in.size()) throw std::runtime_error("a forked run of the simplifier wrote too little");
    std::memcpy(&value, in.data() + at, sizeof value);
    at += sizeof value;
    return value;
}

}  // namespace

bool ReplaySimplifier::test(const std::vector<Controls>& track, size_t from, RunStatus& end) {
    ForkPool::Done done = ForkPool::runOnce(
        [&](int out) {
            RunStatus s = playOn(root_, track, from);
            ForkPool::writeAll(out, &s, sizeof s);
        },
        kTimeout);
    // A child that failed or wrote anything but exactly one RunStatus gives no result: end keeps
    // its old value, pass() keeps the change, and play() throws.
    if (!done.ok || done.output.size() != sizeof end) return false;
    std::memcpy(&end, done.output.data(), sizeof end);
    return true;
}

RunStatus ReplaySimplifier::play(const std::vector<Controls>& track) {
    RunStatus s;
    if (!test(track, 0, s)) throw std::runtime_error("a run of the found input failed");
    return s;
}

ReplaySimplifier::Result ReplaySimplifier::pass(const std::vector<Controls>& original) {
    int first = root_.frame();
    ForkPool::Done done = ForkPool::runOnce(
        [&](int fd) {
            std::vector<Controls> track = original;
            int tried = 0, dropped = 0;
            for (size_t i = 0; i < track.size(); ++i) {
                if (i > 0 && track[i] != track[i - 1]) {
                    // With controls A A B B C and i = 2, next becomes 4: way 0 tries A A A A C,
                    // way 1 tries A A C C C.
                    size_t next = i;
                    while (next < track.size() && track[next] == track[i]) ++next;
                    // Without this change: the controls before it hold on over the segment; or
                    // the next change comes at once (the segment goes).
                    for (int way = 0; way < 2; ++way) {
                        if (way == 1 && next >= track.size()) break;
                        Controls instead = way == 0 ? track[i - 1] : track[next];
                        std::vector<Controls> candidate = track;
                        std::fill(candidate.begin() + static_cast<long>(i), candidate.begin() + static_cast<long>(next), instead);
                        ++tried;
                        RunStatus s;
                        if (!test(candidate, i, s) || !ReplaySearch::reached(s, goal_)) continue;
                        // The run may end before the track does or, in the grace frames, after it,
                        // so the length follows the end frame: first = 100 and s.frame = 340 give
                        // 240 controls.
                        candidate.resize(static_cast<size_t>(s.frame - first));
                        track = std::move(candidate);
                        ++dropped;
                        break;
                    }
                    if (i >= track.size()) break;
                }
                // Plays the controls settled for index i, so the next test() forks with that frame
                // already behind it.
                root_.hold(track[i]);
                root_.step();
            }
            std::string out;
            put(out, tried);
            put(out, dropped);
            put(out, static_cast<std::int64_t>(track.size()));
            // Writes track.size() bytes, which needs Controls to be one byte wide.
            out.append(reinterpret_cast<const char*>(track.data()), track.size());
            ForkPool::writeAll(fd, out.data(), out.size());
        },
        kTimeout);
    if (!done.ok) throw std::runtime_error("the simplifier's run failed: " + done.failure);
    Result r;
    size_t at = 0;
    r.tried = take<int>(done.output, at);
    r.dropped = take<int>(done.output, at);
    auto size = take<std::int64_t>(done.output, at);
    // The sign is checked first, since a negative size would become huge when cast to size_t.
    if (size < 0 || at + static_cast<size_t>(size) > done.output.size()) throw std::runtime_error("the simplifier's run wrote too little");
    r.track.assign(done.output.begin() + static_cast<long>(at), done.output.begin() + static_cast<long>(at + static_cast<size_t>(size)));
    return r;
}

ReplaySimplifier::Result ReplaySimplifier::simplify(const std::vector<Controls>& track, int passes) {
    Result total;
    total.track = track;
    for (int p = 0; p < passes; ++p) {
        Result r = pass(total.track);
        total.tried += r.tried;
        total.dropped += r.dropped;
        total.track = std::move(r.track);
        // A change that was kept may become needless after a later one goes, so another pass is
        // worth making only if this one dropped something.
        if (r.dropped == 0) break;
    }
    // pass() leaves end unset; this full run from the root fills it and confirms the goal on the
    // final track.
    total.end = play(total.track);
    if (!ReplaySearch::reached(total.end, goal_)) throw std::runtime_error("the simplified input no longer reaches the goal");
    return total;
}

}  // namespace gemhop::levels
