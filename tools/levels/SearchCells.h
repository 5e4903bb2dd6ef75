#pragma once
// The replay search's memory: the places the character has reached, each with the shortest
// input found that reaches it. A place (a cell) is a square of the level one unit wide and
// high, whether the character stands, rises or falls there, whether it is super, and how far
// the run has got: the boss damage dealt and, when all coins are wanted, the coins taken.
//
// Made of: the cells in the order found, an index by key, and the weights they are picked
// by. Life: offer() every place a run passes; pick() chooses where to go on from: mostly the
// furthest cells of the furthest progress, less often the ones already picked many times or
// whose ways led nowhere new (a dead end: a box about to run out, a ledge with no way on), now
// and then any (a way round may start behind).
#include "Controls.h"
#include "RunStatus.h"

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

namespace gemhop::levels {

enum class SearchGoal { Win, AllCoins };

struct CellKey {
    int progress = 0;  // boss damage, and coins when all coins are wanted
    int cx = 0, cy = 0;
    std::uint8_t air = 0;  // 0 standing, 1 rising, 2 falling
    bool super = false;
    bool operator==(const CellKey&) const = default;
};

struct CellKeyHash {
    size_t operator()(const CellKey& k) const {
        size_t h = static_cast<size_t>(k.progress) * 1000003u;
        h ^= static_cast<size_t>(k.cx + 4096) * 8191u;
        h ^= static_cast<size_t>(k.cy + 4096) * 131071u;
        return h ^ (static_cast<size_t>(k.air) << 1) ^ static_cast<size_t>(k.super);
    }
};

struct Cell {
    CellKey key;
    RunStatus status;
    std::vector<Controls> track;  // from the first frame of play
    int picked = 0;
    int barren = 0;  // picks whose ways found no new place
};

class SearchCells {
public:
    explicit SearchCells(SearchGoal goal) : goal_(goal) {}

    static int progressOf(const RunStatus& s, SearchGoal goal);
    CellKey keyOf(const RunStatus& s) const;

    // Keeps the place if it is new, or reached sooner than before. True when kept.
    bool offer(const RunStatus& s, const std::vector<Controls>& track);
    // A cell to go on from (its index); its pick count grows.
    size_t pick(std::mt19937& rng);
    Cell& operator[](size_t i) { return cells_[i]; }
    // What the ways from a picked cell found: no new place makes it weigh less.
    void yielded(size_t cell, int placesKept);

    size_t size() const { return cells_.size(); }
    const std::vector<Cell>& cells() const { return cells_; }
    // The furthest cell of the furthest progress (for reports).
    const Cell* best() const;

private:
    void reweigh();

    SearchGoal goal_;
    std::vector<Cell> cells_;
    std::unordered_map<CellKey, size_t, CellKeyHash> index_;
    std::vector<double> cumulative_;
    bool dirty_ = true;
};

}  // namespace gemhop::levels
