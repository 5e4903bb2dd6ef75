#include "SearchCells.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace gemhop::levels {

namespace {
constexpr float kCellSize = 1.0f;
constexpr float kRising = 0.5f;  // vertical speed above which the character counts as rising
constexpr double kTierFall = 0.08;  // each step of progress below the best weighs this much less
constexpr double kFrontierReach = 5.0;  // units behind the furthest cell at which the weight falls to 1/e
constexpr double kAnywhere = 0.03;      // the weight every cell keeps, however far behind
constexpr double kBarren = 0.6;         // each pick that found nothing new weighs this much less
}  // namespace

int SearchCells::progressOf(const RunStatus& s, SearchGoal goal) {
    int damage = static_cast<int>(std::floor(s.bossDamage() + 0.001f));
    return goal == SearchGoal::AllCoins ? s.coins + damage : damage;
}

CellKey SearchCells::keyOf(const RunStatus& s) const {
    CellKey k;
    k.progress = progressOf(s, goal_);
    k.cx = static_cast<int>(std::floor(s.x / kCellSize));
    k.cy = static_cast<int>(std::floor(s.y / kCellSize));
    k.air = s.grounded ? 0 : (s.vy > kRising ? 1 : 2);
    k.super = s.super;
    return k;
}

bool SearchCells::offer(const RunStatus& s, const std::vector<Controls>& track) {
    CellKey key = keyOf(s);
    auto it = index_.find(key);
    if (it == index_.end()) {
        index_.emplace(key, cells_.size());
        cells_.push_back({key, s, track, 0});
        dirty_ = true;
        return true;
    }
    Cell& c = cells_[it->second];
    if (s.frame >= c.status.frame) return false;
    c.status = s;
    c.track = track;
    return true;
}

void SearchCells::reweigh() {
    int top = 0;
    for (const Cell& c : cells_) top = std::max(top, c.key.progress);
    std::map<int, float> furthest;  // per progress
    for (const Cell& c : cells_) {
        auto [it, added] = furthest.emplace(c.key.progress, c.status.x);
        if (!added) it->second = std::max(it->second, c.status.x);
    }
    cumulative_.resize(cells_.size());
    double sum = 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Cell& c = cells_[i];
        double tier = std::pow(kTierFall, top - c.key.progress);
        double behind = furthest[c.key.progress] - c.status.x;
        double frontier = std::exp(-behind / kFrontierReach) + kAnywhere;
        double fresh = 1.0 / std::sqrt(1.0 + c.picked) * std::pow(kBarren, c.barren);
        double footing = c.key.air == 0 ? 1.5 : 1.0;
        double power = c.key.super ? 1.5 : 1.0;
        sum += std::max(1e-12, tier * frontier * fresh * footing * power);
        cumulative_[i] = sum;
    }
    dirty_ = false;
}

size_t SearchCells::pick(std::mt19937& rng) {
    // Pick counts change the weights only a little at a time: weigh again when cells were
    // added, or every few picks.
    if (dirty_ || cumulative_.size() != cells_.size()) reweigh();
    std::uniform_real_distribution<double> u(0, cumulative_.back());
    size_t i = static_cast<size_t>(std::lower_bound(cumulative_.begin(), cumulative_.end(), u(rng)) - cumulative_.begin());
    i = std::min(i, cells_.size() - 1);
    Cell& c = cells_[i];
    if (++c.picked % 4 == 0) dirty_ = true;
    return i;
}

void SearchCells::yielded(size_t cell, int placesKept) {
    if (cell >= cells_.size() || placesKept > 0) return;
    ++cells_[cell].barren;
    dirty_ = true;
}

const Cell* SearchCells::best() const {
    const Cell* out = nullptr;
    for (const Cell& c : cells_)
        if (!out || c.key.progress > out->key.progress || (c.key.progress == out->key.progress && c.status.x > out->status.x))
            out = &c;
    return out;
}

}  // namespace gemhop::levels
