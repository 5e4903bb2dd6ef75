#pragma once
// The moves the replay search is made of: a direction held for a few frames, with the jump
// pressed for the first few of them (a tap is a hop or a swim stroke, a long hold a full
// jump) or the fire pressed once. Every move lets go of jump and fire before it ends, so the
// next move's press is a new press.
#include "Controls.h"

#include <array>
#include <vector>

namespace gemhop::levels {

struct Move {
    Controls direction;  // Left, Right or None
    int frames;
    int jumpFrames = 0;  // jump held from the move's first frame
    int fireFrames = 0;  // fire held from the move's first frame

    Controls at(int frame) const {
        Controls c = direction;
        if (frame < jumpFrames) c |= control::Jump;
        if (frame < fireFrames) c |= control::Fire;
        return c;
    }
    bool jumps() const { return jumpFrames > 0; }
    bool fires() const { return fireFrames > 0; }
    void appendTo(std::vector<Controls>& track) const {
        for (int f = 0; f < frames; ++f) track.push_back(at(f));
    }
};

namespace move_table {
using namespace control;
// Runs and waits (a long one lets a lift come round or carry the character), hops, jumps of
// three heights, in each direction, and the throws.
inline constexpr std::array<Move, 19> kMoves{{
    {Right, 8},           {Left, 8},            {None, 8},           {None, 30},          {None, 90},
    {Right, 12, 3},       {Right, 18, 8},       {Right, 26, 16},     {Right, 34, 26},
    {None, 12, 3},        {None, 22, 10},       {None, 34, 26},
    {Left, 12, 3},        {Left, 22, 10},       {Left, 34, 26},
    {Right, 8, 0, 2},     {None, 8, 0, 2},      {Left, 8, 0, 2},     {Right, 4},
}};
}  // namespace move_table

inline const auto& moves() { return move_table::kMoves; }

}  // namespace gemhop::levels
