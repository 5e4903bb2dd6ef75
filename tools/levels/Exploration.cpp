/*
 * Steers a running level with random moves and plans, and carries the results between processes as
 * raw bytes. findTargets fills the list that nextTarget later filters against the live scene, so
 * it has to run first. explore asks tryPlan before each move and falls back on chooseMove; both
 * ways end in play, which steps the run and records the controls frame by frame. exploreFrom
 * replays a track, forks once more for each way and sends on what comes back, and readRecords
 * turns those bytes into ways again.
 */
#include "Exploration.h"

#include "ForkPool.h"
#include "SceneProbe.h"
#include "TargetPlan.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace gemhop::levels {

using namespace platform;

namespace {

constexpr double kHeadForTarget = 0.6;  // the share of moves that head for the target
constexpr double kRepeat = 0.45;        // the share of moves that repeat the one before
constexpr double kPlan = 0.5;           // the share of moves near a box or coin that are a plan for it
// A way's length is drawn between this and three times this: 4 to 12 moves, a plan counting as
// one.
constexpr int kMinMovesPerWay = 4;

// Asked anew for each choice, because the scene changes under the stored references. A coin must
// be active together with its parents here, so one whose group still waits is no target yet,
// though CoinSources already counts it as obtainable.
bool isOpen(const Target& t) {
    Component* c = t.component.get();
    if (!c || c->destroyed()) return false;
    switch (t.kind) {
        case Target::Coin: return c->object().activeInHierarchy();
        case Target::CoinBox: return CoinSources::read(c).payable() > 0;
        case Target::Boss: return SceneProbe::fieldOr<float>(*c, "currentHP", 0) > 0;
        case Target::Flag: return true;
    }
    return false;
}

}  // namespace

void Exploration::findTargets() {
    const Scene& scene = run_.engine().scene();
    targets_.clear();
    if (goal_ == SearchGoal::AllCoins) {
        coins_.find(scene, run_.status().coinsRegistered);
        for (Component* c : SceneProbe::components(scene, "CollectableCoin")) targets_.push_back({Target::Coin, Ref<Component>(c)});
        for (const auto& box : coins_.boxes()) targets_.push_back({Target::CoinBox, box});
    }
    for (Component* c : SceneProbe::components(scene, "Boss"))
        if (!SceneProbe::field(*c, "currentHP").is_null()) targets_.push_back({Target::Boss, Ref<Component>(c)});
    for (Component* c : SceneProbe::components(scene, "WinningFlag")) targets_.push_back({Target::Flag, Ref<Component>(c)});
}

RunStatus Exploration::status() const {
    RunStatus s = run_.status();
    // What is neither taken, nor in reach, nor from another source is gone: 20 registered, 12
    // taken, 5 obtainable and 1 unaccounted for leave 2 lost. For other goals the field stays as
    // the run reports it.
    if (goal_ == SearchGoal::AllCoins)
        s.coinsLost = std::max(0, s.coinsRegistered - s.coins - coins_.obtainable(CoinSources::reachLeft()) - coins_.unaccounted());
    return s;
}

const Target* Exploration::nextTarget(const RunStatus& s) const {
    // What lies behind the view cannot be reached any more: the character stays on screen.
    float viewLeft = CoinSources::reachLeft();
    const Target* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    // The second pass, for boss and flag, runs only when the first found no open collectable in
    // reach.
    for (int pass = 0; pass < 2 && !best; ++pass) {
        // First what the goal collects; then the end of the level.
        for (const Target& t : targets_) {
            bool collect = t.kind == Target::Coin || t.kind == Target::CoinBox;
            if (collect != (pass == 0) || !isOpen(t)) continue;
            Vec3 at = t.component->object().transform().position();
            if (collect && at.x < viewLeft) continue;
            // Height counts double: a coin 3 ahead and 1 up scores 5 and loses to one 4 ahead on
            // the level.
            float d = std::fabs(at.x - s.x) + 2 * std::fabs(at.y - s.y);
            // A boss 50 away scores -950 and so beats a flag 10 away.
            if (t.kind == Target::Boss) d -= 1000;  // the boss before the flag
            if (d < bestDistance) {
                bestDistance = d;
                best = &t;
            }
        }
    }
    return best;
}

// Returns an index into moves(). `previous` is -1 when there is nothing to repeat, which must be
// tested before it indexes the table. A throwing move is not repeated once the character is no
// longer super.
int Exploration::chooseMove(std::mt19937& rng, const RunStatus& s, int previous) const {
    std::uniform_real_distribution<double> u(0, 1);
    const auto& table = moves();
    if (previous >= 0 && u(rng) < kRepeat && !(table[previous].fires() && !s.super)) return previous;

    Controls direction = control::Right;
    bool reachUp = false;
    const Target* target = nextTarget(s);
    if (target && u(rng) < kHeadForTarget) {
        Vec3 at = target->component->object().transform().position();
        float dx = at.x - s.x;
        // Within 0.4 units sideways the character counts as being under or over the target and
        // takes a move without direction, rather than swinging left and right across it.
        direction = dx > 0.4f ? control::Right : dx < -0.4f ? control::Left : control::None;
        reachUp = at.y > s.y + 1.0f && std::fabs(dx) < 3;
    } else {
        double r = u(rng);
        direction = r < 0.5 ? control::Right : r < 0.75 ? control::None : control::Left;
    }
    // Among the moves in that direction: runs and waits, jumps (likelier under a target),
    // throws while they are free.
    std::vector<double> weight(table.size(), 0);
    // Moves in another direction keep weight 0 and cannot be drawn. Under a high target each jump
    // weighs 3 against 1.5 for a run, so it is twice as likely; otherwise the run is the likelier
    // one.
    for (size_t i = 0; i < table.size(); ++i) {
        const Move& m = table[i];
        if (m.direction != direction) continue;
        if (m.fires()) weight[i] = s.super ? 0.6 : 0;
        else if (m.jumps()) weight[i] = reachUp ? 3 : 1;
        else weight[i] = 1.5;
    }
    std::discrete_distribution<int> pickMove(weight.begin(), weight.end());
    return pickMove(rng);
}

