#pragma once
// The game's own result of an ad; the argument of the facade's two spare handlers.
namespace gemhop {

enum class AdsResult { None = 0, Success = 1, Fail = 2 };

}  // namespace gemhop
