#pragma once
// How a shown rewarded video ended, as the network adapters report it. Only Finished
// grants the reward.
namespace gemhop {

enum class VideoShowResult { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace gemhop