// Each frame of a way must go through here: a frame stepped without being recorded would shift all
// later controls when the way is replayed.
RunStatus Exploration::play(Controls c, Way& way) {
    run_.hold(c);
    run_.step();
    way.controls.push_back(c);
    return run_.status();
}

// False means that no frame was played, so the caller can still choose a move from the same
// status. True means the plan had its turn, however many frames it used.
bool Exploration::tryPlan(std::mt19937& rng, const RunStatus& s, Way& way) {
    if (goal_ != SearchGoal::AllCoins) return false;
    std::uniform_real_distribution<double> u(0, 1);
    if (u(rng) >= kPlan) return false;
    // The collectable nearest ahead that a plan can get from here.
    const Target* target = nextTarget(s);
    if (!target || (target->kind != Target::Coin && target->kind != Target::CoinBox)) return false;
    auto kind = target->kind == Target::CoinBox ? TargetPlan::Kind::KnockBox : TargetPlan::Kind::ReachCoin;
    if (!TargetPlan::worthTrying(kind, *target->component, s)) return false;
    TargetPlan plan(kind, target->component);
    RunStatus now = s;
    // The plan gets the status after each frame and answers with the next controls, until it has
    // none left or the run ends.
    while (auto c = plan.next(now)) {
        now = play(*c, way);
        if (now.won || now.lost) break;
    }
    return true;
}

Way Exploration::explore(std::mt19937& rng, int count) {
    Way way;
    int previous = -1;
    for (int i = 0; i < count; ++i) {
        RunStatus s = run_.status();
        if (tryPlan(rng, s, way)) {
            // A plan is no entry of the move table, so the next choice starts with nothing to
            // repeat.
            previous = -1;
        } else {
            int m = chooseMove(rng, s, previous);
            const Move& move = moves()[m];
            for (int f = 0; f < move.frames; ++f) {
                s = play(move.at(f), way);
                if (s.won || s.lost) break;
            }
            previous = m;
        }
        // Taken again through status(), since the run's own status lacks the coins lost that the
        // test below needs.
        s = status();
        way.steps.push_back(s);
        if (s.won || s.lost || s.coinsLost > 0) break;
    }
    return way;
}

void Exploration::exploreFrom(const std::vector<Controls>& track, int ways, std::uint64_t seed, int fd, double timeoutSeconds) {
    // The track is stepped directly and not recorded: a way's controls begin where the track ends.
    for (Controls c : track) {
        run_.hold(c);
        run_.step();
    }
    for (int w = 0; w < ways; ++w) {
        ForkPool::Done done = ForkPool::runOnce(
            [&](int out) {
                // Each way gets its own seed, so the same arguments give the same draws: seed 2
                // and way 3 make 2 * 7919 + 3 = 15841.
                std::mt19937 rng(static_cast<std::uint32_t>(seed * 7919 + static_cast<std::uint64_t>(w)));
                std::uniform_int_distribution<int> length(kMinMovesPerWay, 3 * kMinMovesPerWay);
                Way way = explore(rng, length(rng));
                // The record is a step count, the steps, a frame count and one byte per frame, in
                // the order readRecords expects. The steps go as raw memory, so RunStatus must
                // stay free of pointers and owning members.
                std::int32_t n = static_cast<std::int32_t>(way.steps.size());
                std::int32_t frames = static_cast<std::int32_t>(way.controls.size());
                ForkPool::writeAll(out, &n, sizeof n);
                ForkPool::writeAll(out, way.steps.data(), way.steps.size() * sizeof(RunStatus));
                ForkPool::writeAll(out, &frames, sizeof frames);
                ForkPool::writeAll(out, way.controls.data(), way.controls.size() * sizeof(Controls));
            },
            timeoutSeconds);
        // Only the output of a copy that ended well is passed on, so a failed way leaves no
        // partial record in the stream. When the write fails, the remaining ways are not tried.
        if (done.ok && !ForkPool::writeAll(fd, done.output.data(), done.output.size())) return;
    }
}

std::vector<Way> Exploration::readRecords(const std::string& bytes) {
    std::vector<Way> out;
    size_t at = 0;
    // A count, then that many items; false when the bytes end first.
    auto readList = [&](auto& list) {
        using Item = typename std::decay_t<decltype(list)>::value_type;
        std::int32_t n = 0;
        if (at + sizeof n > bytes.size()) return false;
        std::memcpy(&n, bytes.data() + at, sizeof n);
        at += sizeof n;
        size_t size = static_cast<size_t>(n) * sizeof(Item);
        // A negative count would turn into a huge size, so it is refused before the list is
        // resized.
        if (n < 0 || at + size > bytes.size()) return false;
        list.resize(static_cast<size_t>(n));
        std::memcpy(list.data(), bytes.data() + at, size);
        at += size;
        return true;
    };
    // A record cut short ends the reading; the complete ways before it are kept.
    while (at < bytes.size()) {
        Way way;
        if (!readList(way.steps) || !readList(way.controls)) break;
        out.push_back(std::move(way));
    }
    return out;
}

}  // namespace gemhop::levels
