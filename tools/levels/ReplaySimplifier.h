#pragma once
// Makes a found input read like play: it drops every change of the held controls (a press, a
// release, a turn) that the run does not need, so that what is left is the few runs, jumps
// and waits that win the level. A change is dropped when the run without it still reaches the
// goal; the run may then end on another frame, and the input is cut there.
//
// How: one forked copy walks along the input frame by frame; at each change it forks a tester
// that plays on without it to the end, and keeps the shorter input when the tester reaches
// the goal. So every test costs only the rest of the level.
#include "LevelRun.h"
#include "SearchCells.h"

#include <vector>

namespace gemhop::levels {

class ReplaySimplifier {
public:
    struct Result {
        std::vector<Controls> track;
        RunStatus end;
        int tried = 0, dropped = 0;
    };

    // `root` stands at the first frame of play, prepared for forking; `track` reaches the goal.
    ReplaySimplifier(LevelRun& root, SearchGoal goal) : root_(root), goal_(goal) {}

    // Goes along the input `passes` times (a pass that drops nothing ends it).
    Result simplify(const std::vector<Controls>& track, int passes = 3);
    // Plays `track` from the root in a copy: where the run ends (no input after the track).
    RunStatus play(const std::vector<Controls>& track);

private:
    Result pass(const std::vector<Controls>& track);
    // In a copy of this process as it stands: plays `track` from index `from` to its end.
    bool test(const std::vector<Controls>& track, size_t from, RunStatus& end);

    LevelRun& root_;
    SearchGoal goal_;
};

}  // namespace gemhop::levels
