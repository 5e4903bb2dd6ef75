#pragma once
// Boots the engine from the command line and runs the frame loop.
#include "app/Options.h"

namespace gemhop::app {

// Runs the game; returns the process exit code.
int run(const Options& options);

}  // namespace gemhop::app
